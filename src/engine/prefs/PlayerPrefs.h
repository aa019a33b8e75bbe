#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace engine {

struct PrefsEntry {
  std::string key;
  PrefValue value;
};

// The engine's key/value preferences over a store. Every write is visible at once to the
// readers; it reaches the store at the next Save(), as one commit holding only what changed
// since the last one. Nothing is written behind the owner's back: whoever owns the
// preferences calls Save() at an orderly exit, and a crash loses what was not saved.
//
// A read names its default, returned when the key is absent or holds another type.
// A Save() the store refuses keeps every change pending, so the next one tries again.
class PlayerPrefs {
 public:
  // Reads every stored entry once; the store must outlive the preferences.
  explicit PlayerPrefs(PrefsStore& store);
  PlayerPrefs(const PlayerPrefs&) = delete;
  PlayerPrefs& operator=(const PlayerPrefs&) = delete;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);  // a NaN is refused (warning)
  void SetString(std::string_view key, std::string_view value);

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits the pending changes; true when the store holds everything. With nothing
  // pending it does not touch the store.
  bool Save();
  bool HasUnsavedChanges() const { return !pending_.IsEmpty(); }

  // Every key in key order, with its value.
  std::vector<PrefsEntry> Entries() const;

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);

  PrefsStore& store_;
  PrefsEntries values_;   // what the readers see
  PrefsChanges pending_;  // what the store has not taken yet
};

}  // namespace engine

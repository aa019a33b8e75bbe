/*
 * Holds a full copy of the stored entries, which answers every read, beside a batch of pending
 * changes that Save() hands to the store. The typed setters go through Set and the typed getters
 * through Find, so change detection and type checks each sit in one place. An edit must update
 * both members together, or what readers see and what the store receives drift apart.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

PlayerPrefs::PlayerPrefs(PrefsStore& store) : store_(store), values_(store.LoadAll()) {}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Warning(fmt::format("PlayerPrefs: not storing NaN under \"{}\"; it keeps its value", key));
    return;
  }
  Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const std::int32_t* value = Find<std::int32_t>(key);
  return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) const { return values_.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  // The empty optional marks a deletion and replaces a pending write to the same key.
  pending_.changes.insert_or_assign(std::string(key), std::nullopt);
}

void PlayerPrefs::DeleteAll() {
  values_.clear();
  // Earlier edits no longer matter; later writes collect in the emptied map and are applied after
  // the erase.
  pending_.changes.clear();
  pending_.eraseAllFirst = true;
}

bool PlayerPrefs::Save() {
  if (pending_.IsEmpty()) return true;
  if (!store_.Commit(pending_)) {
    Log::Warning(fmt::format(
        "PlayerPrefs: the store refused {} change(s); they stay pending for the next save",
        pending_.changes.size() + (pending_.eraseAllFirst ? 1 : 0)));
    return false;
  }
  pending_ = {};
  return true;
}

std::vector<PrefsEntry> PlayerPrefs::Entries() const {
  std::vector<PrefsEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

template <class T>
const T* PlayerPrefs::Find(std::string_view key) const {
  auto found = values_.find(key);
  // get_if yields null for another type, so GetInt on a stored float returns the default.
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

void PlayerPrefs::Set(std::string_view key, PrefValue value) {
  auto found = values_.find(key);
  // Compares with the current value, not the stored one: with 5 stored, setting 6 and then 5
  // leaves a pending write of 5.
  if (found != values_.end() && SameValue(found->second, value)) return;
  values_.insert_or_assign(std::string(key), value);
  pending_.changes.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace engine

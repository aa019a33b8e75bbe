#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/prefs/PrefValue.h"

namespace engine {

// Every stored entry, by key.
using PrefsEntries = std::map<std::string, PrefValue, std::less<>>;

// What one commit changes. When `eraseAllFirst` is set every stored entry goes first;
// then each key of `changes` is set to its value, or deleted when it holds none.
struct PrefsChanges {
  bool eraseAllFirst = false;
  std::map<std::string, std::optional<PrefValue>, std::less<>> changes;

  bool IsEmpty() const { return !eraseAllFirst && changes.empty(); }
};

// Where the preferences live between launches. A commit is all or nothing: when it returns
// false the store still holds what it held before.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual PrefsEntries LoadAll() = 0;
  virtual bool Commit(const PrefsChanges& changes) = 0;
};

// Applies a batch to a set of entries the way every store must.
void ApplyChanges(const PrefsChanges& changes, PrefsEntries& entries);

}  // namespace engine

/*
 * Applies each commit to the entries in memory, unless a failure was requested beforehand.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

bool MemoryPrefsStore::Commit(const PrefsChanges& changes) {
  if (failNextCommit_) {
    failNextCommit_ = false;
    return false;
  }
  ApplyChanges(changes, entries_);
  lastCommit_ = changes;
  ++commitCount_;
  return true;
}

}  // namespace engine

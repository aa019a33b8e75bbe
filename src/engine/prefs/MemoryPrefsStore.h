#pragma once

#include "engine/prefs/PrefsStore.h"

namespace engine {

// Keeps the entries in memory: the store of tests and of runs that must leave no file.
class MemoryPrefsStore : public PrefsStore {
 public:
  MemoryPrefsStore() = default;
  explicit MemoryPrefsStore(PrefsEntries entries) : entries_(std::move(entries)) {}

  PrefsEntries LoadAll() override { return entries_; }
  bool Commit(const PrefsChanges& changes) override;

  // The next commit fails and changes nothing, as a full disk would.
  void FailNextCommit() { failNextCommit_ = true; }

  const PrefsEntries& entries() const { return entries_; }
  int commitCount() const { return commitCount_; }
  const PrefsChanges& lastCommit() const { return lastCommit_; }

 private:
  PrefsEntries entries_;
  bool failNextCommit_ = false;
  int commitCount_ = 0;           // successful commits only
  PrefsChanges lastCommit_;       // the last successful one
};

}  // namespace engine

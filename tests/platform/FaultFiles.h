#pragma once

#include <mutex>

#include "platform/FileCalls.h"

namespace platform::testing {

// File calls that fail the Nth write, sync or rename from the moment they are armed, the way
// FaultVfs fails the preference file's. While they live they are the calls in use, on every
// thread.
class FaultFiles final : public FileCalls {
 public:
  enum class After {
    Recovers,   // only the Nth operation fails
    StaysDown,  // the Nth and every later one fail, as a disk that went away
  };
  enum class Failure {
    Clean,  // a failing write writes nothing
    Torn,   // a failing write writes its first half
  };

  FaultFiles() { FileCalls::Use(this); }
  ~FaultFiles() override { FileCalls::Use(nullptr); }
  FaultFiles(const FaultFiles&) = delete;
  FaultFiles& operator=(const FaultFiles&) = delete;

  // Counts writes, syncs and renames from zero; the Nth (from 1) fails. 0 counts without failing.
  void Arm(int failAt, After after = After::Recovers, Failure failure = Failure::Clean);
  void Disarm();
  bool fired() const;

  ssize_t Write(int descriptor, const void* bytes, std::size_t count) override;
  int Sync(int descriptor) override;
  int Rename(const char* from, const char* to) override;

 private:
  bool NextFails();

  mutable std::mutex mutex_;
  int failAt_ = 0;
  After after_ = After::Recovers;
  Failure failure_ = Failure::Clean;
  int operations_ = 0;
  bool fired_ = false;
};

}  // namespace platform::testing

/*
 * Passes writes, syncs and renames on to FileCalls unless the armed count makes them fail with
 * EIO. Each operation asks NextFails first, under a lock because calls may come from several
 * threads.
 */
#include "platform/FaultFiles.h"

#include <cerrno>

namespace platform::testing {

void FaultFiles::Arm(int failAt, After after, Failure failure) {
  const std::lock_guard lock(mutex_);
  failAt_ = failAt;
  after_ = after;
  failure_ = failure;
  operations_ = 0;
  fired_ = false;
}

void FaultFiles::Disarm() {
  const std::lock_guard lock(mutex_);
  failAt_ = 0;
}

bool FaultFiles::fired() const {
  const std::lock_guard lock(mutex_);
  return fired_;
}

bool FaultFiles::NextFails() {
  const std::lock_guard lock(mutex_);
  ++operations_;
  if (failAt_ == 0) return false;
  // With failAt_ 3, Recovers fails operation 3 alone, while StaysDown fails 3, 4 and onwards.
  const bool fails = operations_ == failAt_ || (after_ == After::StaysDown && operations_ > failAt_);
  fired_ = fired_ || fails;
  return fails;
}

ssize_t FaultFiles::Write(int descriptor, const void* bytes, std::size_t count) {
  if (!NextFails()) return FileCalls::Write(descriptor, bytes, count);
  if (failure_ == Failure::Torn && count > 1) (void)FileCalls::Write(descriptor, bytes, count / 2);
  // Set last, as the real half write may change errno.
  errno = EIO;
  return -1;
}

int FaultFiles::Sync(int descriptor) {
  if (!NextFails()) return FileCalls::Sync(descriptor);
  errno = EIO;
  return -1;
}

int FaultFiles::Rename(const char* from, const char* to) {
  if (!NextFails()) return FileCalls::Rename(from, to);
  errno = EIO;
  return -1;
}

}  // namespace platform::testing

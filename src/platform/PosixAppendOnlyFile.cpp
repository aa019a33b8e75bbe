#include "platform/PosixAppendOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileCalls.h"

namespace platform {
namespace {

std::string Why(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The length of the file up to and with its last `recordEnd`: 0 when there is none.
off_t LengthOfWholeRecords(int descriptor, off_t size, char recordEnd) {
  char chunk[4096];
  for (off_t end = size; end > 0;) {
    const off_t start = end > off_t(sizeof chunk) ? end - off_t(sizeof chunk) : 0;
    const ssize_t count = ::pread(descriptor, chunk, std::size_t(end - start), start);
    if (count != end - start) return size;  // unreadable: leave it as it is
    for (ssize_t at = count - 1; at >= 0; --at) {
      if (chunk[at] == recordEnd) return start + at + 1;
    }
    end = start;
  }
  return 0;
}

// Cuts off the part of a record a killed run left at the end.
std::string CutTornTail(int descriptor, const struct stat& file, char recordEnd) {
  if (!S_ISREG(file.st_mode) || file.st_size == 0) return {};
  const off_t whole = LengthOfWholeRecords(descriptor, file.st_size, recordEnd);
  if (whole == file.st_size || ::ftruncate(descriptor, whole) == 0) return {};
  return Why("cannot cut off the torn record at its end");
}

}  // namespace

std::string PosixAppendOnlyFile::Append(std::string_view bytes) {
  const bool checkTail = recordEnd_ && !tailChecked_;
  const int access = checkTail ? O_RDWR : O_WRONLY;
  const int descriptor = ::open(path_.c_str(), access | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (descriptor < 0) return Why("cannot open");
  struct stat before {};
  std::string error = ::fstat(descriptor, &before) == 0 ? "" : Why("cannot read its size");
  if (error.empty() && checkTail) {
    error = CutTornTail(descriptor, before, *recordEnd_);
    tailChecked_ = error.empty();
    if (error.empty() && ::fstat(descriptor, &before) != 0) error = Why("cannot read its size");
  }
  if (error.empty()) error = WriteAll(descriptor, bytes);
  if (!error.empty() && S_ISREG(before.st_mode)) {
    // Whatever part went in comes out again, so a retry does not write it twice.
    if (::ftruncate(descriptor, before.st_size) != 0) error += "; " + Why("cannot undo the part written");
  }
  if (::close(descriptor) != 0 && error.empty()) error = Why("cannot close");
  return error;
}

}  // namespace platform

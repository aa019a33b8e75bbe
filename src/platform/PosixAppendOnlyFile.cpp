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

}  // namespace

std::string PosixAppendOnlyFile::Append(std::string_view bytes) {
  const int descriptor = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (descriptor < 0) return Why("cannot open");
  struct stat before {};
  std::string error = ::fstat(descriptor, &before) == 0 ? WriteAll(descriptor, bytes) : Why("cannot read its size");
  if (!error.empty() && S_ISREG(before.st_mode)) {
    // Whatever part went in comes out again, so a retry does not write it twice.
    if (::ftruncate(descriptor, before.st_size) != 0) error += "; " + Why("cannot undo the part written");
  }
  if (::close(descriptor) != 0 && error.empty()) error = Why("cannot close");
  return error;
}

}  // namespace platform

#include "platform/PosixAppendOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

std::string Why(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Every byte, or the reason the kernel took fewer.
std::string WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Why("cannot write");
    if (written == 0) return "cannot write: the file takes no more";
    bytes.remove_prefix(std::size_t(written));
  }
  return {};
}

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

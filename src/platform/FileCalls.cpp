/*
 * Replaces files through a synced temporary and a rename. ReplaceFile leads the way:
 * WriteTemporary fills the new file with WriteAll, the rename puts it in place, and SyncFolder
 * makes the new name last. Writes, syncs and renames go through FileCalls::Current, while open,
 * close and unlink go straight to the system. Errors travel as text, and an empty string means
 * success.
 */
#include "platform/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

std::atomic<FileCalls*> replacement{nullptr};

// Reads errno, so it has to run before another call can overwrite it; SyncFolder builds its text
// before closing for that reason.
std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

// A new name in a folder reaches the disk only once the folder is synced.
std::string SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return Why("cannot open the folder " + folder.string());
  const std::string error = FileCalls::Current().Sync(descriptor) == 0 ? "" : Why("cannot sync the folder");
  ::close(descriptor);
  return error;
}

// The temporary file's whole life: made, filled, synced and closed.
std::string WriteTemporary(const std::filesystem::path& temporary, std::span<const std::uint8_t> bytes) {
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return Why("cannot open " + temporary.string() + " for writing");
  std::string error = WriteAll(descriptor, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (error.empty() && FileCalls::Current().Sync(descriptor) != 0) error = Why("cannot sync");
  // The descriptor is closed on failure too, but a close error is reported only if nothing failed
  // earlier.
  if (::close(descriptor) != 0 && error.empty()) error = Why("cannot close");
  return error;
}

}  // namespace

ssize_t FileCalls::Write(int descriptor, const void* bytes, std::size_t count) {
  return ::write(descriptor, bytes, count);
}

int FileCalls::Sync(int descriptor) { return ::fsync(descriptor); }

int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

FileCalls& FileCalls::Current() {
  static FileCalls system;
  FileCalls* calls = replacement.load();
  return calls ? *calls : system;
}

// The pointer is not owned: the object must outlive every call made through it.
void FileCalls::Use(FileCalls* calls) { replacement.store(calls); }

std::string WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = FileCalls::Current().Write(descriptor, bytes.data(), bytes.size());
    // A signal stopped the call before any byte was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Why("cannot write");
    // Retrying after zero bytes could loop forever.
    if (written == 0) return "cannot write: the file takes no more";
    // A short write is normal: if 4 of 10 bytes were taken, the next turn offers the other 6.
    bytes.remove_prefix(std::size_t(written));
  }
  return {};
}

std::string ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temporary = path;
  // Staying in the same folder keeps both names on one file system, which rename needs.
  temporary += ".tmp";
  std::string error = WriteTemporary(temporary, bytes);
  if (error.empty() && FileCalls::Current().Rename(temporary.c_str(), path.c_str()) != 0) {
    error = Why("cannot move " + temporary.string() + " over " + path.string());
  }
  if (!error.empty()) {
    ::unlink(temporary.c_str());
    return error;
  }
  // An error from here comes after the rename, so `path` already names the new file even though
  // the call reports a failure.
  return SyncFolder(path.parent_path());
}

}  // namespace platform

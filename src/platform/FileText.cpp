/*
 * Reads whole files, tests whether a path exists and replaces files; reading and writing hand a
 * failure back as text. WriteFileAtomically has WriteAndFlush put the new bytes into a `.new`
 * neighbour, and renames that over the target only when no step failed.
 */
#include "platform/FileText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

FileText ReadFileText(const std::string& path) {
  const std::string cannot = "cannot read '" + path + "': ";
  std::error_code error;
  // A folder opens like a file on Linux and then reads as nothing: say so instead.
  if (std::filesystem::is_directory(path, error)) return {std::nullopt, cannot + "it is a folder"};
  std::ifstream file(path, std::ios::binary);
  if (!file) return {std::nullopt, cannot + std::strerror(errno)};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return {std::nullopt, cannot + "the read failed"};
  return {bytes.str(), {}};
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

namespace {

std::string WriteAndFlush(const std::string& path, const std::string& text) {
  // O_TRUNC empties a `.new` file that an earlier run left behind.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return std::strerror(errno);
  std::string failure;
  for (std::size_t written = 0; written < text.size() && failure.empty();) {
    // A write may take only part of the bytes: if 4 of 10 go in, the next call sends the other 6
    // from offset 4. EINTR sets no failure, so the loop simply tries again.
    const ssize_t wrote = ::write(descriptor, text.data() + written, text.size() - written);
    if (wrote < 0 && errno != EINTR) failure = std::strerror(errno);
    if (wrote > 0) written += std::size_t(wrote);
  }
  if (failure.empty() && ::fsync(descriptor) != 0) failure = std::strerror(errno);
  // Closes after a failure too, so the descriptor is not leaked, but the first failure is the one
  // reported.
  if (::close(descriptor) != 0 && failure.empty()) failure = std::strerror(errno);
  return failure;
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, const std::string& text) {
  const std::string beside = path + ".new";
  std::string failure = WriteAndFlush(beside, text);
  if (failure.empty() && std::rename(beside.c_str(), path.c_str()) != 0) failure = std::strerror(errno);
  if (failure.empty()) return {};
  std::remove(beside.c_str());
  return "cannot write '" + path + "': " + failure;
}

}  // namespace platform

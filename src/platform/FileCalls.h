#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The system calls through which the game writes, syncs and renames its files (all but the
// preference file, which SQLite writes). Tests put calls of their own in their place to fail
// one of them, as a full or failing disk would.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual ssize_t Write(int descriptor, const void* bytes, std::size_t count);
  virtual int Sync(int descriptor);
  virtual int Rename(const char* from, const char* to);

  // The calls in use: the system's, unless `Use` put others in their place.
  static FileCalls& Current();
  // Puts `calls` in place of the system's for every thread; nullptr puts the system's back.
  static void Use(FileCalls* calls);
};

// Every byte, or the reason the kernel took fewer ("cannot write: WHY").
std::string WriteAll(int descriptor, std::string_view bytes);

// Writes `bytes` to a file beside `path`, syncs it and renames it over `path`, then syncs the
// folder: whatever fails, `path` is its old file or the new one, never a part of either, and
// no temporary file is left behind. Empty on success, else why.
std::string ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace platform

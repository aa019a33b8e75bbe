/*
 * Works out where the game's data folder belongs and makes it. DataFolderLocation only builds a
 * path, EnsureDataFolder touches the disk, and DefaultDataFolder feeds the environment through
 * both. A folder that cannot be made is reported in the result's error text.
 */
#include "platform/DataFolder.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr const char* kGameFolder = "midnight-slice";

bool IsAbsolute(const char* text) { return text != nullptr && text[0] == '/'; }

const char* AccountHome() {
  // The entry lies in storage owned by the C library that a later lookup may overwrite, so the
  // returned pointer should be used at once.
  const passwd* account = getpwuid(getuid());
  return account ? account->pw_dir : nullptr;
}

}  // namespace

fs::path DataFolderLocation(const char* xdgDataHome, const char* home) {
  if (IsAbsolute(xdgDataHome)) return fs::path(xdgDataHome) / kGameFolder;
  if (IsAbsolute(home)) return fs::path(home) / ".local" / "share" / kGameFolder;
  return {};
}

DataFolder EnsureDataFolder(const fs::path& location) {
  if (location.empty()) {
    return {{}, "no data folder: neither XDG_DATA_HOME nor HOME names an absolute path", {}};
  }
  std::error_code error;
  if (fs::is_directory(location, error)) return {location, {}, location};
  fs::create_directories(location, error);
  // The error code decides, not the return value, which is also false when the folder already
  // exists.
  if (error) {
    return {{},
            fmt::format("cannot make the data folder {}: {}", location.string(), error.message()),
            location};
  }
  return {location, {}, location};
}

DataFolder DefaultDataFolder() {
  const char* home = std::getenv("HOME");
  return EnsureDataFolder(
      DataFolderLocation(std::getenv("XDG_DATA_HOME"), IsAbsolute(home) ? home : AccountHome()));
}

}  // namespace platform

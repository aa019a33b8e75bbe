#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The folder the game keeps its files in, or why there is none.
struct DataFolder {
  static constexpr const char* kPreferenceFileName = "prefs.db";

  std::filesystem::path path;      // empty when no folder could be had
  std::string error;               // why, when `path` is empty
  std::filesystem::path location;  // where it belongs, even when it could not be had

  explicit operator bool() const { return !path.empty(); }
  // Where the preferences belong: a store there refuses its commits when the folder is
  // missing, so a run that cannot keep them says so at its end.
  std::filesystem::path PreferenceFile() const { return location / kPreferenceFileName; }
};

// Where the folder belongs: $XDG_DATA_HOME/midnight-slice, or
// $HOME/.local/share/midnight-slice when XDG_DATA_HOME is unset, empty or not absolute.
// Empty when neither gives an absolute path. Either argument may be null.
std::filesystem::path DataFolderLocation(const char* xdgDataHome, const char* home);

// Makes the folder (and its parents) when missing.
DataFolder EnsureDataFolder(const std::filesystem::path& location);

// The folder of this user, from the environment (the account's home when HOME is unset).
DataFolder DefaultDataFolder();

}  // namespace platform

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// What the first bytes of a preference file say, read without letting SQLite touch it, so
// a file that is not ours is never written to.
struct PrefsFileCheck {
  enum class Verdict {
    Missing,    // nothing at the path
    Empty,      // a file of no bytes: safe to build in
    Ours,       // an SQLite database carrying our application id
    Unusable,   // anything else; `reason` says what
  };
  Verdict verdict;
  std::string reason;  // completes "the preference file PATH ...", e.g. "cannot be read: ..."
};

PrefsFileCheck CheckPrefsFile(const std::filesystem::path& file, std::uint32_t applicationId);

// Renames the file to FILE.corrupt-YYYYMMDD-HHMMSS (local time; a counter is added when
// that name is taken), with its write-ahead log beside it; drops the log's shared-memory
// index, which SQLite rebuilds. Returns the new path, or nothing with `error` filled.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error);

}  // namespace platform

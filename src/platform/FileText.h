#pragma once

#include <optional>
#include <string>

namespace platform {

// A whole file's bytes, or why they cannot be had.
struct FileText {
  std::optional<std::string> text;  // nullopt when the file cannot be read
  std::string error;                // "cannot read 'PATH': WHY", when it cannot
};

// Reads a small file (a document a setting names) whole; a folder or a missing file is
// refused with the reason.
FileText ReadFileText(const std::string& path);

// Whether anything (a file, a folder) is at `path`.
bool FileExists(const std::string& path);

// Replaces the file with `text` all at once: written beside it, flushed to the disk and
// renamed over it, so a crash leaves the old file or the new one, never half of one.
// Empty when done, else why not (the old file is then untouched).
std::string WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace platform

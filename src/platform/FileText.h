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

}  // namespace platform

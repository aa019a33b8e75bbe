#include "platform/FileText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace platform

#include "platform/StandardStreams.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace platform {

namespace {

void WriteLine(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

void PrintLine(std::string_view text) { WriteLine(stdout, text); }

void PrintErrorLine(std::string_view text) { WriteLine(stderr, text); }

ScriptSource OpenScript(const std::string& path) {
  // Shares standard input's buffer, so lines arrive as they are typed or piped.
  if (path == "-") return {std::make_unique<std::istream>(std::cin.rdbuf()), {}};
  const std::string cannot = "cannot read the script '" + path + "'";
  std::error_code error;
  // A folder opens like a file on Linux and then reads as nothing: say so instead.
  if (std::filesystem::is_directory(path, error)) return {nullptr, cannot + ": it is a folder"};
  auto file = std::make_unique<std::ifstream>(path);
  if (!*file) return {nullptr, cannot};
  return {std::move(file), {}};
}

}  // namespace platform

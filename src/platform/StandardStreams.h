#pragma once

#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// One line of results on standard output, flushed at once so a reader at the other end of
// a pipe sees it before the next command runs.
void PrintLine(std::string_view text);
// One line of an error on standard error, where results never mix with it.
void PrintErrorLine(std::string_view text);

// The console script of --exec, or why it cannot be read.
struct ScriptSource {
  std::unique_ptr<std::istream> lines;  // null when it cannot be read
  std::string error;                    // "cannot read the script 'PATH'...", when null
};

// A file, or standard input for "-", read line by line as the script goes.
ScriptSource OpenScript(const std::string& path);

}  // namespace platform

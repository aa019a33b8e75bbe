/*
 * Writes log lines to stdio streams through WriteLine, which ends and flushes each one. The
 * terminal sink picks the stream and colour by level; the file sink drops its lines when the file
 * did not open.
 */
#include "platform/LogSinks.h"

#include <unistd.h>

namespace platform {
namespace {

const char* ColourOf(engine::LogLevel level) {
  return level == engine::LogLevel::Error ? "\x1b[31m" : "\x1b[33m";
}

void WriteLine(std::FILE* file, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
  std::fflush(file);
}

}  // namespace

TerminalLogSink::TerminalLogSink(std::FILE* output, std::FILE* errors)
    : output_(output), errors_(errors), colour_(isatty(fileno(errors)) != 0) {}

void TerminalLogSink::Write(engine::LogLevel level, std::string_view text) {
  const std::string line = engine::FormatLogLine(level, text);
  if (level == engine::LogLevel::Info) {
    WriteLine(output_, line);
  } else if (colour_) {
    // The colour is reset before WriteLine adds the newline, so it does not run on into what
    // follows.
    WriteLine(errors_, ColourOf(level) + line + "\x1b[0m");
  } else {
    WriteLine(errors_, line);
  }
}

// Mode "a" keeps the lines already there.
FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}

void FileLogSink::Write(engine::LogLevel level, std::string_view text) {
  if (file_) WriteLine(file_, engine::FormatLogLine(level, text));
}

}  // namespace platform

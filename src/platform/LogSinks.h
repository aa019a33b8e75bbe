#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace platform {

// The log on the terminal: information lines on standard output with the results, warnings
// and errors on standard error, in colour when that stream is a terminal.
class TerminalLogSink : public engine::LogSink {
 public:
  explicit TerminalLogSink(std::FILE* output = stdout, std::FILE* errors = stderr);
  void Write(engine::LogLevel level, std::string_view text) override;

 private:
  std::FILE* output_;
  std::FILE* errors_;
  bool colour_;  // whether `errors_` is a terminal
};

// Appends the log's lines to a file, flushed after every line so a crash keeps them.
class FileLogSink : public engine::LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  FileLogSink(const FileLogSink&) = delete;
  FileLogSink& operator=(const FileLogSink&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  void Write(engine::LogLevel level, std::string_view text) override;

 private:
  std::FILE* file_;
};

}  // namespace platform

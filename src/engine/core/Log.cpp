#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Sinks are attached from the main thread, but a background loader may log, so the list
// is guarded.
std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<LogSink*>& Sinks() {
  static std::vector<LogSink*> sinks;
  return sinks;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(SinkMutex());
  for (LogSink* sink : Sinks()) sink->Write(level, text);
}

void Log::AddSink(LogSink* sink) {
  std::lock_guard lock(SinkMutex());
  Sinks().push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
  std::lock_guard lock(SinkMutex());
  std::erase(Sinks(), sink);
}

StdoutLogSink::StdoutLogSink() : colour_(isatty(STDOUT_FILENO) != 0) {}

void StdoutLogSink::Write(LogLevel level, std::string_view text) {
  const char* colour = level == LogLevel::Error     ? "\x1b[31m"
                       : level == LogLevel::Warning ? "\x1b[33m"
                                                    : "";
  const bool tint = colour_ && level != LogLevel::Info;
  std::string_view name = LogLevelName(level);
  std::fprintf(stdout, "%s[%.*s] %.*s%s\n", tint ? colour : "", int(name.size()), name.data(),
               int(text.size()), text.data(), tint ? "\x1b[0m" : "");
  std::fflush(stdout);
}

FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}

void FileLogSink::Write(LogLevel level, std::string_view text) {
  if (!file_) return;
  std::string_view name = LogLevelName(level);
  std::fprintf(file_, "[%.*s] %.*s\n", int(name.size()), name.data(), int(text.size()),
               text.data());
  std::fflush(file_);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.level == level && line.text == text;
  });
}

int LogCapture::Count(std::string_view text) const {
  return int(std::count_if(lines_.begin(), lines_.end(),
                           [&](const LogLine& line) { return line.text == text; }));
}

}  // namespace engine

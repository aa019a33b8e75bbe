#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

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

std::string FormatLogLine(LogLevel level, std::string_view text) {
  std::string line = "[";
  line += LogLevelName(level);
  line += "] ";
  line += text;
  return line;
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

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

// A line as every sink that writes text shows it: "[info] TEXT", "[warning] TEXT",
// "[error] TEXT", without the line's end.
std::string FormatLogLine(LogLevel level, std::string_view text);

struct LogLine {
  LogLevel level;
  std::string text;
};

// Receives every line written to the log.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

// The engine's log: information, warning and error lines fanned out to the sinks that are
// attached. With no sink attached a line goes nowhere.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
};

}  // namespace engine

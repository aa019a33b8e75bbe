#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// The last `kept` lines of the log, and of anything else added, while it lives.
class LogHistory final : public LogSink {
 public:
  explicit LogHistory(std::size_t kept);
  ~LogHistory() override;
  LogHistory(const LogHistory&) = delete;
  LogHistory& operator=(const LogHistory&) = delete;

  void Write(LogLevel level, std::string_view text) override { Add(level, text); }
  void Add(LogLevel level, std::string_view text);
  const std::deque<LogLine>& lines() const { return lines_; }

 private:
  std::deque<LogLine> lines_;
  std::size_t kept_;
};

}  // namespace engine

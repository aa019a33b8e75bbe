/*
 * A log sink that registers itself on construction and unregisters on destruction, so a test sees
 * just the lines written in between.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

// Keeps every line of the log in memory while it lives.
class LogCapture : public engine::LogSink {
 public:
  LogCapture() { engine::Log::AddSink(this); }
  // The log was given a plain pointer to this object, so it must be withdrawn before the object
  // goes.
  ~LogCapture() override { engine::Log::RemoveSink(this); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(engine::LogLevel level, std::string_view text) override;
  // A reference to the live list: later writes and Clear change it.
  const std::vector<engine::LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  bool Contains(engine::LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<engine::LogLine> lines_;
};

}  // namespace test

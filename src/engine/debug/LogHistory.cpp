/*
 * Listens to the log for as long as it lives and keeps the newest lines, dropping the oldest once
 * kept_ is exceeded.
 */
#include "engine/debug/LogHistory.h"

#include <algorithm>
#include <string>

namespace engine {

LogHistory::LogHistory(std::size_t kept) : kept_(std::max<std::size_t>(kept, 1)) {
  Log::AddSink(this);
}

LogHistory::~LogHistory() { Log::RemoveSink(this); }

void LogHistory::Add(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
  if (lines_.size() > kept_) lines_.pop_front();
}

}  // namespace engine

/*
 * Stores log lines as they arrive and answers searches by comparing whole lines, so part of a
 * message does not match.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace test {

void LogCapture::Write(engine::LogLevel level, std::string_view text) {
  // The text is copied, as a string_view does not own its characters.
  lines_.push_back({level, std::string(text)});
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(engine::LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const engine::LogLine& line) {
    return line.level == level && line.text == text;
  });
}

int LogCapture::Count(std::string_view text) const {
  return int(std::count_if(lines_.begin(), lines_.end(),
                           [&](const engine::LogLine& line) { return line.text == text; }));
}

}  // namespace test

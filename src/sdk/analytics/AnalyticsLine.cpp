/*
 * Builds the JSON text of one event by appending to a single string in a fixed key order.
 * FormatAnalyticsLine writes the outer object, AppendParameters the array inside it, and
 * ValueWriter the typed part of each entry. Names and string values go through AppendQuoted, whose
 * escaping also turns line breaks into escapes, so an event stays on one line.
 */
#include "sdk/analytics/AnalyticsLine.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace sdk {
namespace {

bool IsPlainAscii(std::string_view text) {
  for (const char c : text) {
    // Bytes of multi-byte UTF-8 fail either way: below 0x20 where char is signed, above 0x7e where
    // it is not.
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
  }
  return true;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD, so every line stays valid JSON.
// Most names need no escaping at all, and go in as they are.
void AppendQuoted(std::string& line, std::string_view text) {
  if (IsPlainAscii(text)) {
    line += '"';
    line += text;
    line += '"';
  } else {
    line += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

// Finishes an entry whose "type" key is already written, so each overload starts with the type's
// name; std::visit picks the overload by the alternative the variant holds.
struct ValueWriter {
  std::string& line;
  void operator()(std::int64_t value) const { fmt::format_to(std::back_inserter(line), "\"int\",\"value\":{}", value); }
  void operator()(double value) const {
    line += "\"double\",\"value\":";
    // JSON has no infinities or NaN.
    if (std::isfinite(value)) {
      fmt::format_to(std::back_inserter(line), "{}", value);
    } else {
      line += "null";
    }
  }
  void operator()(const std::string& value) const {
    line += "\"string\",\"value\":";
    AppendQuoted(line, value);
  }
};

void AppendParameters(std::string& line, const EventParameters& parameters) {
  line += '[';
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) line += ',';
    line += "{\"name\":";
    AppendQuoted(line, parameters[i].first);
    line += ",\"type\":";
    std::visit(ValueWriter{line}, parameters[i].second);
    line += '}';
  }
  line += ']';
}

}  // namespace

std::string FormatUtcTime(engine::DateTime time) {
  // Milliseconds within the second, cut rather than rounded: 37.1239 s gives 123.
  const auto milliseconds = time.Ticks() / engine::TimeSpan::kTicksPerMillisecond % 1000;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", time.Year(), time.Month(), time.Day(),
                     time.Hour(), time.Minute(), time.Second(), milliseconds);
}

std::string FormatAnalyticsLine(const AnalyticsRecord& record, std::string_view run) {
  std::string line;
  line.reserve(192 + record.name.size() + 64 * record.parameters.size());
  // Doubled braces print as single ones. The run, service and kind go in unescaped, so they must
  // hold nothing that JSON would need escaped.
  fmt::format_to(std::back_inserter(line), R"({{"id":"{}-{}","service":"{}","kind":"{}","name":)", run,
                 record.sequence, record.service, record.kind);
  AppendQuoted(line, record.name);
  line += ",\"parameters\":";
  AppendParameters(line, record.parameters);
  fmt::format_to(std::back_inserter(line), R"(,"gameTime":{:.3f},"wallTime":"{}"}})", record.gameTime,
                 FormatUtcTime(record.wallTime));
  return line;
}

}  // namespace sdk

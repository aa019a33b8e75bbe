#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calendar/DateTime.h"
#include "sdk/analytics/Analytics.h"

namespace sdk {

// One event as the analytics stand-ins keep it until it is written.
struct AnalyticsRecord {
  std::string_view service;  // "events" or "progress": always a literal
  std::string_view kind;     // "event", "design" or "progression": always a literal
  std::string name;
  EventParameters parameters;
  std::uint64_t sequence = 0;  // counts the run's events from 1
  double gameTime = 0;         // seconds of the world's game time
  engine::DateTime wallTime;   // universal time
};

// The event as one line of JSON, without the line's end:
//   {"id":"RUN-SEQ","service":"events","kind":"event","name":"NAME",
//    "parameters":[{"name":"N","type":"int|double|string","value":V}],
//    "gameTime":12.345,"wallTime":"2026-12-30T11:12:37.123Z"}
// `run` tells this run's events from another's, so a collector can drop a copy it already has.
std::string FormatAnalyticsLine(const AnalyticsRecord& record, std::string_view run);

// "2026-12-30T11:12:37.123Z".
std::string FormatUtcTime(engine::DateTime time);

}  // namespace sdk

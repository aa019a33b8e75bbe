/*
 * Translates the calls of both analytics interfaces into records of one shared journal, which does
 * the storing and sending. The progression overloads all end in AddProgression, so their records
 * have the same layout whatever the number of names.
 */
#include "sdk/analytics/SandboxAnalytics.h"

#include <string>

#include "sdk/analytics/AnalyticsJournal.h"

namespace sdk {
namespace {

// The journal holds on to this view until the batch is formatted, so it must point at text that
// lives that long, as a literal does.
constexpr std::string_view kEventsService = "events";
constexpr std::string_view kProgressService = "progress";

}  // namespace

void SandboxEventAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
  // An event dropped here never reaches Record, so it takes no sequence number.
  if (collecting_) journal_.Record(kEventsService, "event", name, parameters);
}

void SandboxProgressAnalytics::AddDesignEvent(std::string_view eventId) {
  journal_.Record(kProgressService, "design", eventId);
}

void SandboxProgressAnalytics::AddDesignEvent(std::string_view eventId, float value) {
  // Widening keeps the float's exact value, so 0.1f is recorded as about 0.100000001.
  journal_.Record(kProgressService, "design", eventId, {{"value", double(value)}});
}

void SandboxProgressAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                                   int score) {
  AddProgression(status, {progression01}, score);
}

void SandboxProgressAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                                   std::string_view progression02, int score) {
  AddProgression(status, {progression01, progression02}, score);
}

void SandboxProgressAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                                   std::string_view progression02, std::string_view progression03,
                                                   int score) {
  AddProgression(status, {progression01, progression02, progression03}, score);
}

void SandboxProgressAnalytics::AddProgression(ProgressionStatus status, std::initializer_list<std::string_view> names,
                                              int score) {
  // One key for each possible name: the list must not hold more than three, and the overloads
  // above pass one to three.
  static constexpr const char* kNameKeys[] = {"progression01", "progression02", "progression03"};
  EventParameters parameters{{"status", std::string(ProgressionStatusName(status))}};
  std::string joined;
  int index = 0;
  // For status Fail, names "A" and "B" and score 250, the record is named "A:B" and its parameters
  // are status "Fail", progression01 "A", progression02 "B" and score 250.
  for (std::string_view name : names) {
    if (index > 0) joined += ':';
    joined += name;
    parameters.emplace_back(kNameKeys[index++], std::string(name));
  }
  parameters.emplace_back("score", std::int64_t(score));
  journal_.Record(kProgressService, "progression", joined, std::move(parameters));
}

}  // namespace sdk

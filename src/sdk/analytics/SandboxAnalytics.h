#pragma once

#include "sdk/analytics/Analytics.h"

namespace sdk {

class AnalyticsJournal;

// The named-events service, standing in for the real one: every event becomes a line of
// service "events" and kind "event" in the journal. Collection is on from the start, as
// the real service's is, until switched off; events sent while it is off are dropped.
class SandboxEventAnalytics final : public EventAnalytics {
 public:
  explicit SandboxEventAnalytics(AnalyticsJournal& journal) : journal_(journal) {}

  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void LogEvent(std::string_view name, const EventParameters& parameters = {}) override;

 private:
  AnalyticsJournal& journal_;
  bool collecting_ = true;
};

// The design and progression service, standing in for the real one: lines of service
// "progress", kind "design" (the event id as name, a "value" parameter when given) or
// "progression" (the names joined by ':' as name; status, names and score as parameters).
class SandboxProgressAnalytics final : public ProgressAnalytics {
 public:
  explicit SandboxProgressAnalytics(AnalyticsJournal& journal) : journal_(journal) {}

  // The stand-in needs no start-up: it records from its first event on.
  void Initialize() override {}
  void AddDesignEvent(std::string_view eventId) override;
  void AddDesignEvent(std::string_view eventId, float value) override;
  void AddProgressionEvent(ProgressionStatus status, std::string_view progression01, int score) override;
  void AddProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                           int score) override;
  void AddProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                           std::string_view progression03, int score) override;

 private:
  void AddProgression(ProgressionStatus status, std::initializer_list<std::string_view> names, int score);

  AnalyticsJournal& journal_;
};

}  // namespace sdk

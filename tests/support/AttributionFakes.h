#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetworkStatus.h"
#include "game/Services.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/Attribution.h"

namespace test {

// Holds whatever record a test gives it and keeps what the game asked of it.
class FakeAttribution final : public sdk::Attribution {
 public:
  void PreInitialize(std::string_view appKey) override { calls.push_back("PreInitialize " + std::string(appKey)); }
  void Initialize(std::string_view appKey, const sdk::AttributionOptions& givenOptions,
                  const sdk::AttributionRemoteConfigOptions& givenRemoteConfigOptions) override {
    // Shares one list with PreInitialize, so a test can check which came first. The options below
    // keep just the latest call's values.
    calls.push_back("Initialize " + std::string(appKey));
    options = givenOptions;
    remoteConfigOptions = givenRemoteConfigOptions;
  }
  // Empty until a test assigns `record`; a later assignment shows up at the next call.
  std::optional<sdk::AttributionRecord> GetAttribution() const override { return record; }
  void TrackAdImpression(const sdk::AdImpressionRecord& impression) override { adImpressions.push_back(impression); }

  std::optional<sdk::AttributionRecord> record;
  std::vector<std::string> calls;
  std::vector<sdk::AdImpressionRecord> adImpressions;
  sdk::AttributionOptions options;
  sdk::AttributionRemoteConfigOptions remoteConfigOptions;
};

// Both analytics services in one, each event written as "design NAME" or "event NAME" in
// the order they arrive.
class RecordingAnalytics final : public sdk::EventAnalytics, public sdk::ProgressAnalytics {
 public:
  // Leaves no trace in `sent`, and neither does Initialize.
  void SetCollectionEnabled(bool) override {}
  void LogEvent(std::string_view name, const sdk::EventParameters&) override { Add("event", name); }
  void Initialize() override {}
  void AddDesignEvent(std::string_view eventId) override { Add("design", eventId); }
  // The number is dropped, so both overloads record the same text.
  void AddDesignEvent(std::string_view eventId, float) override { Add("design", eventId); }
  void AddProgressionEvent(sdk::ProgressionStatus, std::string_view name, int) override { Add("progression", name); }
  // Keeps the first name alone; the status, the further names and the number are not recorded.
  void AddProgressionEvent(sdk::ProgressionStatus, std::string_view name, std::string_view, int) override {
    Add("progression", name);
  }
  void AddProgressionEvent(sdk::ProgressionStatus, std::string_view name, std::string_view, std::string_view,
                           int) override {
    Add("progression", name);
  }

  std::vector<std::string> sent;

 private:
  void Add(const char* kind, std::string_view name) { sent.push_back(kind + std::string(" ") + std::string(name)); }
};

// The answer is set at construction and stays the same for the object's life.
class FixedNetworkStatus final : public engine::NetworkStatus {
 public:
  explicit FixedNetworkStatus(engine::NetworkReachability reachability) : reachability_(reachability) {}
  engine::NetworkReachability Reachability() const override { return reachability_; }

 private:
  engine::NetworkReachability reachability_;
};

// One object fills both analytics slots, so events of both services land in a single sequence. The
// attribution pointer is stored as given, null included.
inline game::OutsideServices OutsideWith(sdk::Attribution* attribution, RecordingAnalytics& analytics) {
  game::OutsideServices outside;
  outside.attribution = attribution;
  outside.eventAnalytics = &analytics;
  outside.progressAnalytics = &analytics;
  return outside;
}

}  // namespace test

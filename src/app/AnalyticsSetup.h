#pragma once

#include <string>

namespace engine {
class HttpClient;
class PlayerPrefs;
class World;
}  // namespace engine

namespace sdk {
class AnalyticsJournal;
class EventAnalytics;
class ProgressAnalytics;
}  // namespace sdk

namespace app {

// The run's two analytics stand-ins and the journal they share, services of the world (so
// they go, writing what is left, before the preferences are saved).
struct AnalyticsServices {
  sdk::AnalyticsJournal& journal;
  sdk::EventAnalytics& events;
  sdk::ProgressAnalytics& progress;
};

// The events go to analytics.jsonl in `dataFolder` (none without a folder) and, when `url`
// is not empty, are POSTed there through `http`.
AnalyticsServices StartAnalytics(engine::World& world, engine::PlayerPrefs& prefs, const std::string& dataFolder,
                                 const std::string& url, engine::HttpClient& http);

}  // namespace app

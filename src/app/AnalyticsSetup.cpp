/*
 * Builds one journal and passes it to both analytics services, so events and progress share a
 * single record.
 */
#include "app/AnalyticsSetup.h"

#include <memory>

#include "engine/core/World.h"
#include "platform/PosixAppendOnlyFile.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/SandboxAnalytics.h"

namespace app {

AnalyticsServices StartAnalytics(engine::World& world, engine::PlayerPrefs& prefs, const std::string& dataFolder,
                                 const std::string& url, engine::HttpClient& http) {
  std::unique_ptr<engine::AppendOnlyFile> file;
  // Without a folder the pointer stays null, and the journal is built with no file behind it.
  if (!dataFolder.empty()) {
    file = std::make_unique<platform::PosixAppendOnlyFile>(dataFolder + "/analytics.jsonl", '\n');
  }
  sdk::AnalyticsJournal::Settings settings;
  settings.url = url;
  // The journal comes first: both services below are constructed with a reference to it.
  auto& journal = world.AddService(
      std::make_unique<sdk::AnalyticsJournal>(std::move(settings), world, prefs, std::move(file), &http));
  auto& events = world.AddService(std::make_unique<sdk::SandboxEventAnalytics>(journal));
  auto& progress = world.AddService(std::make_unique<sdk::SandboxProgressAnalytics>(journal));
  return {journal, events, progress};
}

}  // namespace app

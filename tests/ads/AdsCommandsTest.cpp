/*
 * Runs the ads console command and compares its report line by line with a state arranged through
 * network events. The console hands each line to a callback that appends it to printed, and Report
 * clears that list first, so it returns the lines of one run only. A run without a manager must
 * end in an error outcome instead.
 */
#include "ads/AdsCommands.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "ads/AdsTestWorld.h"
#include "engine/console/Console.h"

namespace game::test {
namespace {

class AdsCommandsTest : public AdsTestWorld {
 protected:
  // Registered before a test starts a manager, so the command has to look the manager up when it
  // runs.
  AdsCommandsTest() { RegisterAdsCommands(console); }
  std::vector<std::string> Report() {
    printed.clear();
    EXPECT_EQ(console.Execute("ads").kind, engine::CommandOutcome::Kind::Done);
    return printed;
  }

  std::vector<std::string> printed;
  // Declared after printed, which its callback writes to, so the console is destroyed first. Each
  // line is copied into a string, since a view does not own its characters.
  engine::Console console{[this](std::string_view line) { printed.emplace_back(line); }};
};

TEST_F(AdsCommandsTest, TellsEachNetworkAndFormatTheLockOutTheImpressionsAndTheLastInterstitial) {
  AdsManager& manager = Start();
  max.Initialized();
  Seconds(6);
  std::shared_ptr<FakeInterstitial> interstitial = adMob.FillInterstitial();
  max.interstitialReady = true;
  // Both networks have an interstitial to offer and MAX is the one that shows, which is why the
  // report still has the AdMob one as loaded.
  manager.ShowInterstitialWithMediation();
  max.Interstitial.OnAdDisplayedEvent.Raise("inter-unit", {});
  max.Banner.OnAdLoadedEvent.Raise("banner-unit", {});
  // The paid event is what counts as an impression: the banner gets 1, while the interstitial,
  // displayed but not paid, stays at 0.
  max.Banner.OnAdRevenuePaidEvent.Raise("banner-unit", {});
  const std::vector<std::string> expected = {
      "AdMob interstitial: loaded, not showing",
      "AdMob rewarded: not loaded, not showing",
      "AdMob app-open: not loaded, not showing",
      "AdMob banner 1: created, not showing",
      "AdMob banner 2: created, not showing",
      "AdMob medium rectangle: not loaded, not showing",
      "MAX interstitial: ready, showing",
      "MAX rewarded: not ready, not showing",
      "MAX app-open: not ready, not showing",
      "MAX banner: loaded, not showing",
      "MAX medium rectangle: not loaded, not showing",
      "app-open lock-out: on (AllowedToShowAppOpenAd = false, AppOpenCalls = 1)",
      "impressions: banner 1, medium rectangle 0, interstitial 0, rewarded 0, app-open 0",
      "lastInterstitialTime = " + fmt::format("{:.3f}", manager.lastInterstitialTime),
      "ads removed: no",
  };
  // The lists are compared in order, so a line that moves fails the test just as a changed one
  // does.
  EXPECT_EQ(Report(), expected);
}

TEST_F(AdsCommandsTest, ARunWithoutAnAdsManagerSaysSo) {
  const engine::CommandOutcome outcome = console.Execute("ads");
  EXPECT_EQ(outcome.kind, engine::CommandOutcome::Kind::Error);
  EXPECT_EQ(outcome.error, "this run has no ads manager");
}

}  // namespace
}  // namespace game::test

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "engine/calendar/WallClock.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "support/LogCapture.h"

namespace game::test {

// Holds the reward of the last rewarded ad, so the test decides whether it was watched to
// its end; counts the ad removals.
class HeldRewardAds : public AdsManager {
 public:
  RewardCallback onReward;
  int shown = 0;
  int removals = 0;

  void ShowRewardedWithMediation(RewardCallback reward) override {
    ++shown;
    onReward = std::move(reward);
  }
  void RemoveADs() override { ++removals; }

  // The player watched the ad to its end.
  void Finish() {
    RewardCallback reward = std::move(onReward);
    onReward = nullptr;
    ASSERT_TRUE(reward) << "no rewarded ad is showing";
    reward();
  }
};

// The lines of the log that hold `words` somewhere.
inline int LinesWith(const ::test::LogCapture& log, std::string_view words) {
  int count = 0;
  for (const engine::LogLine& line : log.Lines()) count += line.text.find(words) != std::string::npos ? 1 : 0;
  return count;
}

// A world with stored preferences on a clock the test sets, and ads whose rewards the test
// hands out.
class ProgressTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  ProgressTest()
      : prefs(store),
        preferences(world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, clock))) {
    Services::ResetForTests();
    Services::Install(preferences);
    ads = engine::ObjectBuilder(world, "Ads").Add<HeldRewardAds>().Finish().GetComponent<HeldRewardAds>();
  }

  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }
  engine::Button& NewButton(const std::string& name) {
    return world.CreateGameObject(name).AddComponent<engine::Button>();
  }
  engine::Text& NewText(const std::string& name) {
    return world.CreateGameObject(name).AddComponent<engine::Text>();
  }
  engine::GameObject& NewObject(const std::string& name) { return world.CreateGameObject(name); }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs;
  engine::ManualWallClock clock{*engine::DateTime::FromParts(2026, 12, 30, 20, 0, 0)};
  engine::World world;
  PlayerPreferenceManager& preferences;
  HeldRewardAds* ads = nullptr;
};

}  // namespace game::test

/*
 * Runs the prize wheel together with its spin counter, advancing the world frame by frame until a
 * spin ends. Starting a spin uses one from the counter; when the wheel stops, the panel names the
 * slice and offers either a claim or a refusal. The draw is not fixed, so tests read the winner
 * from the panel and work out the expected angle and amount from it. The counter starts from the
 * stored preferences, which is why tests that need a certain count set or reset them before
 * building.
 */
#include "progress/SpinWheel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "progress/ProgressTestWorld.h"
#include "progress/SpinCountManager.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// A wheel of `slices` slices with its spin counter and panel, all awake.
class SpinWheelTest : public test::ProgressTest {
 protected:
  // Makes a new counter, wheel and panel on each call and points the fixture at them, so a test
  // may build several times. Both components are filled in before they are activated, the counter
  // first.
  void Build(std::vector<WheelReward> slices) {
    spinButton = &NewObject("Spin");
    watchAdButton = &NewObject("WatchAd");
    countText = &NewText("Count");
    counter = engine::ObjectBuilder(world, "Spins")
                  .Add<SpinCountManager>([&](SpinCountManager& spins) {
                    spins.spinCountText = *countText;
                    spins.spinButton = *spinButton;
                    spins.watchAdButton = *watchAdButton;
                  })
                  .Finish()
                  .GetComponent<SpinCountManager>();
    wheelObject = &NewObject("Wheel");
    panel = &NewObject("Congrats");
    winText = &NewText("WinText");
    claim = &NewButton("Claim");
    noThanks = &NewButton("NoThanks");
    wheel = engine::ObjectBuilder(world, "SpinWheel")
                .Add<SpinWheel>([&](SpinWheel& spin) {
                  spin.wheelTransform = wheelObject->transform();
                  spin.rewards = std::move(slices);
                  spin.congratsPanel = *panel;
                  spin.winText = *winText;
                  spin.claimButton = *claim;
                  spin.noThanksButton = *noThanks;
                })
                .Finish()
                .GetComponent<SpinWheel>();
    counter->gameObject().SetActive(true);
    wheel->gameObject().SetActive(true);
    world.Step(kFrame);
  }
  // Slice i is named "Slice" plus i and pays amount * (i + 1), so by default the third, index 2,
  // pays 30. Tests rely on the name and the amount to recognise the winner.
  static std::vector<WheelReward> Slices(int count, int amount = 10) {
    std::vector<WheelReward> slices;
    for (int i = 0; i < count; ++i) slices.push_back({"Slice" + std::to_string(i), amount * (i + 1), "", true, false, {}, {}});
    return slices;
  }
  float Angle() const { return wheelObject->transform().localEulerAngles().z; }
  // The extra 0.1 seconds carries the clock past the end, so the result does not hang on how the
  // frame times add up.
  void SpinToTheEnd() {
    wheel->StartSpin();
    Seconds(wheel->spinDuration + 0.1);
  }

  // All null until Build runs.
  SpinCountManager* counter = nullptr;
  SpinWheel* wheel = nullptr;
  engine::GameObject* spinButton = nullptr;
  engine::GameObject* watchAdButton = nullptr;
  engine::Text* countText = nullptr;
  engine::GameObject* wheelObject = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Text* winText = nullptr;
  engine::Button* claim = nullptr;
  engine::Button* noThanks = nullptr;
};

// The angle the wheel rests at, read back between 0 and 360, for a turn of `degrees` clockwise.
float RestingAngle(float degrees) { return std::fmod(std::fmod(-degrees, 360.0f) + 360.0f, 360.0f); }

TEST(SpinWheelAngleTest, EightSlicesPutTheThirdUnderThePointerAfterFiveTurns) {
  // A slice of 45 degrees puts the middle of index 2 at 112.5. Less 90 for the pointer and plus
  // five turns of 360, that is 1822.5. The same sum gives 1800 + 180 - 90 = 1890 for one slice,
  // and 270 + 45 - 90 = 225 for the last of four.
  EXPECT_FLOAT_EQ(SpinWheel::TargetAngle(8, 2, 5), 1822.5f);
  EXPECT_FLOAT_EQ(SpinWheel::TargetAngle(1, 0, 5), 1890.0f) << "one slice: its middle under the pointer";
  EXPECT_FLOAT_EQ(SpinWheel::TargetAngle(4, 3, 0), 225.0f);
}

TEST_F(SpinWheelTest, TheFirstLaunchGivesThreeSpinsAndThenOffersTheAd) {
  Build(Slices(8));
  EXPECT_EQ(countText->text, "Spins: 3");
  EXPECT_TRUE(spinButton->activeSelf());
  EXPECT_FALSE(watchAdButton->activeSelf());
  // Nothing is claimed between the spins, so a panel left open does not hold up the next one.
  for (int i = 0; i < 3; ++i) SpinToTheEnd();
  EXPECT_EQ(countText->text, "Spins: 0");
  EXPECT_FALSE(spinButton->activeSelf());
  EXPECT_TRUE(watchAdButton->activeSelf());

  ::test::LogCapture log;
  wheel->StartSpin();
  EXPECT_TRUE(log.Contains("No Spins Left - Watch Ad"));
  EXPECT_FALSE(wheel->isSpinning);

  counter->WatchAdToGetSpin();
  EXPECT_EQ(counter->GetSpins(), 0) << "not before the ad is watched";
  ads->Finish();
  EXPECT_EQ(countText->text, "Spins: 1");
  EXPECT_TRUE(spinButton->activeSelf());
}

TEST_F(SpinWheelTest, AStoredCountIsKeptEvenAtZero) {
  // Stored before Build, because the counter takes its number when it wakes. A stored 0 differs
  // from a missing key, which would give three spins.
  prefs.SetInt(SpinCountManager::SPIN_KEY, 0);
  Build(Slices(8));
  EXPECT_EQ(countText->text, "Spins: 0");
}

TEST_F(SpinWheelTest, ASpinEasesClockwiseAndStopsWithTheDrawnSliceUnderThePointer) {
  Build(Slices(8));
  for (int spin = 0; spin < 3; ++spin) {
    SCOPED_TRACE(spin);
    const float start = Angle();
    wheel->StartSpin();
    EXPECT_TRUE(wheel->isSpinning);
    Seconds(wheel->spinDuration / 2);
    EXPECT_TRUE(wheel->isSpinning);
    EXPECT_NE(Angle(), start) << "halfway round";
    Seconds(wheel->spinDuration / 2 + 0.1);
    ASSERT_FALSE(wheel->isSpinning);
    ASSERT_TRUE(panel->activeSelf());
    // Cuts the prefix off "Reward Slice5" to get 5. This works only with the names made by Slices.
    const int winner = std::stoi(winText->text.substr(std::string("Reward Slice").size()));
    // The wheel turns clockwise, so the angle is negated and brought into one turn: 1822.5 becomes
    // -22.5 and then 337.5.
    EXPECT_NEAR(Angle(), RestingAngle(SpinWheel::TargetAngle(8, winner, 5)), 0.01f);
    EXPECT_EQ(wheel->amount, 10 * (winner + 1));
    // Closes the panel, so that the next round's check sees it opened anew.
    wheel->ClaimReward();
  }
}

TEST_F(SpinWheelTest, ASpinStandsStillWhileTheGameDoes) {
  Build(Slices(8));
  wheel->StartSpin();
  Seconds(1);
  const float angle = Angle();
  // Frames keep coming, but scaled time stands still, so the spin neither moves nor ends.
  world.time().SetTimeScale(0);
  Seconds(10);
  EXPECT_EQ(Angle(), angle);
  EXPECT_TRUE(wheel->isSpinning);
}

TEST_F(SpinWheelTest, TwoQuickTapsStartOneSpinAndUseOneSpin) {
  Build(Slices(8));
  wheel->StartSpin();
  world.Step(kFrame);
  // The second start falls within the running spin and is ignored: three spins less one leaves 2.
  wheel->StartSpin();
  EXPECT_EQ(counter->GetSpins(), 2);
}

TEST_F(SpinWheelTest, AWheelOfOneSliceAlwaysStopsOnIt) {
  Build(Slices(1, 50));
  SpinToTheEnd();
  EXPECT_EQ(winText->text, "Reward Slice0");
  // 1890 degrees is five turns and 90 more, so the wheel rests at 270.
  EXPECT_NEAR(Angle(), RestingAngle(1890), 0.01f);
  wheel->ClaimReward();
  EXPECT_EQ(preferences.Coins(), 50);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SpinWheelTest, WhatAClaimGivesFollowsTheSlice) {
  struct Case {
    const char* name;
    int amount;
    bool isRewarded;
    bool extraSpin;
    int coins;     // after the claim
    int spins;     // after the claim (two left after the spin)
    bool canClaim;  // the claim button shown, the no-thanks one not
  };
  // A slice marked for an extra spin gives it only when its amount is 0; with 25 coins, just the
  // coins are paid. Three spins less the one used leaves 2, and the extra one makes 3.
  const Case cases[] = {
      {"coins", 40, true, false, 40, 2, true},
      {"a spin", 0, true, true, 0, 3, true},
      {"coins, no spin", 25, true, true, 25, 2, true},
      {"nothing", 0, false, false, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the coins and the stored spin count, so each case starts again with three spins.
    preferences.ResetAll();
    Build({{c.name, c.amount, "icon", c.isRewarded, c.extraSpin, {}, {}}});
    SpinToTheEnd();
    EXPECT_EQ(claim->gameObject().activeSelf(), c.canClaim);
    EXPECT_EQ(noThanks->gameObject().activeSelf(), !c.canClaim);
    ::test::LogCapture log;
    if (c.canClaim) wheel->ClaimReward(); else wheel->NoThanks();
    EXPECT_EQ(preferences.Coins(), c.coins);
    EXPECT_EQ(counter->GetSpins(), c.spins);
    EXPECT_FALSE(panel->activeSelf());
    if (c.canClaim) {
      EXPECT_TRUE(log.Contains(std::string("Claimed: Reward ") + c.name));
    }
  }
}

TEST_F(SpinWheelTest, TheAdSpinButtonAddsASpin) {
  Build(Slices(8));
  ::test::LogCapture log;
  // The spin is added at once, with no held reward to finish: 3 + 1 = 4.
  wheel->AddSpinFromAd();
  EXPECT_EQ(counter->GetSpins(), 4);
  EXPECT_TRUE(log.Contains("Spin Added From Ad"));
}

}  // namespace
}  // namespace game

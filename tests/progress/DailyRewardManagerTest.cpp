/*
 * Tests the seven-day reward calendar through its screen: buttons are pressed, the clock is moved
 * on, and coins, slot texts and the popup are checked. The current day, the time of the last claim
 * and the coins live in the preferences, so they survive when OpenScreen builds a new screen to
 * stand for a later visit. Claims follow the test clock, which moves only when a test advances it,
 * while Seconds runs world frames for the animation and the countdown text. Rewards that need an
 * ad arrive when the test calls Finish on the ads.
 */
#include "progress/DailyRewardManager.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/calendar/DateTimeText.h"
#include "engine/ui/Image.h"
#include "progress/ProgressTestWorld.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using engine::TimeSpan;

constexpr std::array<int, 7> kAmounts{100, 150, 200, 250, 300, 400, 1000};

// The calendar screen with all its parts: seven slots, the outside claim button, the
// countdown, the popup with its close and double buttons.
class DailyRewardManagerTest : public test::ProgressTest {
 protected:
  // Builds a complete new screen on every call and points the fixture's members at it, so a
  // pointer or reference kept from an earlier call means the old screen. The stored progress is
  // left as it was.
  DailyRewardManager& OpenScreen() {
    engine::ObjectBuilder builder(world, "DailyReward");
    timer = &NewText("Timer");
    external = &NewButton("ExternalClaim");
    popup = &NewObject("Popup");
    continueObject = &NewObject("Continue");
    popupIcon = &world.CreateGameObject("PopupIcon").AddComponent<engine::Image>();
    closeButton = &NewButton("PopupClose");
    doubleButton = &NewButton("Double");
    for (int i = 0; i < 7; ++i) {
      auto& slot = *engine::ObjectBuilder(world, "Slot" + std::to_string(i))
                        .Add<DailyRewardSlot>()
                        .Finish()
                        .GetComponent<DailyRewardSlot>();
      slot.statusText = NewText("Status" + std::to_string(i));
      slot.rewardText = NewText("Reward" + std::to_string(i));
      slot.claimButton = NewButton("Claim" + std::to_string(i));
      slots[std::size_t(i)] = &slot;
    }
    builder.Add<DailyRewardManager>([&](DailyRewardManager& manager) {
      for (int i = 0; i < 7; ++i) {
        // Each reward has a label, a picture and an amount, as in "100 coins", "day1" and 100. The
        // popup tests recognise the reward by that picture's name.
        manager.rewards.push_back({std::to_string(kAmounts[std::size_t(i)]) + " coins",
                                   "day" + std::to_string(i + 1), kAmounts[std::size_t(i)]});
        manager.rewardSlots.emplace_back(*slots[std::size_t(i)]);
      }
      manager.externalClaimButton = *external;
      manager.nextRewardTimerText = *timer;
      manager.rewardPopupPanel = *popup;
      manager.countinue = *continueObject;
      manager.rewardPopupIcon = *popupIcon;
      manager.rewardPopupCloseButton = *closeButton;
      manager.doubleRewardButton = *doubleButton;
    });
    DailyRewardManager& manager = *builder.Finish().GetComponent<DailyRewardManager>();
    // The manager's fields are filled in by the callback above before the object is made active,
    // and one frame runs before the test looks at the screen.
    builder.object().SetActive(true);
    world.Step(kFrame);
    return manager;
  }

  // Joins the seven status texts in day order, so one comparison covers the whole calendar.
  std::string Statuses() const {
    std::string words;
    for (const DailyRewardSlot* slot : slots) words += (words.empty() ? "" : " ") + slot->statusText->text;
    return words;
  }
  // A slot pays only once its claim delay has passed; the extra 0.05 seconds carries the wait
  // safely beyond it.
  void ClaimThroughSlot(int day) {
    slots[std::size_t(day)]->claimButton->Press();
    Seconds(DailyRewardSlot::kClaimDelay + 0.05);
  }

  engine::Text* timer = nullptr;
  engine::Button* external = nullptr;
  engine::GameObject* popup = nullptr;
  engine::GameObject* continueObject = nullptr;
  engine::Image* popupIcon = nullptr;
  engine::Button* closeButton = nullptr;
  engine::Button* doubleButton = nullptr;
  std::array<DailyRewardSlot*, 7> slots{};
};

TEST_F(DailyRewardManagerTest, AFirstLaunchOffersTheFirstDayAtOnce) {
  OpenScreen();
  EXPECT_EQ(Statuses(), "CLAIM LOCKED LOCKED LOCKED LOCKED LOCKED LOCKED");
  EXPECT_TRUE(external->gameObject().activeSelf());
  EXPECT_TRUE(external->interactable);
  EXPECT_FALSE(continueObject->activeSelf());
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(timer->text, "00:00:00");
  EXPECT_TRUE(DailyRewardManager::Instance()->claim);
}

TEST_F(DailyRewardManagerTest, AClaimThroughTheSlotLandsAfterItsAnimationAndOpensThePopup) {
  OpenScreen();
  slots[0]->claimButton->Press();
  EXPECT_FALSE(slots[0]->claimButton->interactable) << "dead at once";
  // Half a second is still within the delay, so nothing is paid yet; the 0.15 added below takes it
  // past the end.
  Seconds(0.5);
  EXPECT_EQ(preferences.Coins(), 0);
  // Real time: the claim lands with the game standing still as well.
  world.time().SetTimeScale(0);
  Seconds(0.15);
  EXPECT_EQ(preferences.Coins(), 100);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(popupIcon->sprite, "day1");
  EXPECT_EQ(Statuses(), "CLAIMED LOCKED LOCKED LOCKED LOCKED LOCKED LOCKED");
  EXPECT_TRUE(continueObject->activeSelf());
  EXPECT_FALSE(external->gameObject().activeSelf());
  world.time().SetTimeScale(1);
  // The next claim is due 24 hours after the last, so one second on the clock leaves 23:59:59. The
  // 1.1 seconds of frames only give the countdown text time to be written again.
  clock.Advance(TimeSpan::FromSeconds(1));
  Seconds(1.1);
  EXPECT_EQ(timer->text, "23:59:59");
}

TEST_F(DailyRewardManagerTest, TheCalendarRunsThroughItsSeventhDayBackToTheFirst) {
  OpenScreen();
  int paid = 0;
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(slots[std::size_t(day)]->statusText->text, "CLAIM");
    ClaimThroughSlot(day);
    paid += kAmounts[std::size_t(day)];
    EXPECT_EQ(preferences.Coins(), paid);
    closeButton->Press();
    // One minute short of 24 hours the next slot must still be shut; the minute added below makes
    // exactly 24 hours, which is enough.
    clock.Advance(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
    OpenScreen();
    // The remainder takes the day after the seventh back to slot 0.
    EXPECT_NE(slots[std::size_t((day + 1) % 7)]->statusText->text, "CLAIM") << "a day not yet over";
    clock.Advance(TimeSpan::FromMinutes(1));
    OpenScreen();
  }
  EXPECT_EQ(preferences.DailyRewardDay(), 0);
  EXPECT_EQ(Statuses(), "CLAIM LOCKED LOCKED LOCKED LOCKED LOCKED LOCKED");
}

TEST_F(DailyRewardManagerTest, AfterTheSeventhClaimEverySlotWaitsForTheNextDay) {
  // No claim time is stored, so the seventh day can be claimed at once.
  preferences.SetDailyRewardDay(6);
  OpenScreen();
  external->Press();
  // The outside button pays at once, without the wait that a slot needs.
  EXPECT_EQ(preferences.Coins(), 1000) << "the outside button claims the stored next day";
  // The stored day has gone back to 0, so no slot lies before it and none reads CLAIMED, not even
  // the seventh.
  EXPECT_EQ(Statuses(), "LOCKED LOCKED LOCKED LOCKED LOCKED LOCKED LOCKED");
  EXPECT_TRUE(continueObject->activeSelf());
}

TEST_F(DailyRewardManagerTest, ACountdownPastZeroWaitsForARefresh) {
  DailyRewardManager& manager = OpenScreen();
  ClaimThroughSlot(0);
  clock.Advance(TimeSpan::FromHours(25));
  Seconds(1.1);
  // An hour past due, the countdown stops at zero instead of going negative, and it does not
  // unlock the slot by itself.
  EXPECT_EQ(timer->text, "00:00:00");
  EXPECT_EQ(slots[1]->statusText->text, "LOCKED");
  manager.RefreshUI();
  EXPECT_EQ(slots[1]->statusText->text, "CLAIM");
}

TEST_F(DailyRewardManagerTest, TheDoubleButtonPaysOnceForAWatchedAdAndNeverAfterTheClose) {
  OpenScreen();
  ClaimThroughSlot(0);
  doubleButton->Press();
  EXPECT_EQ(preferences.Coins(), 100) << "nothing before the ad is watched";
  ads->Finish();
  // The ad pays the day's 100 a second time, and the button is then hidden so that it cannot be
  // used again.
  EXPECT_EQ(preferences.Coins(), 200);
  EXPECT_FALSE(doubleButton->gameObject().activeSelf());

  clock.Advance(TimeSpan::FromHours(24));
  OpenScreen();
  ClaimThroughSlot(1);
  doubleButton->Press();
  closeButton->Press();
  ads->Finish();
  // The second day's 150 makes 350. Had the ad still paid after the popup was closed, this would
  // be 500.
  EXPECT_EQ(preferences.Coins(), 350) << "the popup was closed before the reward came";
  EXPECT_TRUE(doubleButton->gameObject().activeSelf()) << "ready for the next popup";
}

TEST_F(DailyRewardManagerTest, TheEarlyUnlockClaimsTheNextDayForAnAdAndWraps) {
  preferences.SetDailyRewardDay(6);
  // A claim stamped with the present time means nothing is due, so the coins below can only come
  // from the early unlock.
  preferences.SetLastDailyRewardClaim(clock.Now());
  DailyRewardManager& manager = OpenScreen();
  manager.TestUnlockNextRewardEarly();
  EXPECT_EQ(preferences.Coins(), 0);
  ads->Finish();
  EXPECT_EQ(preferences.Coins(), 1000);
  EXPECT_EQ(preferences.DailyRewardDay(), 0);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(popupIcon->sprite, "day7");
}

TEST_F(DailyRewardManagerTest, AClaimForAnotherDayOrTooEarlyDoesNothing) {
  DailyRewardManager& manager = OpenScreen();
  // Only day 0 is due: 1 is a later day, while -1 and 9 lie outside the calendar and must be
  // turned away before they are used as an index.
  manager.OnClaimButton(1);
  manager.OnClaimButton(-1);
  manager.OnClaimButton(9);
  EXPECT_EQ(preferences.Coins(), 0);
  manager.OnClaimButton(0);
  // Day 1 is now the stored day, but no time has passed since the claim, so the call is refused
  // and the coins stay at 100.
  manager.OnClaimButton(1);
  EXPECT_EQ(preferences.Coins(), 100);
  EXPECT_EQ(preferences.DailyRewardDay(), 1);
}

TEST_F(DailyRewardManagerTest, AClaimStampedInTheFutureWaitsADayAtMostAndKeepsTheDay) {
  preferences.SetDailyRewardDay(3);
  // Taken as it stands, this stamp would keep the calendar shut for more than a year. It is
  // treated as a claim made now, which leaves a wait of 24 hours.
  preferences.SetLastDailyRewardClaim(clock.Now() + TimeSpan::FromDays(400));
  preferences.SetCoins(77);
  ::test::LogCapture log;
  OpenScreen();
  EXPECT_EQ(test::LinesWith(log, "the clock was moved back"), 1);
  EXPECT_EQ(Statuses(), "CLAIMED CLAIMED CLAIMED LOCKED LOCKED LOCKED LOCKED");
  clock.Advance(TimeSpan::FromSeconds(1));
  Seconds(1.1);
  EXPECT_EQ(timer->text, "23:59:59");
  // Together with the second already passed this makes exactly 24 hours. The old stamp would still
  // lie far ahead, so an open slot and no second warning show that it was replaced.
  clock.Advance(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1));
  OpenScreen();
  EXPECT_EQ(slots[3]->statusText->text, "CLAIM");
  EXPECT_EQ(preferences.Coins(), 77);
  EXPECT_EQ(test::LinesWith(log, "the clock was moved back"), 1) << "one warning";
}

TEST(DailyRewardCountdownTest, ShowsHoursMinutesAndSecondsOfTheDay) {
  // Negative times show as zero and fractions are cut off, so 0.9 is still 00:00:00. Whole days
  // are dropped: 86400 + 65 seconds shows only the 65, as 00:01:05.
  const std::pair<double, const char*> cases[] = {
      {-5, "00:00:00"}, {0, "00:00:00"}, {0.9, "00:00:00"}, {59, "00:00:59"},
      {3600 + 61, "01:01:01"}, {86399, "23:59:59"}, {86400 + 65, "00:01:05"},
  };
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(DailyRewardManager::CountdownText(seconds), text) << seconds;
  }
}

}  // namespace
}  // namespace game

/*
 * Checks the preference manager against an in-memory store and a clock that the tests set by hand.
 * Writes go from the manager through the preferences into the store, and the store's entries show
 * only what was saved, so a test can tell a pending write from a saved one. Coin and volume tests
 * also count notifications and check that each comes after the save. Daily reward tests claim at a
 * chosen time, move the clock and read the state again. Some tests write raw values past the
 * manager to see how its getters treat stored data that its setters would not produce.
 */
#include "progress/PlayerPreferenceManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/calendar/DateTimeText.h"
#include "support/LogCapture.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace game {
namespace {

using engine::DateTime;
using test::LogCapture;
using engine::LogLevel;
using engine::PrefsEntries;
using engine::PrefValue;
using engine::TimeSpan;

constexpr std::int32_t kMaxCoins = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinCoins = std::numeric_limits<std::int32_t>::min();

// The result of FromParts is dereferenced unchecked, so the parts must form a real date.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return *DateTime::FromParts(year, month, day, hour, minute, second);
}

// The clock starts here. An evening hour makes the stored US text differ from the 24-hour form:
// 21:00 is written as 9:00:00 PM.
const DateTime kTonight = At(2026, 3, 5, 21, 0, 0);

class PlayerPreferenceManagerTest : public ::testing::Test {
 protected:
  // What the store holds, that is what was saved.
  const PrefsEntries& saved() const { return store_.entries(); }
  // A key that was never saved gives false, so a stored 0 is told apart from a missing entry.
  bool SavedEquals(std::string_view key, const PrefValue& value) const {
    auto found = saved().find(key);
    return found != saved().end() && engine::SameValue(found->second, value);
  }

  // The values index kKeys in CountRaises, so both must keep the same order.
  enum class Notice { Coins, MusicVolume, SoundVolume };

  // How often `action` raises the notification; at each raise the value must be saved.
  int CountRaises(Notice notice, const std::function<void()>& action) {
    static constexpr std::string_view kKeys[] = {"COINS", "MUSIC_VOLUME", "SOUND_VOLUME"};
    const std::string_view key = kKeys[int(notice)];
    int raises = 0;
    // Runs inside the notification, so it sees the state that a real listener would see. It checks
    // that the key is present, not which value it holds.
    auto handler = [&] {
      ++raises;
      EXPECT_FALSE(prefs_.HasUnsavedChanges()) << "raised before the save";
      EXPECT_TRUE(saved().contains(key)) << "raised before " << key << " was written";
    };
    // The handler refers to locals of this function, so each case unsubscribes before returning.
    // That also keeps one count from leaking into the next.
    switch (notice) {
      case Notice::Coins: {
        const auto token = manager_.SubscribeOnCoinsChanged(handler);
        action();
        manager_.UnsubscribeOnCoinsChanged(token);
        break;
      }
      case Notice::MusicVolume: {
        const auto token = manager_.SubscribeOnMusicVolumeChanged(handler);
        action();
        manager_.UnsubscribeOnMusicVolumeChanged(token);
        break;
      }
      case Notice::SoundVolume: {
        const auto token = manager_.SubscribeOnSoundVolumeChanged(handler);
        action();
        manager_.UnsubscribeOnSoundVolumeChanged(token);
        break;
      }
    }
    return raises;
  }
  int CoinRaises(const std::function<void()>& action) {
    return CountRaises(Notice::Coins, action);
  }

  // Leaves the clock at `when`, which later checks in the same test build on. The assertion ends
  // only this helper and not the calling test, though the failure is still recorded.
  void ClaimAt(DateTime when, std::int32_t amount = 10) {
    clock_.Set(when);
    ASSERT_TRUE(manager_.ClaimDailyReward(amount));
  }

  // The state text of all seven days in calendar order, for comparing the whole calendar at once.
  std::vector<std::string> States() const {
    std::vector<std::string> states;
    for (int i = 0; i < PlayerPreferenceManager::kDailyRewardDays; ++i) {
      states.emplace_back(manager_.GetDailyRewardState(i));
    }
    return states;
  }

  // The order matters: the preferences are built on the store, and the manager on the preferences
  // and the clock. Members are constructed from top to bottom.
  engine::MemoryPrefsStore store_;
  engine::PlayerPrefs prefs_{store_};
  engine::ManualWallClock clock_{kTonight};
  PlayerPreferenceManager manager_{prefs_, clock_};
};

TEST_F(PlayerPreferenceManagerTest, NothingStoredReadsAsTheDefaults) {
  EXPECT_EQ(manager_.Coins(), 0);
  EXPECT_EQ(manager_.MusicVolume(), 1.f);
  EXPECT_EQ(manager_.SoundVolume(), 1.f);
  EXPECT_FALSE(manager_.IsAdsRemoved());
  EXPECT_EQ(manager_.DailyRewardDay(), 0);
  // The smallest date stands for "never claimed".
  EXPECT_EQ(manager_.LastDailyRewardClaim(), DateTime::MinValue());
  EXPECT_EQ(manager_.SelectedPizza(), 0);
  EXPECT_EQ(manager_.GetSelection(SelectionType::Knife), 0);
  EXPECT_FALSE(manager_.GetTagBool("CAN3"));
}

// Every setter writes its own key with the stored form and saves at once.
TEST_F(PlayerPreferenceManagerTest, EachWriteLandsUnderItsKeyAndIsSaved) {
  // One setter call with the key it should write and the exact value that should be stored.
  struct Write {
    const char* what;
    std::function<void(PlayerPreferenceManager&)> write;
    const char* key;
    PrefValue stored;
  };
  const Write writes[] = {
      {"Coins", [](auto& m) { m.SetCoins(25); }, "COINS", 25},
      {"MusicVolume", [](auto& m) { m.SetMusicVolume(0.5f); }, "MUSIC_VOLUME", 0.5f},
      {"SoundVolume", [](auto& m) { m.SetSoundVolume(0.25f); }, "SOUND_VOLUME", 0.25f},
      {"IsAdsRemoved on", [](auto& m) { m.SetIsAdsRemoved(true); }, "REMOVE_ADS", 1},
      {"IsAdsRemoved off", [](auto& m) { m.SetIsAdsRemoved(false); }, "REMOVE_ADS", 0},
      {"DailyRewardDay", [](auto& m) { m.SetDailyRewardDay(3); }, "DAILY_DAY_INDEX", 3},
      {"LastDailyRewardClaim",
       [](auto& m) { m.SetLastDailyRewardClaim(At(2024, 3, 5, 14, 7, 9)); }, "DAILY_LAST_CLAIM",
       std::string("3/5/2024 2:07:09 PM")},
      {"SelectedPizza", [](auto& m) { m.SetSelectedPizza(2); }, "SELECTED_PIZZA", 2},
      {"Drink", [](auto& m) { m.SetSelection(SelectionType::Drink, 1); }, "SELECTED_DRINK", 1},
      {"Freezer", [](auto& m) { m.SetSelection(SelectionType::Freezer, 2); }, "SELECTED_FREEZER",
       2},
      {"Shift", [](auto& m) { m.SetSelection(SelectionType::Shift, 3); }, "SELECTED_SHIFT", 3},
      {"Knife", [](auto& m) { m.SetSelection(SelectionType::Knife, 4); }, "SELECTED_KNIFE", 4},
      {"BeginTheNight", [](auto& m) { m.SetSelection(SelectionType::BeginTheNight, 5); },
       "SELECTED_BEGIN_THE_NIGHT", 5},
      {"Tag on", [](auto& m) { m.SetTagBool("CAN3", true); }, "TAG_CAN3", 1},
      {"Tag off", [](auto& m) { m.SetTagBool("Cola", false); }, "TAG_Cola", 0},
  };
  // All the writes run on one manager. Turning the ads flag off comes after turning it on, so the
  // row shows a 0 written over the 1, and a flag that is off is stored rather than erased.
  for (const Write& write : writes) {
    write.write(manager_);
    EXPECT_TRUE(SavedEquals(write.key, write.stored)) << write.what;
    EXPECT_FALSE(prefs_.HasUnsavedChanges()) << write.what;
  }
}

TEST_F(PlayerPreferenceManagerTest, CoinChangesNotifyAfterTheSave) {
  // The balance goes 40, 60, 45, with one notification for each change.
  EXPECT_EQ(CoinRaises([&] { manager_.SetCoins(40); }), 1);
  EXPECT_EQ(CoinRaises([&] { manager_.AddCoins(20); }), 1);
  EXPECT_EQ(CoinRaises([&] { EXPECT_TRUE(manager_.SpendCoins(15)); }), 1);
  EXPECT_EQ(manager_.Coins(), 45);
}

TEST_F(PlayerPreferenceManagerTest, AddCoinsTakesNegativeAmountsAndStopsAtTheLimits) {
  struct Case {
    std::int32_t balance, amount, result;
  };
  // A balance may go below zero: 10 - 30 gives -20. Sums beyond 32 bits stop at the nearer limit
  // instead of wrapping, while the lowest balance plus the highest amount fits and gives -1.
  const Case cases[] = {
      {10, 20, 30},
      {10, -30, -20},
      {kMaxCoins - 1, 999999999, kMaxCoins},
      {kMaxCoins, 1, kMaxCoins},
      {kMinCoins + 1, -5, kMinCoins},
      {kMinCoins, kMaxCoins, -1},
  };
  for (const Case& c : cases) {
    manager_.SetCoins(c.balance);
    manager_.AddCoins(c.amount);
    EXPECT_EQ(manager_.Coins(), c.result) << c.balance << " + " << c.amount;
  }
}

TEST_F(PlayerPreferenceManagerTest, SpendingTheWholeBalanceLeavesZero) {
  manager_.SetCoins(20);
  EXPECT_TRUE(manager_.SpendCoins(20));
  EXPECT_EQ(manager_.Coins(), 0);
  EXPECT_TRUE(SavedEquals("COINS", 0));
}

TEST_F(PlayerPreferenceManagerTest, SpendingMoreThanTheBalanceChangesNothing) {
  manager_.SetCoins(20);
  // Comparing commits shows that a refused spend does not even save, which an unchanged balance
  // alone would not prove.
  const int commits = store_.commitCount();
  EXPECT_EQ(CoinRaises([&] { EXPECT_FALSE(manager_.SpendCoins(21)); }), 0);
  EXPECT_EQ(manager_.Coins(), 20);
  EXPECT_EQ(store_.commitCount(), commits);
}

TEST_F(PlayerPreferenceManagerTest, SpendingANegativeAmountIsRefused) {
  manager_.SetCoins(20);
  test::LogCapture log;
  // Subtracting -5 would raise the balance to 25, so a negative amount is refused with a warning
  // instead of acting as a gift.
  EXPECT_EQ(CoinRaises([&] { EXPECT_FALSE(manager_.SpendCoins(-5)); }), 0);
  EXPECT_EQ(manager_.Coins(), 20);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "PlayerPreferenceManager: refused to spend a negative amount (-5)"));
}

TEST_F(PlayerPreferenceManagerTest, VolumesAreClampedAndAlwaysNotify) {
  struct Case {
    float set, stored;
  };
  // In the first case the volume already reads 1 by default and 1.5 is clamped to 1, so nothing
  // changes for the reader, yet the notification still comes.
  for (const Case& c : {Case{1.5f, 1.f}, Case{-0.2f, 0.f}, Case{0.3f, 0.3f}}) {
    const int music = CountRaises(Notice::MusicVolume, [&] { manager_.SetMusicVolume(c.set); });
    const int sound = CountRaises(Notice::SoundVolume, [&] { manager_.SetSoundVolume(c.set); });
    EXPECT_EQ(music, 1) << c.set;
    EXPECT_EQ(sound, 1) << c.set;
    EXPECT_TRUE(SavedEquals("MUSIC_VOLUME", c.stored)) << c.set;
    EXPECT_TRUE(SavedEquals("SOUND_VOLUME", c.stored)) << c.set;
  }
}

TEST_F(PlayerPreferenceManagerTest, ANaNVolumeIsRefused) {
  manager_.SetMusicVolume(0.4f);
  test::LogCapture log;
  // NaN compares false with both ends of the range, so it needs a refusal of its own. The earlier
  // 0.4 stays, nobody is notified and one line is logged.
  EXPECT_EQ(CountRaises(Notice::MusicVolume, [&] { manager_.SetMusicVolume(std::nanf("")); }), 0);
  EXPECT_EQ(manager_.MusicVolume(), 0.4f);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(PlayerPreferenceManagerTest, AStoredVolumeOutsideTheRangeReadsClamped) {
  // Written past the manager, so the clamping seen here is done by the getters and not by the
  // setters.
  prefs_.SetFloat("MUSIC_VOLUME", 7.f);
  prefs_.SetFloat("SOUND_VOLUME", -1.f);
  EXPECT_EQ(manager_.MusicVolume(), 1.f);
  EXPECT_EQ(manager_.SoundVolume(), 0.f);
}

TEST_F(PlayerPreferenceManagerTest, FlagsAreTrueOnlyForExactlyOne) {
  // Only a stored 1 means true; 2 and -1 read as false, unlike the usual nonzero rule.
  for (std::int32_t stored : {0, 1, 2, -1}) {
    prefs_.SetInt("REMOVE_ADS", stored);
    prefs_.SetInt("TAG_CAN3", stored);
    EXPECT_EQ(manager_.IsAdsRemoved(), stored == 1) << stored;
    EXPECT_EQ(manager_.GetTagBool("CAN3"), stored == 1) << stored;
  }
}

TEST_F(PlayerPreferenceManagerTest, UnsubscribedHandlersAreNotCalled) {
  int raises = 0;
  const engine::SubscriptionToken token = manager_.SubscribeOnCoinsChanged([&] { ++raises; });
  manager_.AddCoins(1);
  manager_.UnsubscribeOnCoinsChanged(token);
  // This still changes the balance, but the count stays at the one raise from before the
  // unsubscribe.
  manager_.AddCoins(1);
  EXPECT_EQ(raises, 1);
}

TEST_F(PlayerPreferenceManagerTest, OnFirstLaunchTheFirstDayIsDue) {
  EXPECT_TRUE(manager_.CanClaimDailyReward());
  EXPECT_EQ(States(), (std::vector<std::string>{"CLAIM", "NOT YET", "NOT YET", "NOT YET",
                                                "NOT YET", "NOT YET", "NOT YET"}));
  // With no claim stored, the next time is the smallest date, January 1 of year 1, plus 24 hours.
  EXPECT_EQ(manager_.GetNextDailyRewardTime(), At(1, 1, 2));
}

TEST_F(PlayerPreferenceManagerTest, AClaimPaysStampsAndMovesToTheNextDay) {
  manager_.SetCoins(5);
  // Payment, time stamp and day index change in one claim, but listeners hear of the coins only
  // once.
  EXPECT_EQ(CoinRaises([&] { ClaimAt(kTonight, 100); }), 1);
  EXPECT_EQ(manager_.Coins(), 105);
  EXPECT_TRUE(SavedEquals("DAILY_LAST_CLAIM", std::string("3/5/2026 9:00:00 PM")));
  EXPECT_TRUE(SavedEquals("DAILY_DAY_INDEX", 1));
  EXPECT_EQ(manager_.GetNextDailyRewardTime(), At(2026, 3, 6, 21));
  // The index now points at day 1, so day 0 shows as claimed, and day 1 is not due until 24 hours
  // have passed.
  EXPECT_EQ(States(), (std::vector<std::string>{"CLAIMED", "NOT YET", "NOT YET", "NOT YET",
                                                "NOT YET", "NOT YET", "NOT YET"}));
}

TEST_F(PlayerPreferenceManagerTest, TheNextClaimWaitsAFullTwentyFourHours) {
  ClaimAt(kTonight);
  const std::int32_t coins = manager_.Coins();
  struct Case {
    TimeSpan after;
    bool claimable;
  };
  // The wait is measured from the moment of the claim, not by calendar days, and the limit is
  // inclusive: one second short of 24 hours is too early, exactly 24 hours is enough.
  const Case cases[] = {
      {TimeSpan::FromHours(12), false},
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), false},
      {TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1), false},
      {TimeSpan::FromHours(24), true},
      {TimeSpan::FromDays(5), true},  // a missed day costs nothing
  };
  for (const Case& c : cases) {
    clock_.Set(kTonight + c.after);
    EXPECT_EQ(manager_.CanClaimDailyReward(), c.claimable) << c.after.TotalHours() << " h";
    EXPECT_EQ(manager_.GetDailyRewardState(1), c.claimable ? "CLAIM" : "NOT YET");
  }
  // The loop left the clock five days ahead, so it is set back inside the wait. The claim itself
  // must refuse too, leaving both coins and day index alone.
  clock_.Set(kTonight + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
  EXPECT_FALSE(manager_.ClaimDailyReward(10));
  EXPECT_EQ(manager_.Coins(), coins);
  EXPECT_EQ(manager_.DailyRewardDay(), 1);
}

TEST_F(PlayerPreferenceManagerTest, AClaimWhenTheClockWentBackIsRefused) {
  ClaimAt(kTonight);
  // The time since the last claim is now negative, which counts as less than 24 hours.
  clock_.Set(kTonight - TimeSpan::FromDays(3));
  EXPECT_FALSE(manager_.CanClaimDailyReward());
}

TEST_F(PlayerPreferenceManagerTest, AfterTheSeventhDayTheCalendarStartsAgain) {
  DateTime when = kTonight;
  // Each claim falls exactly when the wait ends. After the loop `when` is 24 hours past the last
  // claim, but the clock still stands at that claim.
  for (int day = 0; day < 7; ++day, when += TimeSpan::FromHours(24)) ClaimAt(when);
  EXPECT_TRUE(SavedEquals("DAILY_DAY_INDEX", 0));
  // The index has wrapped from 6 to 0, so no day lies before it and none shows as claimed. Day 0
  // is still waiting.
  EXPECT_EQ(States(), std::vector<std::string>(7, "NOT YET"));
  clock_.Set(when);
  EXPECT_EQ(manager_.GetDailyRewardState(0), "CLAIM");
  EXPECT_EQ(manager_.GetDailyRewardState(1), "NOT YET");
}

TEST_F(PlayerPreferenceManagerTest, ForceUnlockMakesTheNextDayDueAtOnce) {
  ClaimAt(kTonight);
  clock_.Set(kTonight + TimeSpan::FromHours(1));
  manager_.ForceUnlockNextDailyReward();
  EXPECT_TRUE(manager_.CanClaimDailyReward());
  EXPECT_EQ(manager_.GetDailyRewardState(1), "CLAIM");
  // The last claim is moved to 24 hours before the current time: 22:00 tonight less 24 hours is 23
  // hours before 21:00.
  EXPECT_EQ(manager_.LastDailyRewardClaim(), kTonight - TimeSpan::FromHours(23));
}

TEST_F(PlayerPreferenceManagerTest, ForceClaimSkipsTheWaitAndWraps) {
  // The normal claim on the last day wraps the index to 0, and the forced one five minutes later
  // moves it to 1. A normal claim would be refused that soon.
  manager_.SetDailyRewardDay(6);
  ClaimAt(kTonight);
  clock_.Set(kTonight + TimeSpan::FromMinutes(5));
  const std::int32_t coins = manager_.Coins();
  manager_.ForceClaimNextDailyReward(30);
  EXPECT_EQ(manager_.Coins(), coins + 30);
  EXPECT_EQ(manager_.DailyRewardDay(), 1);
  EXPECT_EQ(manager_.LastDailyRewardClaim(), kTonight + TimeSpan::FromMinutes(5));

  // Here the forced claim itself takes the last day, so its own wrap to 0 is checked.
  manager_.SetDailyRewardDay(6);
  manager_.ForceClaimNextDailyReward(30);
  EXPECT_TRUE(SavedEquals("DAILY_DAY_INDEX", 0));
}

TEST_F(PlayerPreferenceManagerTest, AClaimTimeThatNoLongerReadsCountsAsNeverClaimed) {
  // A day-first text, a word that is no date, and a US-style text with month 13.
  for (const char* text : {"05.03.2026 21:00:00", "yesterday", "13/45/2026 9:00:00 PM"}) {
    prefs_.SetString("DAILY_LAST_CLAIM", text);
    test::LogCapture log;
    EXPECT_EQ(manager_.LastDailyRewardClaim(), DateTime::MinValue()) << text;
    // An unreadable time reads as the smallest date, so the reward is due at once rather than
    // blocked.
    EXPECT_TRUE(manager_.CanClaimDailyReward()) << text;
    const std::string warning =
        std::string("PlayerPreferenceManager: the stored last daily claim \"") + text +
        "\" is not a date-time here; taking it as never claimed";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, warning));
  }
}

TEST_F(PlayerPreferenceManagerTest, AClaimTimeIsReadWithTheCurrentRegionalFormat) {
  ASSERT_TRUE(engine::Culture::SetCurrent("de-DE"));
  manager_.SetLastDailyRewardClaim(kTonight);
  // The results are kept in locals and checked only after en-US is back, because the current
  // culture is set through a static call and other tests expect US text.
  const bool storedGerman = SavedEquals("DAILY_LAST_CLAIM", std::string("05.03.2026 21:00:00"));
  const DateTime read = manager_.LastDailyRewardClaim();
  engine::Culture::SetCurrent("en-US");
  EXPECT_TRUE(storedGerman);
  EXPECT_EQ(read, kTonight);
  // The stored text has not changed, only the culture that reads it, and the claim now counts as
  // never made.
  EXPECT_EQ(manager_.LastDailyRewardClaim(), DateTime::MinValue()) << "en-US reads German text";
}

TEST_F(PlayerPreferenceManagerTest, AStoredDayOutsideTheCalendarReadsAsTheFirst) {
  // Valid days run from 0 to 6, so 7 is the first one too high. Each bad read logs one line.
  for (std::int32_t stored : {7, 42, -1}) {
    prefs_.SetInt("DAILY_DAY_INDEX", stored);
    test::LogCapture log;
    EXPECT_EQ(manager_.DailyRewardDay(), 0) << stored;
    EXPECT_EQ(log.Lines().size(), 1u) << stored;
  }
}

TEST_F(PlayerPreferenceManagerTest, AnUnknownSelectionTypeReadsZeroAndStoresNothingButSaves) {
  // A value outside the named types, reachable only by a cast.
  const auto unknown = static_cast<SelectionType>(5);
  prefs_.SetInt("SELECTED_DRINK", 3);  // not yet saved
  EXPECT_EQ(manager_.GetSelection(unknown), 0);
  manager_.SetSelection(unknown, 7);
  // The pending drink choice reached the store, which shows that the call saved. It is the only
  // entry, so the 7 was written nowhere.
  EXPECT_EQ(saved(), (PrefsEntries{{"SELECTED_DRINK", 3}}));
  EXPECT_EQ(manager_.GetSelection(SelectionType::Drink), 3);
}

TEST_F(PlayerPreferenceManagerTest, ResetAllErasesEveryKeyAndNotifiesNobody) {
  manager_.SetCoins(500);
  manager_.SetMusicVolume(0.2f);
  // Keys that this test never writes through the manager, put in to show that the reset clears the
  // whole store and not just a list of the manager's own keys.
  for (const char* key : {"SPIN_COUNT", "PizzaUnlocked_1", "GAME_SESSION_COUNT", "AdsWatched"}) {
    prefs_.SetInt(key, 3);
  }
  prefs_.SetString("RemoveAdsEndTime", "3/5/2026 9:00:00 PM");
  // Without this save the keys would be only pending, and the later check on the store would prove
  // less.
  prefs_.Save();

  int raises = 0;
  // Subscribed after the setup writes, so only a notification from the reset could be counted.
  manager_.SubscribeOnCoinsChanged([&] { ++raises; });
  manager_.SubscribeOnMusicVolumeChanged([&] { ++raises; });
  manager_.ResetAll();
  EXPECT_TRUE(saved().empty());
  // Both the saved entries and the working copy must be empty, or a later save could bring old
  // values back.
  EXPECT_TRUE(prefs_.Entries().empty());
  EXPECT_EQ(raises, 0);
  EXPECT_EQ(manager_.Coins(), 0);
  EXPECT_EQ(manager_.MusicVolume(), 1.f);
}

}  // namespace
}  // namespace game

/*
 * Checks the two ways ads go away: a bought period with a stored end, and a reward flag without
 * one. The tests move a fake clock instead of waiting and ask AreAdsRemoved again after each move,
 * since the answer follows the clock with no other call. The order of purchase and MAX start-up
 * matters as well, because the formats are set up as MAX comes up.
 */
#include "ads/AdsTestWorld.h"
#include "engine/calendar/DateTimeText.h"
#include "engine/text/Culture.h"

namespace game::test {
namespace {

class AdRemovalTest : public AdsTestWorld {};

TEST_F(AdRemovalTest, NoStoredEndMeansNoAdFreePeriod) {
  AdsManager& manager = Start();
  EXPECT_FALSE(manager.AreAdsRemoved());
}

// The period runs on universal time from the moment of the purchase; a second purchase
// restarts it rather than adding to it.
TEST_F(AdRemovalTest, ABoughtPeriodEndsThirtyMinutesAfterTheLastPurchase) {
  AdsManager& manager = Start();
  manager.BuyRemoveAds();
  EXPECT_TRUE(manager.AreAdsRemoved());
  EXPECT_TRUE(log.Contains("Ads removed until: " + prefs.GetString(AdsManager::RemoveAdsEndTimeKey)));
  EXPECT_FALSE(prefs.HasUnsavedChanges()) << "the end is flushed at once";

  // The steps tell a restart from an extension: minute 39 lies past the first end at 30, and
  // minute 40 is the second end, while two added periods would last until 60.
  clock().Advance(engine::TimeSpan::FromMinutes(10));
  manager.BuyRemoveAds();
  clock().Advance(engine::TimeSpan::FromMinutes(29));
  EXPECT_TRUE(manager.AreAdsRemoved()) << "39 minutes after the first purchase, 29 after the second";
  // Lands exactly 30 minutes after the second purchase, so the end itself no longer counts as
  // ad-free.
  clock().Advance(engine::TimeSpan::FromMinutes(1));
  EXPECT_FALSE(manager.AreAdsRemoved()) << "the period ends by itself, with no call";
}

TEST_F(AdRemovalTest, TheStoredEndIsTheUniversalTimeInTheRegionalGeneralForm) {
  // Sets local time two hours apart from universal time; with no offset, an end stored in local
  // time would pass too.
  clock().SetUtcOffset(engine::TimeSpan::FromHours(2));
  AdsManager& manager = Start();
  manager.BuyRemoveAds();
  // The clock has not been moved since the purchase, so the same end can be worked out here.
  const engine::DateTime end = clock().UtcNow() + engine::TimeSpan::FromMinutes(30);
  EXPECT_EQ(prefs.GetString(AdsManager::RemoveAdsEndTimeKey), engine::FormatGeneral(end));
}

TEST_F(AdRemovalTest, AnEndThatNoLongerReadsAsADateTimeMeansNoPeriodWithOneWarning) {
  prefs.SetString(AdsManager::RemoveAdsEndTimeKey, "30.12.2026 21:30:00");  // written under other settings
  AdsManager& manager = Start();
  // Asked three times, because a warning repeated at each call shows only from the second call on.
  for (int call = 0; call < 3; ++call) EXPECT_FALSE(manager.AreAdsRemoved());
  int warnings = 0;
  for (const engine::LogLine& line : log.Lines()) warnings += line.level == engine::LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
}

TEST_F(AdRemovalTest, TheRewardRemovesAdsForGoodAndHidesEveryBannerAtOnce) {
  AdsManager& manager = Start();
  max.Initialized();
  manager.OnMaxBannerAdLoadedEvent("banner-unit", {});
  manager.ShowTopBannerWithMediation();
  // Stops the test if the banner never showed, as the checks for hidden views would then prove
  // nothing.
  ASSERT_TRUE(adMob.views.at(0)->visible);

  manager.RemoveADs();
  EXPECT_EQ(prefs.GetInt(AdsManager::RemoveAdsKey), 1);
  EXPECT_TRUE(prefs.HasUnsavedChanges()) << "the flag waits for the next save";
  EXPECT_FALSE(adMob.views.at(0)->visible);
  EXPECT_FALSE(adMob.views.at(1)->visible);
  EXPECT_EQ(max.calls.back(), "HideBanner banner-unit");
  EXPECT_TRUE(manager.AreAdsRemoved());
  clock().Advance(engine::TimeSpan::FromDays(400));
  EXPECT_TRUE(manager.AreAdsRemoved());
}

// Formats skipped because ads were removed when MAX came up stay off for the run, even
// once the period is over; rewarded ads are set up whatever.
TEST_F(AdRemovalTest, AdsRemovedWhenMaxComesUpLeaveOnlyRewardedAdsForTheRun) {
  AdsManager& manager = Start();
  manager.BuyRemoveAds();
  // Drops what was recorded before MAX came up, so the exact list below holds only what
  // Initialized causes.
  max.calls.clear();
  max.Initialized();
  EXPECT_EQ(max.calls, std::vector<std::string>{"LoadRewardedAd reward-unit"});
  clock().Advance(engine::TimeSpan::FromHours(1));
  // Ads are allowed again from here, so the event below goes unheard for lack of a subscriber and
  // not because of the period.
  ASSERT_FALSE(manager.AreAdsRemoved());
  max.Banner.OnAdLoadedEvent.Raise("banner-unit", {});
  EXPECT_FALSE(manager.MaxBannerADLoaded) << "nobody listens to the MAX banner this run";
}

}  // namespace
}  // namespace game::test

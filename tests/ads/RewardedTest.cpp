/*
 * Follows a rewarded ad from the request to the payment of the caller's callback. The manager
 * tries MAX first and then AdMob, keeps the callback pending, and pays it when the network reports
 * the reward as earned, not when the ad closes. The tests play the network by raising the fake's
 * events in different orders, which is why earning and closing are separate steps. They also cover
 * the exceptions: the interstitial fallback and the rewarded interstitial pay without an earned
 * event.
 */
#include "ads/AdsTestWorld.h"

namespace game::test {
namespace {

class RewardedTest : public AdsTestWorld {
 protected:
  // Six seconds take the manager past the start-up lock-out and the interstitial cooldown. The
  // recorded calls are then cleared, so that the counts in the tests leave out the loads made at
  // start-up.
  AdsManager& StartWithMax() {
    AdsManager& manager = Start();
    max.Initialized();
    Seconds(6);
    max.calls.clear();
    return manager;
  }
  void Reward() { max.Rewarded.OnAdReceivedRewardEvent.Raise("reward-unit", {"coins", 1}, {}); }
  void Hide() { max.Rewarded.OnAdHiddenEvent.Raise("reward-unit", {}); }
};

// The reward comes only with the network's earned event: a close before it pays nothing,
// a second report pays nothing more.
TEST_F(RewardedTest, AMaxRewardIsPaidOnceAndOnlyOnTheEarnedEvent) {
  AdsManager& manager = StartWithMax();
  max.rewardedReady = true;
  int rewards = 0;
  manager.ShowRewardedWithMediation([&] { ++rewards; });
  // One request leaves two matching calls on the fake, so 2 is the count for a single show.
  EXPECT_EQ(max.Count("ShowRewardedAd"), 2);
  Hide();
  EXPECT_EQ(rewards, 0) << "closed early";
  EXPECT_EQ(max.Count("LoadRewardedAd"), 1) << "the close loads the next one";

  manager.ShowRewardedWithMediation([&] { ++rewards; });
  Reward();
  // The first report used up the pending callback, so this one finds nothing to pay.
  Reward();
  Hide();
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedTest, ANewShowReplacesTheRewardOfAnAdClosedEarly) {
  AdsManager& manager = StartWithMax();
  max.rewardedReady = true;
  int first = 0;
  int second = 0;
  manager.ShowRewardedWithMediation([&] { ++first; });
  Hide();
  manager.ShowRewardedWithMediation([&] { ++second; });
  Reward();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// Ads removed or all ads closed by the remote switch: rewarded ads still show and pay.
TEST_F(RewardedTest, RewardedAdsAreNotGatedByTheSwitchesOrTheAdFreePeriod) {
  AdsManager& manager = StartWithMax();
  // Both switches are set before the show, so either of them would stop the ad if rewarded ads
  // were subject to it.
  manager.BuyRemoveAds();
  remote->SetValue("closeAllAds", true);
  max.rewardedReady = true;
  int rewards = 0;
  manager.ShowRewardedWithMediation([&] { ++rewards; });
  Reward();
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedTest, WithNoAdAnywhereNothingShowsNothingPaysNothingLoadsButTheLockIsArmed) {
  AdsManager& manager = StartWithMax();
  // Start-up may already have asked for AdMob ads, so the count is compared with this starting
  // figure and not with zero.
  const std::size_t adMobLoads = adMob.rewardedLoads.size();
  int rewards = 0;
  manager.ShowRewardedWithMediation([&] { ++rewards; });
  Reward();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(max.calls, std::vector<std::string>{});
  EXPECT_EQ(adMob.rewardedLoads.size(), adMobLoads);
  // The lock against app-open ads is armed by the request itself, even though no ad came up.
  EXPECT_FALSE(manager.AppOpenUnlocked());
}

TEST_F(RewardedTest, TheAdMobAdServesWhenMaxHasNoneAndPaysOnlyWhenEarned) {
  AdsManager& manager = Start();
  manager.UsePreLoadRewarded = true;
  manager.RequestAdMobRewarded();
  std::shared_ptr<FakeRewarded> ad = adMob.FillRewarded();
  ASSERT_TRUE(ad);
  int rewards = 0;
  manager.ShowRewardedWithMediation([&] { ++rewards; });
  ASSERT_EQ(ad->shows, 1);
  ad->EarnReward();
  ad->EarnReward();
  EXPECT_EQ(rewards, 1) << "a reward reported twice pays once";
  ad->Close();
  EXPECT_FALSE(manager.admobRewardedAd);
  EXPECT_TRUE(log.Contains("AdMob Rewarded Closed -> Reloading..."));
  // Filling the ad took its request off the list, so the one entry here is the request made on
  // closing.
  EXPECT_EQ(adMob.rewardedLoads.size(), 1u) << "preloading asks for the next one";
}

// A reward reported after the close is still the network's earned report: it pays, once.
TEST_F(RewardedTest, AClosedAdMobAdIsNotReloadedWithoutPreloadingAndALateRewardPaysOnce) {
  AdsManager& manager = Start();
  manager.RequestAdMobRewarded();
  std::shared_ptr<FakeRewarded> ad = adMob.FillRewarded();
  int rewards = 0;
  manager.ShowRewardedWithMediation([&] { ++rewards; });
  ad->Close();
  // The local shared pointer keeps the fake ad alive after the close, so it can still report its
  // reward.
  ad->EarnReward();
  ad->EarnReward();
  EXPECT_TRUE(adMob.rewardedLoads.empty());
  EXPECT_EQ(rewards, 1);
}

// With the fallback flag, no rewarded ad means an interstitial instead, and the reward
// left pending by an earlier MAX ad is paid; the flag acts once.
TEST_F(RewardedTest, TheFallbackShowsAnInterstitialAndPaysTheEarlierPendingReward) {
  AdsManager& manager = StartWithMax();
  max.rewardedReady = true;
  int earlier = 0;
  int now = 0;
  manager.ShowRewardedWithMediation([&] { ++earlier; });
  // Closing without a reward leaves the first callback pending; that is the one the fallback pays
  // below.
  Hide();
  max.rewardedReady = false;
  max.interstitialReady = true;
  // Lets the interstitial cooldown pass, since the fallback is an interstitial.
  Seconds(6);
  manager.CanShowInterstitialAfterRewardedFallBack = true;
  manager.ShowRewardedWithMediation([&] { ++now; });
  EXPECT_EQ(earlier, 1);
  EXPECT_EQ(now, 0);
  EXPECT_EQ(max.Count("ShowInterstitial"), 2);
  EXPECT_FALSE(manager.CanShowInterstitialAfterRewardedFallBack);
  Reward();
  EXPECT_EQ(earlier, 1) << "nothing is pending any more";
}

TEST_F(RewardedTest, ACallerWithoutACallbackStillGetsTheAd) {
  AdsManager& manager = StartWithMax();
  max.rewardedReady = true;
  manager.ShowRewardedWithMediation(nullptr);
  // The reward is raised as well as the ad shown, because the paying step must also cope with
  // having no callback.
  Reward();
  EXPECT_EQ(max.Count("ShowRewardedAd"), 2);
}

TEST_F(RewardedTest, TheRewardedInterstitialPaysAtOnceForNoAdIsEverLoaded) {
  AdsManager& manager = StartWithMax();
  int rewards = 0;
  manager.ShowAdMobRewardedInterstitial([&] { ++rewards; });
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(manager.AppOpenUnlocked());
}

TEST_F(RewardedTest, MaxRewardedLoadFailuresBackOffOnGameTime) {
  AdsManager& manager = StartWithMax();
  // The three failures come in the same instant, and each schedules its own retry; a later one
  // does not replace the earlier ones.
  for (int failure = 0; failure < 3; ++failure) max.Rewarded.OnAdLoadFailedEvent.Raise("reward-unit", {204, "No fill"});
  EXPECT_EQ(manager.Reward_retryAttempt, 3);
  max.calls.clear();
  world.time().SetTimeScale(0);
  Seconds(100);
  EXPECT_EQ(max.Count("LoadRewardedAd"), 0) << "paused game time holds the retries";
  world.time().SetTimeScale(1);
  // The longest of the three waits ends within 8.1 seconds of game time, so all three loads have
  // been made by then. The hundred paused seconds counted for nothing.
  Seconds(8.1);
  EXPECT_EQ(max.Count("LoadRewardedAd"), 3);
}

// A reward that arrives after the manager is gone finds nothing to pay and breaks nothing.
TEST_F(RewardedTest, ARewardAfterTheManagerIsGoneIsDropped) {
  AdsManager& manager = StartWithMax();
  max.rewardedReady = true;
  int rewards = 0;
  manager.ShowRewardedWithMediation([&] { ++rewards; });
  world.Destroy(manager.gameObject());
  // Destruction takes effect with the frame, so the event below is raised when the manager no
  // longer exists.
  Frames(1);
  Reward();
  EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace game::test

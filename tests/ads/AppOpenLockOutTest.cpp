#include <functional>
#include <string>
#include <vector>

#include "ads/AdsTestWorld.h"

namespace game::test {
namespace {

class AppOpenLockOutTest : public AdsTestWorld {
 protected:
  // The player leaves the game and comes back.
  void LeaveAndReturn() {
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
  }
};

// Every call that arms the lock-out keeps app-open ads off for 5 s of unscaled time, so a
// resume in that window shows none and one after it shows the ad.
TEST_F(AppOpenLockOutTest, EveryArmingCallKeepsResumeTimeAppOpenAdsAwayForFiveSeconds) {
  struct Case {
    std::string name;
    std::function<void(AdsTestWorld&, AdsManager&)> arm;
  };
  const std::vector<Case> cases = {
      {"interstitial request", [](AdsTestWorld&, AdsManager& ads) { ads.ShowInterstitialWithMediation(); }},
      {"AdMob interstitial", [](AdsTestWorld&, AdsManager& ads) { ads.ShowAdMobInterstitial(); }},
      {"rewarded request", [](AdsTestWorld&, AdsManager& ads) { ads.ShowRewardedWithMediation(nullptr); }},
      {"rewarded interstitial", [](AdsTestWorld&, AdsManager& ads) { ads.ShowAdMobRewardedInterstitial(nullptr); }},
      {"AdMob app-open load", [](AdsTestWorld& run, AdsManager&) { run.adMob.FillAppOpen(); }},
      {"MAX app-open shown", [](AdsTestWorld&, AdsManager& ads) { ads.OnAppOpenCall(); }},
      {"MAX app-open closed", [](AdsTestWorld&, AdsManager& ads) { ads.OnAppOpenAdClosed("appopen-unit", {}); }},
      {"stop at in-app", [](AdsTestWorld&, AdsManager& ads) { ads.StopShowingAppOpenAtInApp(); }},
      {"forced stop", [](AdsTestWorld&, AdsManager& ads) { ads.ForceStopAppOpen(); }},
  };
  AdsManager& manager = Start();
  max.Initialized();
  manager.ShowAdMobAppOpenAtStart();  // sets up the MAX app-open ad, which is ready from now on
  Seconds(6);
  max.appOpenReady = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seconds(2);  // clear of the cooldown and of any earlier lock
    ASSERT_TRUE(manager.AppOpenUnlocked());
    c.arm(*this, manager);
    EXPECT_EQ(manager.AppOpenCalls, 1);
    Seconds(4.9);
    max.calls.clear();
    LeaveAndReturn();
    EXPECT_EQ(max.Count("ShowAppOpenAd"), 0) << "locked out";
    Seconds(0.2);
    ASSERT_TRUE(manager.AppOpenUnlocked());
    LeaveAndReturn();
    EXPECT_EQ(max.Count("ShowAppOpenAd"), 1) << "the lock is over";
    Seconds(5.1);  // the show armed the lock again
  }
}

TEST_F(AppOpenLockOutTest, ArmingTwiceWithinTheLockKeepsOneTimerFromTheFirstCall) {
  AdsManager& manager = Start();
  Seconds(6);
  manager.CanShowAppOpenAfterDelay();
  Seconds(3);
  manager.CanShowAppOpenAfterDelay();
  EXPECT_EQ(manager.AppOpenCalls, 1);
  Seconds(2.1);
  EXPECT_TRUE(manager.AppOpenUnlocked()) << "5 s after the first call";
  EXPECT_EQ(manager.AppOpenCalls, 0);
}

TEST_F(AppOpenLockOutTest, TheLockRunsOutWhileTheGameIsPaused) {
  AdsManager& manager = Start();
  Seconds(6);
  world.time().SetTimeScale(0);
  manager.CanShowAppOpenAfterDelay();
  Seconds(5.1);
  EXPECT_TRUE(manager.AppOpenUnlocked());
}

// Set by hand, the switch holds until set back: no timer ends it, and arming does nothing.
TEST_F(AppOpenLockOutTest, SwitchedOffByHandAppOpenAdsStayOffUntilSwitchedOn) {
  AdsManager& manager = Start();
  max.Initialized();
  manager.ShowAdMobAppOpenAtStart();
  Seconds(6);
  max.appOpenReady = true;
  manager.CanShowAppOpenManually(false);
  manager.CanShowAppOpenAfterDelay();
  EXPECT_EQ(manager.AppOpenCalls, 0);
  Seconds(30);
  max.calls.clear();
  LeaveAndReturn();
  EXPECT_EQ(max.Count("ShowAppOpenAd"), 0);
  manager.CanShowAppOpenManually(true);
  LeaveAndReturn();
  EXPECT_EQ(max.Count("ShowAppOpenAd"), 1);
}

TEST_F(AppOpenLockOutTest, OnlyAReturnAfterAPauseShowsTheAd) {
  AdsManager& manager = Start();
  max.Initialized();
  manager.ShowAdMobAppOpenAtStart();
  Seconds(6);
  max.appOpenReady = true;
  max.calls.clear();
  world.SendApplicationPause(false);
  EXPECT_EQ(max.Count("ShowAppOpenAd"), 0) << "a resume with no pause before it is the start-up's notice";
  world.SendApplicationPause(true);
  EXPECT_EQ(max.Count("ShowAppOpenAd"), 0);
  world.SendApplicationPause(false);
  EXPECT_EQ(max.Count("ShowAppOpenAd"), 1);
}

// A full-screen ad pauses the game while it is up; its close resumes it before the network
// tells of the close. However long the ad ran, that resume is the ad's own.
TEST_F(AppOpenLockOutTest, TheResumeAtTheEndOfALongAdIsNotAReturnToTheGame) {
  AdsManager& manager = Start();
  max.Initialized();
  manager.ShowAdMobAppOpenAtStart();
  Seconds(6);
  max.appOpenReady = true;
  max.rewardedReady = true;
  manager.ShowRewardedWithMediation(nullptr);
  world.SendApplicationPause(true);
  max.Rewarded.OnAdDisplayedEvent.Raise("reward-unit", {});
  Seconds(30);
  max.calls.clear();
  world.SendApplicationPause(false);
  max.Rewarded.OnAdHiddenEvent.Raise("reward-unit", {});
  EXPECT_EQ(max.Count("ShowAppOpenAd"), 0);
  LeaveAndReturn();
  EXPECT_EQ(max.Count("ShowAppOpenAd"), 1) << "a later return is the player's";
}

}  // namespace
}  // namespace game::test

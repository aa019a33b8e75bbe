#include <cmath>
#include <string>
#include <vector>

#include "ads/AdsTestWorld.h"
#include "engine/core/ObjectBuilder.h"
#include "shell/SessionTracker.h"

namespace game::test {
namespace {

class InterstitialTest : public AdsTestWorld {
 protected:
  // MAX up with an interstitial ready, the start-up's lock-out and cooldown run out.
  AdsManager& StartReady() {
    AdsManager& manager = Start();
    max.Initialized();
    max.interstitialReady = true;
    Seconds(6);
    max.calls.clear();
    return manager;
  }
  int MaxShows() const { return max.Count("ShowInterstitial") / 2; }
  // The launch count as the session tracker keeps it.
  void Launch(int number) {
    prefs.SetInt(SessionTracker::ENTRY_COUNT_KEY, number - 1);
    engine::ObjectBuilder(world, "SessionTracker").Add<SessionTracker>().Finish();
  }
};

TEST_F(InterstitialTest, ACallInTheFirstSecondOfGameTimeIsRefusedByTheCooldown) {
  AdsManager& manager = Start();
  max.Initialized();
  max.interstitialReady = true;
  Seconds(0.5);
  manager.ShowInterstitialWithMediation();
  EXPECT_TRUE(log.Contains("Interstitial Cooldown Active"));
  EXPECT_EQ(max.Count("ShowInterstitial"), 0);
}

// Game time stands still at time scale 0, so a second call during a pause stays refused
// until play resumes and a second of play has passed.
TEST_F(InterstitialTest, DuringAPauseASecondCallIsRefusedUntilASecondOfPlayHasPassed) {
  AdsManager& manager = StartReady();
  manager.ShowInterstitialWithMediation();
  ASSERT_EQ(MaxShows(), 1);
  world.time().SetTimeScale(0);
  Seconds(10);
  manager.ShowInterstitialWithMediation();
  EXPECT_EQ(MaxShows(), 1);
  world.time().SetTimeScale(1);
  Seconds(0.5);
  manager.ShowInterstitialWithMediation();
  EXPECT_EQ(MaxShows(), 1);
  Seconds(0.6);
  manager.ShowInterstitialWithMediation();
  EXPECT_EQ(MaxShows(), 2);
}

TEST_F(InterstitialTest, ARefusedCallDoesNotMoveTheCooldown) {
  AdsManager& manager = StartReady();
  remote->SetValue("closeAllAds", true);
  manager.ShowInterstitialWithMediation();
  EXPECT_EQ(manager.lastInterstitialTime, 0);
  EXPECT_TRUE(manager.AppOpenUnlocked());
}

// The MAX show is asked twice, the second time with the placement label.
TEST_F(InterstitialTest, AMaxShowIsTwoRequestsTheSecondWithThePlacementLabel) {
  AdsManager& manager = StartReady();
  manager.ShowInterstitialWithMediation();
  const std::vector<std::string> shows = {"ShowInterstitial inter-unit",
                                          "ShowInterstitial inter-unit [" + std::string(AdsManager::kMaxPlacement) + "]"};
  EXPECT_EQ(std::vector<std::string>(max.calls.begin(), max.calls.begin() + 2), shows);
}

TEST_F(InterstitialTest, AnOrganicUserIsSparedThePacedInterstitialButNotTheConsecutiveOne) {
  AdsManager& manager = StartReady();
  manager.IsOrganicUser = true;
  remote->SetValue("closeInterstitial_ForOrganicUser", true);
  manager.ShowInterstitialWithMediation();
  EXPECT_EQ(MaxShows(), 0);
  manager.ShowOnlyMaxInterstitial();
  EXPECT_EQ(MaxShows(), 1);

  remote->SetValue("closeInterstitial_ForOrganicUser", false);
  manager.ShowInterstitialWithMediation();
  EXPECT_EQ(MaxShows(), 2) << "the switch off, the organic user sees them";
}

// N comes from the launch number; the app-open ad follows every N-th MAX interstitial a
// second later (every one with N = 0), and AdMob fallbacks neither count nor trigger it.
TEST_F(InterstitialTest, TheAppOpenAdFollowsEveryNthMaxInterstitial) {
  struct Case {
    int launch;
    int n;
    std::vector<int> followed;  // which of six interstitials get an app-open ad
  };
  for (const Case& c : {Case{1, 0, {1, 2, 3, 4, 5, 6}}, Case{2, 2, {2, 4, 6}}, Case{3, 3, {3, 6}}}) {
    SCOPED_TRACE("N = " + std::to_string(c.n));
    Services::ResetForTests();
    Services::Install(preferences);
    Services::Install(outside);
    remote = engine::ObjectBuilder(world, "FirebaseData").Add<FirebaseData>().Finish().GetComponent<FirebaseData>();
    remote->SetValue("Appopen_after_Interstitial_S" + std::to_string(c.launch), c.n);
    Launch(c.launch);
    AdsManager& manager = StartReady();
    EXPECT_EQ(manager.CheckRemoteCofig(), c.n);
    std::vector<int> followed;
    for (int shown = 1; shown <= 6; ++shown) {
      const int requestsBefore = int(adMob.appOpenLoads.size());
      manager.ShowInterstitialWithMediation();
      Seconds(1.05);
      if (int(adMob.appOpenLoads.size()) > requestsBefore) followed.push_back(shown);
      Seconds(0.1);
    }
    EXPECT_EQ(followed, c.followed);
    max.interstitialReady = false;
    const int requestsBefore = int(adMob.appOpenLoads.size());
    manager.ShowInterstitialWithMediation();  // the AdMob fallback
    Seconds(1.2);
    EXPECT_EQ(manager.appopenInterval, 6);
    EXPECT_EQ(int(adMob.appOpenLoads.size()), requestsBefore);
    world.Destroy(manager.gameObject());
    world.Destroy(remote->gameObject());
    Frames(1);
  }
}

TEST_F(InterstitialTest, WithoutARemoteStoreNIsThree) {
  world.Destroy(remote->gameObject());
  Frames(1);
  AdsManager& manager = Start();
  EXPECT_EQ(manager.CheckRemoteCofig(), 3);
}

TEST_F(InterstitialTest, TheRemoteSwitchKeepsTheAppOpenAdAwayAfterInterstitials) {
  AdsManager& manager = StartReady();
  remote->SetValue("Close_Appopen_after_Interstitial", true);
  const std::size_t requestsBefore = adMob.appOpenLoads.size();
  manager.ShowInterstitialWithMediation();
  Seconds(2);
  EXPECT_EQ(adMob.appOpenLoads.size(), requestsBefore);
  EXPECT_EQ(manager.appopenInterval, 0);
}

// With MAX not ready AdMob serves; with neither, both are asked for one and the cooldown
// and lock-out are set all the same.
TEST_F(InterstitialTest, WithoutAMaxInterstitialTheAdMobOneIsShownOrRequested) {
  AdsManager& manager = StartReady();
  max.interstitialReady = false;
  std::shared_ptr<FakeInterstitial> ad = adMob.FillInterstitial();
  ASSERT_TRUE(ad);
  manager.ShowInterstitialWithMediation();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_EQ(max.Count("LoadInterstitial"), 1);
  EXPECT_TRUE(log.Contains("AdMob Interstitial Shown."));

  ad->Close();
  EXPECT_TRUE(log.Contains("AdMob Interstitial Closed -> Reloading..."));
  EXPECT_FALSE(manager.admobInterstitial);
  ASSERT_EQ(adMob.interstitialLoads.size(), 1u) << "the close asks for the next one";

  Seconds(1.1);
  manager.ShowInterstitialWithMediation();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_TRUE(log.Contains("AdMob Interstitial not ready! Requesting new one..."));
  EXPECT_EQ(adMob.interstitialLoads.size(), 2u);
  EXPECT_EQ(max.Count("LoadInterstitial"), 2);
  EXPECT_NEAR(manager.lastInterstitialTime, world.time().time(), 1e-6);
  EXPECT_FALSE(manager.AppOpenUnlocked());
}

TEST_F(InterstitialTest, AnAdMobLoadErrorIsLoggedAndNotRetriedUntilTheNextShow) {
  Start();
  FakeAdMob::Fail(adMob.interstitialLoads, 3, "No fill.");
  EXPECT_TRUE(log.Contains("AdMob Interstitial Failed to Load: No fill."));
  Seconds(100);
  EXPECT_TRUE(adMob.interstitialLoads.empty());
}

// Each failed MAX load waits 2 to the power of the failures in a row, at most 64 s of game
// time, before the next load; a success starts the count again.
TEST_F(InterstitialTest, MaxLoadFailuresRetryAfterTwoFourEightSixteenThirtyTwoThenSixtyFourSeconds) {
  AdsManager& manager = Start();
  max.Initialized();
  world.time().SetTimeScale(2);
  Frames(1);
  std::vector<double> waits;
  for (int failure = 0; failure < 7; ++failure) {
    max.calls.clear();
    max.Interstitial.OnAdLoadFailedEvent.Raise("inter-unit", {204, "No fill"});
    const double failedAt = world.time().timeExact();
    while (max.Count("LoadInterstitial") == 0) Frames(1);
    waits.push_back(std::round(world.time().timeExact() - failedAt));
  }
  EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
  max.Interstitial.OnAdLoadedEvent.Raise("inter-unit", {});
  EXPECT_EQ(manager.retryAttempt, 0);
}

TEST_F(InterstitialTest, AFailedDisplayOrACloseLoadsTheNextOneAtOnce) {
  Start();
  max.Initialized();
  max.calls.clear();
  max.Interstitial.OnAdDisplayFailedEvent.Raise("inter-unit", {-23, "already showing"}, {});
  max.Interstitial.OnAdHiddenEvent.Raise("inter-unit", {});
  EXPECT_EQ(max.Count("LoadInterstitial"), 2);
}

TEST_F(InterstitialTest, TheLoadingScreenEntriesDoNothingWhileAdsAreOff) {
  AdsManager& manager = StartReady();
  manager.BuyRemoveAds();
  manager.ShowInterstitialWithLoading();
  manager.ShowAdmobInterstitialWithLoading();
  manager.ShowAdmobInterstitialWithLoading(false);
  EXPECT_FALSE(manager.AdYetToDisplayed);
}

}  // namespace
}  // namespace game::test

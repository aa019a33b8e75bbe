#include <string>
#include <vector>

#include "ads/AdsTestWorld.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

class LoadingScreenTest : public AdsTestWorld {
 protected:
  AdsManager& StartWithPanels() {
    panel = &world.CreateGameObject("LoadingAdPanel");
    panel->SetActive(false);
    status = &world.CreateGameObject("AdStatus").AddComponent<engine::Text>();
    AdsManager& manager = Start();
    manager.LoadingAdPanel = panel;
    manager.AdStatusText = status;
    Seconds(6);  // clear of the start-up's lock-out and the interstitial cooldown
    return manager;
  }

  engine::GameObject* panel = nullptr;
  engine::Text* status = nullptr;
};

// The game stands still from the start of the loading screen until a second after its ad
// call, and then gets back the time scale it had.
TEST_F(LoadingScreenTest, TheGameIsPausedUntilASecondAfterTheAdCallThenItsTimeScaleReturns) {
  AdsManager& manager = StartWithPanels();
  world.time().SetTimeScale(0.5f);
  Frames(1);
  manager.ShowInterstitialWithLoading();
  Frames(1);
  EXPECT_EQ(world.time().timeScale(), 0);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(status->text, "Loading AD");

  Seconds(2.45);
  EXPECT_TRUE(manager.AdYetToDisplayed);
  Seconds(0.1);
  EXPECT_FALSE(manager.AdYetToDisplayed);
  EXPECT_EQ(status->text, "Back To Game");
  EXPECT_TRUE(log.Contains("AdMob Interstitial not ready! Requesting new one...")) << "the ad was asked for";
  EXPECT_EQ(world.time().timeScale(), 0);

  Seconds(1.05);
  EXPECT_EQ(world.time().timeScale(), 0.5f);
  EXPECT_FALSE(panel->activeSelf());
}

// A second loading screen while one waits would save the paused scale 0 as the one to give
// back; it is ignored, and the first one's ad is the one shown.
TEST_F(LoadingScreenTest, ASecondLoadingScreenWhileOneWaitsIsIgnored) {
  AdsManager& manager = StartWithPanels();
  int rewards = 0;
  max.rewardedReady = true;
  max.Initialized();
  manager.ShowRewardedWithLoading([&] { ++rewards; }, false);
  Seconds(1);
  manager.ShowInterstitialWithLoading();
  manager.LoadingScreenBeforeAd(0.5f);
  EXPECT_EQ(manager.AdTypeToCall, AdsManager::ADType::Rewarded);
  Seconds(2.1);
  EXPECT_EQ(max.Count("ShowRewardedAd"), 2);
  EXPECT_EQ(max.Count("ShowInterstitial"), 0);
  max.Rewarded.OnAdReceivedRewardEvent.Raise("reward-unit", {}, {});
  EXPECT_EQ(rewards, 1);
  Seconds(1.1);
  EXPECT_EQ(world.time().timeScale(), 1);
}

TEST_F(LoadingScreenTest, APerformWithNoLoadingScreenWaitingShowsNothing) {
  AdsManager& manager = StartWithPanels();
  max.interstitialReady = true;
  manager.PerformAdCallAfterDelay();
  EXPECT_EQ(max.Count("ShowInterstitial"), 0);
  EXPECT_TRUE(manager.AppOpenUnlocked());
}

// The kinds the loading screen does not act on still close it, move the banners back and
// arm the lock-out.
TEST_F(LoadingScreenTest, KindsWithNoAdStillCloseTheScreenMoveTheBannersAndArmTheLock) {
  for (AdsManager::ADType type : {AdsManager::ADType::AdmobInterstitial2, AdsManager::ADType::AdmobInterstitial3,
                                  AdsManager::ADType::AdmobRewarded}) {
    SCOPED_TRACE(int(type));
    AdsManager& manager = StartWithPanels();
    manager.LoadingScreenBeforeAd(1);
    manager.AdTypeToCall = type;
    EXPECT_TRUE(manager.ShowingMediumRectNow) << "the loading screen shows the medium rectangle";
    Seconds(1.05);
    EXPECT_FALSE(manager.ShowingMediumRectNow) << "and gives the top banners back";
    EXPECT_EQ(manager.AppOpenCalls, 1);
    Seconds(1.05);
    EXPECT_FALSE(panel->activeSelf());
    world.Destroy(manager.gameObject());
    Frames(1);
  }
}

TEST_F(LoadingScreenTest, TheGivenTimeScaleIsTheOneRestoredAfterARewardedLoadingScreen) {
  AdsManager& manager = StartWithPanels();
  manager.ShowRewardedWithLoading(nullptr, false, 0.3f);
  Seconds(10 + 1.1);
  EXPECT_EQ(world.time().timeScale(), 0.3f);
}

// Without preloading, the AdMob ad that arrives while the screen waits is shown a second
// later, and the screen's own timer then finds nothing waiting.
TEST_F(LoadingScreenTest, AnAdMobRewardedAdArrivingWhileTheScreenWaitsIsShownASecondLater) {
  AdsManager& manager = StartWithPanels();
  int rewards = 0;
  manager.ShowRewardedADMobWithLoading([&] { ++rewards; });
  Seconds(2);
  std::shared_ptr<FakeRewarded> ad = adMob.FillRewarded();
  ASSERT_TRUE(ad);
  Seconds(0.95);
  EXPECT_EQ(ad->shows, 0);
  Seconds(0.1);
  EXPECT_EQ(ad->shows, 1);
  ad->EarnReward();
  EXPECT_EQ(rewards, 1);
  ad->Close();
  Seconds(8);
  EXPECT_EQ(ad->shows, 1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(LoadingScreenTest, HidingTheNoInternetPanelSetsFullSpeedEvenAfterAPause) {
  AdsManager& manager = StartWithPanels();
  engine::GameObject& noInternet = world.CreateGameObject("NoInternetPanel");
  manager.NoInternetPanel = &noInternet;
  world.time().SetTimeScale(0);
  manager.ShowNoInternetPanel();
  EXPECT_TRUE(noInternet.activeSelf());
  manager.HideNoInternetPanel();
  Frames(1);
  EXPECT_FALSE(noInternet.activeSelf());
  EXPECT_EQ(world.time().timeScale(), 1);
}

// This build has no Android activity: the failure is caught and logged, and the panel goes.
TEST_F(LoadingScreenTest, OpeningTheWifiSettingsFailsOnADesktopAndIsLogged) {
  AdsManager& manager = StartWithPanels();
  engine::GameObject& noInternet = world.CreateGameObject("NoInternetPanel");
  manager.NoInternetPanel = &noInternet;
  manager.OpenWiFiSettings();
  bool logged = false;
  for (const engine::LogLine& line : log.Lines()) {
    logged = logged || line.text.rfind("Failed to open Wi-Fi settings on Android: ", 0) == 0;
  }
  EXPECT_TRUE(logged);
  EXPECT_FALSE(log.Contains("Attempted to open Wi-Fi settings on Android."));
  EXPECT_FALSE(noInternet.activeSelf());
}

}  // namespace
}  // namespace game::test

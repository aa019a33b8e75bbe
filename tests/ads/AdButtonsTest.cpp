/*
 * Checks the buttons that trade a watched ad for a reward, and those that follow the state of ads
 * and daily rewards. A test presses a button by calling its method, then ends the ad through
 * Reward, which raises the earned event, or CloseEarly, which raises only the hidden one. Outcomes
 * are read from the label, the preferences and the objects' visibility. WatchPanel has to run
 * before a test reads panel or label, which are null until then.
 */
#include <string>

#include "ads/AdRewardManager.h"
#include "ads/AdsTestWorld.h"
#include "ads/Adscript.h"
#include "engine/ui/Text.h"
#include "shell/SessionTracker.h"

namespace game::test {
namespace {

class AdButtonsTest : public AdsTestWorld {
 protected:
  // The manager loads its rewarded ad on Initialized, and the ready flag then tells it that the ad
  // has arrived.
  AdsManager& StartWithRewardedReady() {
    AdsManager& manager = Start();
    max.Initialized();
    max.rewardedReady = true;
    return manager;
  }
  void Reward() { max.Rewarded.OnAdReceivedRewardEvent.Raise("reward-unit", {"coins", 1}, {}); }
  void CloseEarly() { max.Rewarded.OnAdHiddenEvent.Raise("reward-unit", {}); }

  AdRewardManager& WatchPanel(int required) {
    panel = &world.CreateGameObject("WatchAdsPanel");
    label = &world.CreateGameObject("WatchAdText").AddComponent<engine::Text>();
    return *engine::ObjectBuilder(world, "AdRewardManager")
                .Add<AdRewardManager>([&](AdRewardManager& manager) {
                  // Set while the object is being built, so the requirement, the panel and the
                  // label are in place by the first frame a test runs.
                  manager.adsRequired = required;
                  manager.panel = panel;
                  manager.watchAdText = label;
                })
                .Finish()
                .GetComponent<AdRewardManager>();
  }

  engine::GameObject* panel = nullptr;
  engine::Text* label = nullptr;
};

// Only earned rewards count; the fifth gives ad removal, closes the panel and starts the
// count again, and the count is kept for the next launch.
TEST_F(AdButtonsTest, TheWatchAdsCounterCountsEarnedRewardsAndTheFifthRemovesAds) {
  AdsManager& ads = StartWithRewardedReady();
  AdRewardManager& watch = WatchPanel(5);
  Frames(1);
  EXPECT_EQ(label->text, "Watch Ad 0/5");

  // An ad closed early must not leave its reward waiting, or the first reward of the loop could
  // count twice and the label would pass 4/5.
  watch.OnAdWatchedComplete();
  CloseEarly();
  EXPECT_EQ(label->text, "Watch Ad 0/5") << "closed early";
  for (int earned = 1; earned <= 4; ++earned) {
    watch.OnAdWatchedComplete();
    Reward();
  }
  EXPECT_EQ(label->text, "Watch Ad 4/5");
  EXPECT_EQ(prefs.GetInt(AdRewardManager::AdsWatchedKey), 4);
  EXPECT_FALSE(ads.AreAdsRemoved());

  // This reward brings the count from 4 to the required 5, so the stored count drops to 0 instead
  // of staying at 5.
  watch.OnAdWatchedComplete();
  Reward();
  EXPECT_EQ(label->text, "Watch Ad 0/5");
  EXPECT_EQ(prefs.GetInt(AdRewardManager::AdsWatchedKey), 0);
  EXPECT_TRUE(ads.AreAdsRemoved());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(log.Contains("🎉 Reward Mil Gaya!"));
}

TEST_F(AdButtonsTest, ARequirementLoweredBelowTheStoredCountGivesTheRewardAtTheNextEarnedAd) {
  // The stored 7 is already above the required 5, and opening the panel pays nothing for it. The
  // next earned ad makes 8, so the reward has to come at 5 or more; a check for exactly 5 would
  // never pay.
  prefs.SetInt(AdRewardManager::AdsWatchedKey, 7);
  AdsManager& ads = StartWithRewardedReady();
  AdRewardManager& watch = WatchPanel(5);
  Frames(1);
  EXPECT_EQ(label->text, "Watch Ad 7/5");
  watch.OnAdWatchedComplete();
  Reward();
  EXPECT_TRUE(ads.AreAdsRemoved());
  EXPECT_EQ(label->text, "Watch Ad 0/5");
}

TEST_F(AdButtonsTest, CashForAWatchedAdIsPaidOnlyOnTheEarnedReward) {
  StartWithRewardedReady();
  Adscript& script = *engine::ObjectBuilder(world, "Adscript").Add<Adscript>().Finish().GetComponent<Adscript>();
  // The request closed early must not carry over to the next ad: the balance ends at 500, not
  // 1000.
  script.GetCashAfterRewardedVideo();
  CloseEarly();
  EXPECT_EQ(preferences.Coins(), 0);
  script.GetCashAfterRewardedVideo();
  Reward();
  EXPECT_EQ(preferences.Coins(), 500);
}

// The panel's scene was unloaded while its ad was up: the reward finds it gone.
TEST_F(AdButtonsTest, ARewardForAPanelThatIsGoneIsDropped) {
  StartWithRewardedReady();
  AdRewardManager& watch = WatchPanel(5);
  Frames(1);
  watch.OnAdWatchedComplete();
  // The ad is still open when its panel goes. The frame that follows lets the removal take effect
  // before the reward arrives.
  world.Destroy(watch.gameObject());
  Frames(1);
  Reward();
  // The missing key shows that no count was written, not even a 0.
  EXPECT_FALSE(prefs.HasKey(AdRewardManager::AdsWatchedKey));
}

TEST_F(AdButtonsTest, TheRemoveAdButtonHidesOnceAdsAreRemovedAndNeverComesBack) {
  Start();
  engine::GameObject& button = world.CreateGameObject("RemoveAdButton");
  Adscript& script = *engine::ObjectBuilder(world, "Adscript")
                          .Add<Adscript>([&](Adscript& s) { s.removeAdButton = &button; })
                          .Finish()
                          .GetComponent<Adscript>();
  Frames(1);
  EXPECT_TRUE(button.activeSelf());
  script.RemoveAd();
  EXPECT_FALSE(button.activeSelf());
  // Shown again by hand, so the last check proves that SetButtonWithPLayerPref hides the button by
  // itself once ads are removed.
  button.SetActive(true);
  script.SetButtonWithPLayerPref(&button);
  EXPECT_FALSE(button.activeSelf());
}

// The consecutive ad follows the launch's remote switch, has no cooldown, and shows
// nothing without a remote store.
TEST_F(AdButtonsTest, TheConsecutiveAdFollowsTheLaunchSwitchWithNoCooldown) {
  AdsManager& ads = Start();
  max.Initialized();
  max.interstitialReady = true;
  Adscript& script = *engine::ObjectBuilder(world, "Adscript").Add<Adscript>().Finish().GetComponent<Adscript>();
  // A stored count of 1 stands for one earlier launch, so the tracker makes this the second, to
  // which the key ending in S2 belongs.
  prefs.SetInt(SessionTracker::ENTRY_COUNT_KEY, 1);
  engine::ObjectBuilder(world, "SessionTracker").Add<SessionTracker>().Finish();  // the second launch
  remote->SetValue("showConsectiveAd_S2", true);
  max.calls.clear();
  script.ShowConsectiveAd();
  script.ShowConsectiveAd();
  // Two calls make four shows, two for each call. A cooldown would have held back the second call
  // and left the count lower.
  EXPECT_EQ(max.Count("ShowInterstitial"), 4);
  EXPECT_TRUE(ads.AppOpenUnlocked()) << "no lock-out either";

  // The switch is read at each call and not kept from the launch: once it is off, the next call
  // adds nothing to the 4.
  remote->SetValue("showConsectiveAd_S2", false);
  script.ShowConsectiveAd();
  EXPECT_EQ(max.Count("ShowInterstitial"), 4);
  world.Destroy(remote->gameObject());
  Frames(1);
  EXPECT_FALSE(script.IsShowConsectiveAd());
}

TEST_F(AdButtonsTest, TheClaimPanelOpensWhenADailyRewardWaits) {
  Start();
  engine::GameObject& claim = world.CreateGameObject("ClaimPanel");
  // Hidden at first, so the panel can be visible later only if something opened it.
  claim.SetActive(false);
  engine::ObjectBuilder(world, "Adscript").Add<Adscript>([&](Adscript& s) { s.claimpanel = &claim; }).Finish();
  Frames(1);
  // This ties the panel to the preferences' answer, and the next check pins that answer to true.
  // Without it, both sides could be false and the test would still pass.
  EXPECT_EQ(claim.activeSelf(), preferences.CanClaimDailyReward());
  EXPECT_TRUE(claim.activeSelf()) << "a first launch has its first day to claim";
}

}  // namespace
}  // namespace game::test

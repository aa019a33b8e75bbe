/*
 * Covers what happens before the first ad can show: the choice of ad unit ids, the start of MAX,
 * the consent flow, the internet check and the rule of a single manager. Start() sets the manager
 * going against fakes that answer only when a test tells them to, so the tests can look at the
 * state between a request and its answer. Consent goes in steps: an update without an error loads
 * a form, the form is shown if consent is still required, and its dismissal loads the next.
 */
#include <string>
#include <vector>

#include "ads/AdsTestWorld.h"
#include "ads/GDPR_Manager.h"
#include "engine/net/NetworkStatus.h"

namespace game::test {
namespace {

class StartUpTest : public AdsTestWorld {};

// The test ids replace every AdMob id before the first AdMob request, the medium rectangle
// taking the banner's; the MAX ids stay the scene's.
TEST_F(StartUpTest, TestAdsReplaceTheAdMobIdsBeforeTheFirstRequestAndLeaveMaxAlone) {
  AdsManager& manager = Start();
  EXPECT_TRUE(log.Contains("[AdsManager] Overwriting AdMob IDs with official TEST IDs..."));
  EXPECT_EQ(manager.admobMediumRectAdUnitId, AdsManager::TEST_BANNER_ID);
  ASSERT_EQ(adMob.interstitialLoads.size(), 1u);
  EXPECT_EQ(adMob.interstitialLoads[0].unit, AdsManager::TEST_INTERSTITIAL_ID);
  ASSERT_FALSE(adMob.appOpenLoads.empty());
  EXPECT_EQ(adMob.appOpenLoads.back().unit, AdsManager::TEST_APP_OPEN_ID);
  EXPECT_EQ(manager.admobRewardedAdUnitId, AdsManager::TEST_REWARDED_ID);
  EXPECT_EQ(manager.maxID->InterstitialadUnitId, "inter-unit");
  // The manager points at its own Android set of ids, so a change to that set is seen through
  // maxID too.
  EXPECT_EQ(manager.maxID, &manager.Android_Max_ID);
}

TEST_F(StartUpTest, MaxStartsWithTheConsentDialogWhenTheUserHasNotConsented) {
  // Has to be set before Start(), which reads it to decide on the dialog.
  max.consent = false;
  Start();
  // No ad unit is created or loaded yet: that waits until MAX reports that it is initialized.
  EXPECT_EQ(max.calls, (std::vector<std::string>{"InitializeSdk", "ShowConsentDialog"}));
  max.calls.clear();
  max.Initialized();
  // The order is part of the check. Each banner kind gets its placement right after it is created,
  // and the full-screen loads come last.
  EXPECT_EQ(max.calls, (std::vector<std::string>{"CreateBanner banner-unit",
                                                 "SetBannerPlacement banner-unit [" +
                                                     std::string(AdsManager::kMaxPlacement) + "]",
                                                 "CreateMRec mrec-unit",
                                                 "SetMRecPlacement mrec-unit [" +
                                                     std::string(AdsManager::kMaxPlacement) + "]",
                                                 "LoadInterstitial inter-unit", "LoadRewardedAd reward-unit"}));
}

// The request pretends the EEA with one empty test device; the form is shown while
// consent is required, and after each answer a fresh one is loaded.
TEST_F(StartUpTest, TheConsentFormIsLoadedAndShownWhileConsentIsRequired) {
  // Keeps the dismissal callback instead of calling it, so the test decides when the player
  // answers the form.
  struct Form : sdk::ConsentForm {
    int shows = 0;
    std::function<void(std::optional<sdk::FormError>)> dismissed;
    void Show(std::function<void(std::optional<sdk::FormError>)> onDismissed) override {
      ++shows;
      dismissed = std::move(onDismissed);
    }
  };
  Start();
  ASSERT_TRUE(consent.request);
  EXPECT_EQ(consent.request->consentDebugSettings.debugGeography, sdk::DebugGeography::EEA);
  EXPECT_EQ(consent.request->consentDebugSettings.testDeviceHashedIds, std::vector<std::string>{""});
  EXPECT_FALSE(consent.request->tagForUnderAgeOfConsent);

  // No value means the update succeeded; an error here would end the flow before any form is
  // loaded.
  consent.update(std::nullopt);
  ASSERT_EQ(consent.formLoads, 1);
  auto form = std::make_shared<Form>();
  consent.loadForm(form, std::nullopt);
  EXPECT_EQ(form->shows, 1);
  form->dismissed(std::nullopt);
  EXPECT_EQ(consent.formLoads, 2);
  // The status changes after the second form was asked for but before it arrives, so the check has
  // to be made on arrival.
  consent.status = sdk::ConsentStatus::Obtained;
  auto next = std::make_shared<Form>();
  consent.loadForm(next, std::nullopt);
  EXPECT_EQ(next->shows, 0) << "consent obtained: no form";
}

TEST_F(StartUpTest, AConsentErrorIsLoggedWithItsMessageAndCodeAndEndsTheFlow) {
  Start();
  const sdk::FormError error{sdk::FormErrorCode::kNetworkError, "offline"};
  consent.update(error);
  EXPECT_TRUE(log.Contains(error.ToString()));
  // The second line adds the message and the numeric code to the error's own text, here "offline"
  // and 2.
  EXPECT_TRUE(log.Contains(error.ToString() + " offline 2"));
  EXPECT_EQ(consent.formLoads, 0);
}

TEST_F(StartUpTest, TheConsentManagerOnItsOwnRunsTheSameFlowWithoutTestDevices) {
  engine::ObjectBuilder(world, "GDPR").Add<GDPR_Manager>().Finish();
  Frames(1);
  ASSERT_TRUE(consent.request);
  // Unlike the ads manager, which passes a list holding one empty id, this component passes no ids
  // at all.
  EXPECT_TRUE(consent.request->consentDebugSettings.testDeviceHashedIds.empty());
  consent.update(std::nullopt);
  EXPECT_EQ(consent.formLoads, 1);
}

// The connection is the platform's report, not a constant.
TEST_F(StartUpTest, HasInternetAsksThePlatformProbe) {
  AdsManager& manager = Start();
  EXPECT_TRUE(manager.HasInternet()) << "a world with no probe reads as connected";
  // The probe is added after the first answer, so the second call must ask again and not reuse a
  // stored result.
  world.AddService<engine::NetworkStatus>(
      std::make_unique<::test::FixedNetworkStatus>(engine::NetworkReachability::NotReachable));
  EXPECT_FALSE(manager.HasInternet());
}

// Neither network ever answers: every call finds nothing to show, nothing is paid, and the
// game goes on.
TEST_F(StartUpTest, NetworksThatNeverAnswerLeaveTheGameGoingOn) {
  AdsManager& manager = Start();
  Seconds(6);
  int rewards = 0;
  manager.ShowRewardedWithMediation([&] { ++rewards; });
  manager.ShowInterstitialWithMediation();
  manager.ShowTopBannerWithMediation();
  manager.ShowMediumRect();
  manager.ShowAdMobAppOpenAtStart();
  manager.ShowRewardedWithLoading([&] { ++rewards; }, true);
  // Long enough for the loading screen to give up waiting and restore the time scale.
  Seconds(60);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(manager.AdYetToDisplayed);
  EXPECT_EQ(world.time().timeScale(), 1) << "the loading screen gave the game back";
  // Count matches part of a recorded call, so "Show" takes in rewarded and interstitial ads alike.
  EXPECT_EQ(max.Count("Show"), 0);
}

// A second manager removes itself; the first stays the one the game reaches.
TEST_F(StartUpTest, ASecondManagerRemovesItself) {
  AdsManager& first = Start();
  engine::ObjectBuilder(world, "AnotherAdsManager").Add<AdsManager>().Finish();
  // The second manager needs a frame to notice the first and to be removed.
  Frames(1);
  EXPECT_EQ(AdsManager::Instance(), &first);
  EXPECT_FALSE(world.Find("AnotherAdsManager"));
}

}  // namespace
}  // namespace game::test

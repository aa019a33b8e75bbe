/*
 * Checks which banners and medium rectangles are in sight after each placement call, with either
 * network given priority. AdMob views are judged by their own state, while MAX views have no
 * object here and are judged by the recorded calls. A test starts the manager, raises loaded
 * events for the MAX ads it wants available, calls a placement and then compares both sides.
 */
#include "ads/AdsTestWorld.h"

namespace game::test {
namespace {

class BannerTest : public AdsTestWorld {
 protected:
  // The priority is stored before the manager starts. The calls are cleared last, so the lines
  // left belong to the placement under test and not to start-up.
  AdsManager& StartUp(bool maxFirst) {
    remote->SetValue("Banners_Max_Priorty", maxFirst);
    AdsManager& manager = Start();
    max.Initialized();
    max.calls.clear();
    return manager;
  }
  // Views are found by order of creation: banner 1, banner 2, then the medium rectangle at index 2
  // once it is made. at() throws if the view is missing.
  FakeBannerView& Banner1() { return *adMob.views.at(0); }
  FakeBannerView& Banner2() { return *adMob.views.at(1); }
  // The fake has no ready flag for banners or rectangles; this event is how the manager learns
  // that one has loaded.
  void MaxBannerLoaded() { max.Banner.OnAdLoadedEvent.Raise("banner-unit", {}); }
  void MaxMRecLoaded() { max.MRec.OnAdLoadedEvent.Raise("mrec-unit", {}); }
};

TEST_F(BannerTest, FreshAdMobBannersStayOutOfSightUntilAShowCall) {
  StartUp(false);
  ASSERT_EQ(adMob.views.size(), 2u);
  EXPECT_FALSE(Banner1().visible);
  EXPECT_FALSE(Banner2().visible);
  EXPECT_EQ(Banner1().Size(), sdk::kBannerSize);
  EXPECT_EQ(Banner1().position, sdk::AdPosition::TopLeft);
  EXPECT_EQ(Banner2().position, sdk::AdPosition::TopRight);
  EXPECT_EQ(Banner1().loads, 1);
  EXPECT_EQ(Banner1().AdUnitId(), AdsManager::TEST_BANNER_ID) << "the test ids replace the scene's";
}

TEST_F(BannerTest, AdMobFirstTheTopPlacementShowsBothAdMobBannersAndHidesTheRest) {
  AdsManager& manager = StartUp(false);
  MaxBannerLoaded();
  MaxMRecLoaded();
  manager.ShowTopBannerWithMediation();
  EXPECT_TRUE(Banner1().visible);
  EXPECT_TRUE(Banner2().visible);
  // The whole list is compared, so any further MAX call, or the two hides in another order, fails
  // the test.
  EXPECT_EQ(max.calls, (std::vector<std::string>{"HideBanner banner-unit", "HideMRec mrec-unit"}));
  EXPECT_TRUE(manager.HideMediumRectAtAllCost);
  EXPECT_FALSE(manager.ShowingMediumRectNow);
}

TEST_F(BannerTest, MaxFirstWithAMaxBannerLoadedTheMaxBannerShowsAlone) {
  AdsManager& manager = StartUp(true);
  MaxBannerLoaded();
  manager.ShowTopBannerWithMediation();
  // Only the first call is fixed; others may follow it.
  EXPECT_EQ(max.calls.front(), "ShowBanner banner-unit");
  EXPECT_FALSE(Banner1().visible);
  EXPECT_FALSE(Banner2().visible);
}

TEST_F(BannerTest, MaxFirstWithoutAMaxBannerTheAdMobBannersShowAndAMaxOneIsMadeForNextTime) {
  AdsManager& manager = StartUp(true);
  manager.ShowTopBannerWithMediation();
  EXPECT_TRUE(Banner1().visible);
  EXPECT_TRUE(Banner2().visible);
  EXPECT_EQ(max.Count("CreateBanner banner-unit"), 1);
  EXPECT_EQ(max.Count("SetBannerPlacement banner-unit [" + std::string(AdsManager::kMaxPlacement) + "]"), 1);
}

// AdMob first: banner 1 goes, banner 2 stays, and the AdMob medium rectangle is made on
// the first call, not hidden, so it shows once loaded.
TEST_F(BannerTest, TheMediumRectanglePlacementKeepsOneAdMobBannerAndMakesTheRectangle) {
  AdsManager& manager = StartUp(false);
  manager.ShowMediumRect();
  EXPECT_TRUE(manager.ShowingMediumRectNow);
  EXPECT_FALSE(Banner1().visible);
  EXPECT_TRUE(Banner2().visible);
  ASSERT_EQ(adMob.views.size(), 3u);
  FakeBannerView& rect = *adMob.views[2];
  EXPECT_EQ(rect.Size(), sdk::kMediumRectangleSize);
  EXPECT_EQ(rect.position, sdk::AdPosition::BottomLeft);
  EXPECT_TRUE(rect.visible);
  EXPECT_EQ(max.Count("CreateMRec mrec-unit"), 1) << "no MAX rectangle loaded: one is made for next time";

  // The view exists since the first call, but the manager counts the rectangle as created once
  // this event arrives. After that, hiding and showing reuse the same view, so the number of views
  // stays at 3.
  rect.OnBannerAdLoaded.Raise();
  EXPECT_TRUE(manager.isMediumRectCreated);
  manager.ShowTopBannerWithMediation();
  EXPECT_FALSE(rect.visible);
  manager.ShowMediumRect();
  EXPECT_TRUE(rect.visible);
  EXPECT_EQ(adMob.views.size(), 3u) << "the view lives on";
}

TEST_F(BannerTest, MaxFirstTheMediumRectanglePlacementUsesTheLoadedMaxAds) {
  AdsManager& manager = StartUp(true);
  MaxBannerLoaded();
  MaxMRecLoaded();
  manager.ShowMediumRect();
  EXPECT_EQ(max.Count("ShowBanner banner-unit"), 1);
  EXPECT_EQ(max.Count("ShowMRec mrec-unit"), 1);
  EXPECT_EQ(adMob.views.size(), 2u) << "no AdMob rectangle";
  EXPECT_FALSE(Banner1().visible);
  EXPECT_FALSE(Banner2().visible);
}

// Both halves hide the rectangle before its loaded event and differ in banner 1. ShowMediumRect
// hides banner 1 first, so the arriving rectangle stays; ShowAdMobMediumRect leaves banner 1
// alone, so the rectangle is hidden on arrival.
TEST_F(BannerTest, HidingTheRectangleBeforeItLoadsHidesItOnArrivalOnlyIfBannerOneIsUp) {
  AdsManager& manager = StartUp(false);
  manager.ShowMediumRect();  // banner 1 hidden by the placement
  FakeBannerView& rect = *adMob.views.at(2);
  manager.HideADMobMediumRect();
  EXPECT_TRUE(manager.HideMediumRectAtAllCost);
  rect.OnBannerAdLoaded.Raise();
  EXPECT_TRUE(rect.visible) << "banner 1 is hidden, so the rectangle stays";

  // Emptied so that the next manager's views count from index 0 again; rect must not be used from
  // here on.
  adMob.views.clear();
  world.Destroy(manager.gameObject());
  Frames(1);
  AdsManager& again = StartUp(false);
  // The flag differs from what is in sight: after start-up a fresh banner 1 is not visible, yet
  // the flag is still false.
  ASSERT_FALSE(again.isBanner1Hidden);
  again.ShowAdMobMediumRect();
  FakeBannerView& second = *adMob.views.at(2);
  again.HideADMobMediumRect();
  second.OnBannerAdLoaded.Raise();
  EXPECT_FALSE(second.visible);
}

TEST_F(BannerTest, WhileAdsAreOffThePlacementsDoNothingButHidingStillHides) {
  AdsManager& manager = StartUp(false);
  manager.ShowTopBannerWithMediation();
  // Set after start-up and after a show, so the switch has to be read at the time of each call.
  remote->SetValue("closeAllAds", true);
  manager.ShowMediumRect();
  // ShowMediumRect normally hides banner 1 first; finding it still up shows that the call was
  // refused before it changed anything.
  EXPECT_TRUE(Banner1().visible) << "not even hidden";
  EXPECT_EQ(adMob.views.size(), 2u);
  manager.HideAllBanners();
  EXPECT_FALSE(Banner1().visible);
  EXPECT_FALSE(Banner2().visible);
}

TEST_F(BannerTest, WithoutBannerOneTheTopPlacementNeverTakesTheAdMobBranch) {
  remote->SetValue("Banners_Max_Priorty", false);
  // Built by hand because Start() gives no way to set this field, which must be off before the
  // first frame makes the banners. Banner 2 is then at index 0, so the Banner1() helper would
  // return the wrong view.
  AdsManager& manager = *engine::ObjectBuilder(world, "AdsManager")
                            .Add<AdsManager>([](AdsManager& m) { m.UseADMobBanner1 = false; })
                            .Finish()
                            .GetComponent<AdsManager>();
  Frames(1);
  ASSERT_EQ(adMob.views.size(), 1u) << "only banner 2 is made";
  manager.ShowTopBannerWithMediation();
  EXPECT_FALSE(adMob.views[0]->visible);
  manager.HideAdMobBanner1();
  // With no banner 1 to hide, the call leaves the flag as it was.
  EXPECT_FALSE(manager.isBanner1Hidden);
}

}  // namespace
}  // namespace game::test

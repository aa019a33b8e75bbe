/*
 * Checks where banner cards are placed and when they count as drawn. The ClearPlace tests pass
 * plain rectangles and compare the returned corner, while the BannerLayer tests run a sandbox
 * world and read the result back with ScreenRect or IsDrawn. Frames have to run between a change
 * and its reading, because loading, layout and payment happen as the world steps. Coordinates
 * start at the bottom left with y growing upward.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "sdk/ads/SandboxAdWorld.h"
#include "sdk/ads/SandboxAds.h"

namespace sdk {
namespace {

using engine::Rect;
using engine::Vector2;
using test::SandboxAdWorld;

// The comparisons are strict, so rectangles that merely share an edge do not overlap: a card
// ending at x 1020 is clear of a column starting there.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(ClearPlaceTest, ACardMovesJustPastWhatItWouldCover) {
  const Vector2 canvas{1280, 720};
  // The action buttons' column at the right edge.
  const std::vector<Rect> column = {{1020, 40, 220, 284}};
  struct Case {
    const char* name;
    Vector2 anchor;
    Vector2 size;
    Vector2 corner;
  };
  // The card hangs at anchor times (canvas - size), then takes the shorter way out. Bottom right
  // starts at x 1280 - 320 = 960 and moves 260 left to 1020 - 320 = 700, as rising would take 324.
  // Right centre starts at y (720 - 250) / 2 = 235 and rises 89 to the column's top at 324, as
  // sliding left would take 260.
  const Case cases[] = {
      {"clear where it hangs", {0, 1}, {320, 50}, {0, 670}},
      {"bottom right slides left of the column", {1, 0}, {320, 50}, {700, 0}},
      {"bottom centre is already clear", {0.5f, 0}, {320, 50}, {480, 0}},
      {"right centre rises above the column, the nearer way out", {1, 0.5f}, {300, 250}, {980, 324}},
  };
  for (const Case& c : cases) {
    const Vector2 corner = ClearPlace(c.anchor, c.size, canvas, column);
    EXPECT_EQ(corner, c.corner) << c.name;
    EXPECT_FALSE(Overlaps({corner.x, corner.y, c.size.x, c.size.y}, column[0])) << c.name;
  }
}

TEST(ClearPlaceTest, ACardWithNoClearPlaceStaysWhereItHangs) {
  // Covers the whole canvas, so no move can help.
  const std::vector<Rect> everything = {{0, 0, 400, 300}};
  EXPECT_EQ(ClearPlace({0, 0}, {320, 50}, {400, 300}, everything), Vector2(0, 0));
}

// A phone held upright: the medium rectangle at the bottom left would reach under the
// action buttons, so it rises above them.
TEST(BannerLayerTest, CardsOnScreenKeepClearOfTheActionButtons) {
  SandboxAdWorld sandbox;
  engine::UiSystem::Of(sandbox.world).SetScreenSize(540, 960);
  BannerLayer& banners = sandbox.ads->banners();
  // In screen pixels, as laid out: a column reaching left past the screen's middle.
  const Rect buttons{200, 40, 300, 284};
  // The callback appends to the list it is handed, and reads the rectangle by reference.
  banners.SetKeepClear([&buttons](std::vector<Rect>& places) { places.push_back(buttons); });
  const auto rectangle = banners.Add("AdMob", AdFormat::MediumRectangle, kMediumRectangleSize, {0, 0});
  const auto banner = banners.Add("AppLovin MAX", AdFormat::Banner, kBannerSize, {1, 0});
  banners.Draw(rectangle, true);
  banners.Draw(banner, true);
  sandbox.Run(0.05);
  const Rect placedRectangle = banners.ScreenRect(rectangle);
  const Rect placedBanner = banners.ScreenRect(banner);
  // An empty rectangle at the origin would pass the overlap checks below, so placement is proved
  // first.
  ASSERT_FALSE(placedRectangle.IsEmpty());
  ASSERT_FALSE(placedBanner.IsEmpty());
  EXPECT_FALSE(Overlaps(placedRectangle, buttons));
  EXPECT_FALSE(Overlaps(placedBanner, buttons));
  EXPECT_FALSE(Overlaps(placedRectangle, placedBanner));
  EXPECT_GE(placedRectangle.x, 0);
  // Half a pixel of slack for rounding on a screen 540 wide.
  EXPECT_LE(placedBanner.xMax(), 540.5f);
}

TEST(BannerLayerTest, AnAdMobBannerIsDrawnOnlyWhileLoadedAndShown) {
  SandboxAdWorld sandbox;
  std::shared_ptr<BannerView> view = sandbox.ads->adMob().CreateBannerView("banner", kBannerSize, AdPosition::TopLeft);
  int paid = 0;
  view->OnAdPaid.Subscribe([&paid](const AdValue&) { ++paid; });
  view->LoadAd({});
  view->Hide();
  // Past the default latency of one second, so the banner has loaded and only Hide() holds back
  // the payment.
  sandbox.Run(1.1);
  EXPECT_EQ(paid, 0) << "hidden at once, as the game does with a new banner";
  view->Show();
  sandbox.Run(0.1);
  EXPECT_EQ(paid, 1);
  // The view does not hand out its layer handle; the first card added in a fresh world has handle
  // 1.
  const Rect placed = sandbox.ads->banners().ScreenRect(1);
  EXPECT_FLOAT_EQ(placed.x, 0);
  EXPECT_FLOAT_EQ(placed.yMax(), 720);
  view.reset();
  sandbox.Run(0.1);
  EXPECT_TRUE(sandbox.ads->banners().ScreenRect(1).IsEmpty()) << "a dropped view leaves the screen";
}

TEST(BannerLayerTest, AViewDroppedBeforeItsLoadAnswersIsNeverDrawn) {
  SandboxAdWorld sandbox;
  std::shared_ptr<BannerView> view =
      sandbox.ads->adMob().CreateBannerView("mrec", kMediumRectangleSize, AdPosition::BottomLeft);
  bool loaded = false;
  view->OnBannerAdLoaded.Subscribe([&loaded] { loaded = true; });
  view->LoadAd({});
  // Half the default latency, so the load is still pending when the view is dropped. The next run
  // passes the moment it would have answered.
  sandbox.Run(0.5);
  view.reset();
  sandbox.Run(1);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(sandbox.ads->banners().IsDrawn(1));
}

}  // namespace
}  // namespace sdk

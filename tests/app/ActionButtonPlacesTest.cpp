/*
 * Checks where the three action buttons sit on screens of different shapes, and that ad banners
 * stay clear of them. ActionButtonPlaces works out the button rectangles from the shop's world,
 * and the sandbox banner layer asks for them through a callback when it places its cards.
 */
#include "app/ActionButtonPlaces.h"

#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "scenes/ShopTestWorld.h"
#include "sdk/ads/SandboxAds.h"

namespace app {
namespace {

using engine::Rect;

// Strict comparisons: rectangles that only share an edge do not overlap. One spanning x from 0 to
// 10 and another starting at 10 give 10 < 10, which is false.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

struct Shape {
  const char* name;
  int width;
  int height;
};
const Shape kShapes[] = {{"wide", 1280, 720}, {"tall", 540, 960}, {"short", 1280, 400}};

// The column of the three buttons, the hidden ones where they would come up: one above the
// other, the same width, at the right edge.
TEST(ActionButtonPlacesTest, EveryActionButtonHasItsPlaceShownOrNot) {
  for (const Shape& shape : kShapes) {
    scenes::test::ShopWorld shop;
    engine::UiSystem::Of(shop.world).SetScreenSize(shape.width, shape.height);
    // Gives the interface time to lay itself out again for the new screen size.
    shop.Frames(2);
    ActionButtonPlaces places(shop.world);
    std::vector<Rect> found;
    places.AddTo(found);
    ASSERT_EQ(found.size(), 3u) << shape.name;
    for (const Rect& place : found) {
      EXPECT_FALSE(place.IsEmpty()) << shape.name;
      EXPECT_FLOAT_EQ(place.width, found[0].width) << shape.name;
      EXPECT_FLOAT_EQ(place.x, found[0].x) << shape.name;
      // Half a pixel of slack allows for rounding in the layout.
      EXPECT_LE(place.xMax(), float(shape.width) + 0.5f) << shape.name;
    }
    EXPECT_FALSE(Overlaps(found[0], found[1])) << shape.name;
    EXPECT_FALSE(Overlaps(found[1], found[2])) << shape.name;
  }
}

// The worst places for ads: both in the action buttons' corner.
TEST(ActionButtonPlacesTest, BannersInTheButtonsCornerMoveClearOfThem) {
  for (const Shape& shape : kShapes) {
    scenes::test::ShopWorld shop;
    engine::UiSystem::Of(shop.world).SetScreenSize(shape.width, shape.height);
    auto& ads = shop.world.AddService(std::make_unique<sdk::SandboxAds>(shop.world, sdk::SandboxAdSettings{}));
    ActionButtonPlaces places(shop.world);
    // The callback holds a reference, so places must stay alive for as long as the world's frames
    // run.
    ads.banners().SetKeepClear([&places](std::vector<Rect>& clear) { places.AddTo(clear); });
    std::shared_ptr<sdk::BannerView> rectangle =
        ads.adMob().CreateBannerView("mrec", sdk::kMediumRectangleSize, sdk::AdPosition::BottomRight);
    std::shared_ptr<sdk::BannerView> banner =
        ads.adMob().CreateBannerView("banner", sdk::kBannerSize, sdk::AdPosition::Bottom);
    rectangle->LoadAd({});
    banner->LoadAd({});
    // The sandbox fills a load after one second by default, so both cards are up by now.
    shop.Seconds(1.2);
    std::vector<Rect> buttons;
    places.AddTo(buttons);
    // Cards are numbered from 1 in the order of creation: the rectangle, then the banner.
    for (sdk::BannerLayer::BannerId card : {sdk::BannerLayer::BannerId(1), sdk::BannerLayer::BannerId(2)}) {
      const Rect placed = ads.banners().ScreenRect(card);
      ASSERT_FALSE(placed.IsEmpty()) << shape.name;
      for (const Rect& button : buttons) EXPECT_FALSE(Overlaps(placed, button)) << shape.name << " card " << card;
    }
  }
}

}  // namespace
}  // namespace app

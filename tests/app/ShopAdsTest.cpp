/*
 * Opens the shop twice over sandbox ad networks, with and without the preference that removes ads,
 * and compares which ad objects exist after five seconds. OpenShop prepares screen, preferences
 * and services in the callback it passes to ShopWorld, and the test then looks objects up by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ActionButtonPlaces.h"
#include "engine/ui/UiSystem.h"
#include "game/Services.h"
#include "scenes/ShopTestWorld.h"
#include "sdk/ads/SandboxAds.h"

namespace app {
namespace {

// The shop opened over the sandbox ad networks, consent given, as a headless run has it:
// the opening's banners and rectangle really load and draw.
class ShopAdsTest : public ::testing::Test {
 protected:
  std::unique_ptr<scenes::test::ShopWorld> OpenShop(bool adsRemoved, int width = 1280, int height = 720) {
    return std::make_unique<scenes::test::ShopWorld>(
        scenes::test::ShopWorld::Begin::Started, [=](scenes::test::ShopWorld& shop) {
          engine::UiSystem::Of(shop.world).SetScreenSize(width, height);
          shop.prefs.SetInt("CutSceneWatched", 1);
          if (adsRemoved) shop.prefs.SetInt("RemoveAds", 1);
          sdk::SandboxAdSettings settings;
          settings.consent = sdk::ConsentAnswer::Accept;
          // The world owns the sandbox networks, while the outside services get plain pointers
          // into them, so the pointers are good only as long as this shop lives.
          auto& ads = shop.world.AddService(std::make_unique<sdk::SandboxAds>(shop.world, settings));
          game::OutsideServices outside;
          outside.adMob = &ads.adMob();
          outside.max = &ads.max();
          outside.consent = &ads.consent();
          game::Services::Install(outside);
        });
  }
  // Installs an empty set so that no later test finds pointers into a shop that is gone.
  ~ShopAdsTest() override { game::Services::Install(game::OutsideServices{}); }

  static bool Shown(scenes::test::ShopWorld& shop, const std::string& name) {
    // Tells only that the world finds an object of this name, not that it is drawn.
    return shop.world.Find(name) != nullptr;
  }
};

TEST_F(ShopAdsTest, WithAdsRemovedTheShopOpensWithoutTheOfferOrAnyBanner) {
  struct Case {
    bool adsRemoved;
    bool adsOnShow;
  };
  for (const Case& c : std::vector<Case>{{false, true}, {true, false}}) {
    SCOPED_TRACE(c.adsRemoved ? "ads removed" : "with ads");
    auto shop = OpenShop(c.adsRemoved);
    shop->Seconds(5);  // the networks answer and the cards are drawn
    // Must hold in both cases; without it, missing banners could just mean that the shop never
    // opened.
    EXPECT_TRUE(Shown(*shop, "Interface"));
    EXPECT_EQ(Shown(*shop, "OfferPanel"), c.adsOnShow);
    EXPECT_EQ(Shown(*shop, "MediumRectangle"), c.adsOnShow);
    EXPECT_EQ(Shown(*shop, "Banner"), c.adsOnShow) << "the top banner";
    EXPECT_FALSE(Shown(*shop, "AdCountdown"));
  }
}

}  // namespace
}  // namespace app

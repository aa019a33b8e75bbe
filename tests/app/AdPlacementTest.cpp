#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/UncoveredPanels.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/Services.h"
#include "scenes/ShopTestWorld.h"
#include "sdk/ads/SandboxAds.h"

namespace app {
namespace {

using scenes::test::ShopWorld;

struct Window {
  const char* name;
  int width;
  int height;
};

const Window kWindows[] = {
    {"16:9", 1280, 720}, {"4:3", 1024, 768}, {"21:9", 2560, 1080}, {"phone upright", 390, 844},
    {"9:16", 720, 1280}};

// Edge to edge is not over: a card moved just past a panel may meet it within rounding.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kRounding = 0.5f;
  return a.xMin() + kRounding < b.xMax() && b.xMin() + kRounding < a.xMax() && a.yMin() + kRounding < b.yMax() &&
         b.yMin() + kRounding < a.yMax();
}

// The shop opened over the sandbox ad networks, consent given, as a headless run has it, and
// the ads placed as the program places them: the opening's banners and rectangle really load
// and draw.
std::unique_ptr<ShopWorld> OpenShop(bool adsRemoved, const Window& window = kWindows[0]) {
  return std::make_unique<ShopWorld>(ShopWorld::Begin::Started, [=](ShopWorld& shop) {
    engine::UiSystem::Of(shop.world).SetScreenSize(window.width, window.height);
    shop.prefs.SetInt("CutSceneWatched", 1);
    if (adsRemoved) shop.prefs.SetInt("RemoveAds", 1);
    sdk::SandboxAdSettings settings;
    settings.consent = sdk::ConsentAnswer::Accept;
    auto& ads = shop.world.AddService(std::make_unique<sdk::SandboxAds>(shop.world, settings));
    KeepAdsClearOfThePlayersView(shop.world, ads.banners());
    game::OutsideServices outside;
    outside.adMob = &ads.adMob();
    outside.max = &ads.max();
    outside.consent = &ads.consent();
    game::Services::Install(outside);
  });
}

// From the shop's world to the menu, after the splash's placement: its medium rectangle
// and a banner.
void OpenMenu(ShopWorld& shop) {
  if (game::AdsManager* ads = game::Services::Ads()) ads->ShowMediumRect();
  shop.Seconds(2);
  shop.world.scenes().LoadScene("Menu");
  shop.Seconds(2);
}

bool Shown(ShopWorld& shop, const std::string& name) { return shop.world.Find(name) != nullptr; }

struct Placed {
  std::string name;
  engine::Rect rect;
};

// The banners and rectangles on screen, as laid out.
std::vector<Placed> AdsOnScreen(ShopWorld& shop) {
  std::vector<Placed> placed;
  engine::GameObject* layer = shop.world.Find("AdBanners");
  if (!layer) return placed;
  for (engine::Transform* card : layer->transform().children()) {
    if (card->gameObject().activeInHierarchy()) {
      placed.push_back({card->gameObject().name(), engine::RectTransformOf(card->gameObject()).screenRect()});
    }
  }
  return placed;
}

// Each named object on show, as laid out.
std::vector<Placed> OnScreen(ShopWorld& shop, const std::vector<std::string>& names) {
  std::vector<Placed> placed;
  for (const std::string& name : names) {
    if (engine::GameObject* object = shop.world.Find(name)) {
      placed.push_back({name, engine::RectTransformOf(*object).screenRect()});
    }
  }
  return placed;
}

// "Banner over Title" for each ad over a panel, and each ad off the window.
std::string Covered(ShopWorld& shop, const std::vector<std::string>& needed, const Window& window) {
  engine::UiSystem::Of(shop.world).LayoutNow();
  std::string faults;
  const std::vector<Placed> panels = OnScreen(shop, needed);
  for (const Placed& ad : AdsOnScreen(shop)) {
    for (const Placed& panel : panels) {
      if (Overlap(ad.rect, panel.rect)) faults += " " + ad.name + " over " + panel.name;
    }
    const engine::Rect& r = ad.rect;
    if (r.xMin() < -0.5f || r.yMin() < -0.5f || r.xMax() > float(window.width) + 0.5f ||
        r.yMax() > float(window.height) + 0.5f) {
      faults += " " + ad.name + " off the window";
    }
  }
  return faults;
}

const std::vector<std::string> kShopNeeds = {"TutorialPanel", "OvenTimerPanel", "CoinPanel", "OfferPanel"};
const std::vector<std::string> kMenuNeeds = {"Title",      "RateUsButton",      "RemoveAdsButton",  "SettingsButton",
                                             "Coins",      "DailyRewardButton", "WheelButton",      "AdShopButton",
                                             "NightSetupButton", "PlayButton",   "MainPizza",        "PreviousPizza",
                                             "NextPizza",  "PizzaRow"};

class AdPlacementTest : public ::testing::TestWithParam<Window> {
 protected:
  ~AdPlacementTest() override { game::Services::Install(game::OutsideServices{}); }
};

TEST_P(AdPlacementTest, NoBannerOrRectangleCoversWhatThePlayerNeeds) {
  const Window& window = GetParam();
  auto shop = OpenShop(false, window);
  shop->Seconds(5);
  ASSERT_TRUE(Shown(*shop, "MediumRectangle")) << "the opening's offer shows its rectangle";
  EXPECT_EQ(Covered(*shop, kShopNeeds, window), "") << "the shop's opening";
  EXPECT_EQ(shop->Run("click OfferClose"), "");
  shop->Seconds(1);
  ASSERT_TRUE(Shown(*shop, "Banner"));
  EXPECT_EQ(Covered(*shop, kShopNeeds, window), "") << "the shop at work";
  OpenMenu(*shop);
  ASSERT_TRUE(Shown(*shop, "Banner"));
  EXPECT_EQ(Covered(*shop, kMenuNeeds, window), "") << "the menu";
  // An app-open ad that came over the splash's rectangle brings it back as it closes.
  game::Services::Ads()->ShowMediumRect();
  shop->Seconds(2);
  ASSERT_TRUE(Shown(*shop, "MediumRectangle"));
  EXPECT_EQ(Covered(*shop, kMenuNeeds, window), "") << "the menu with the rectangle";
}

INSTANTIATE_TEST_SUITE_P(Windows, AdPlacementTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

class AdsRemovedTest : public ::testing::Test {
 protected:
  ~AdsRemovedTest() override { game::Services::Install(game::OutsideServices{}); }
};

TEST_F(AdsRemovedTest, TheShopAndTheMenuShowNoAdAndNoWayToRemoveThem) {
  struct Case {
    bool adsRemoved;
    bool adsOnShow;
  };
  for (const Case& c : std::vector<Case>{{false, true}, {true, false}}) {
    SCOPED_TRACE(c.adsRemoved ? "ads removed" : "with ads");
    auto shop = OpenShop(c.adsRemoved);
    shop->Seconds(5);  // the networks answer and the cards are drawn
    EXPECT_TRUE(Shown(*shop, "Interface"));
    EXPECT_EQ(Shown(*shop, "OfferPanel"), c.adsOnShow);
    EXPECT_EQ(Shown(*shop, "MediumRectangle"), c.adsOnShow);
    EXPECT_EQ(Shown(*shop, "Banner"), c.adsOnShow) << "the top banner";
    EXPECT_FALSE(Shown(*shop, "AdCountdown"));
    OpenMenu(*shop);
    EXPECT_TRUE(Shown(*shop, "PlayButton"));
    EXPECT_EQ(Shown(*shop, "Banner"), c.adsOnShow) << "the menu's top banner";
    EXPECT_FALSE(Shown(*shop, "MediumRectangle")) << "the menu has no room for it";
    EXPECT_EQ(Shown(*shop, "RemoveAdsButton"), c.adsOnShow);
  }
}

}  // namespace
}  // namespace app

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/coinUpdate.h"
#include "scenes/UncoveredByAds.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuNames.h"
#include "scenes/shop/InterfaceArrangement.h"
#include "shell/rateUsManager.h"

namespace scenes::menu {
namespace {

using shop::RectPlacement;

// The strip along the top is the banners': a banner is 50 units tall, and the top row
// starts under it with a little room.
constexpr float kBannerStrip = 60;
// A tall window stacks the screen from the top: the title beside the coins, the pizzas,
// the cards and Play, which ends 250 units above the bottom of a 9:16 window so the medium
// rectangle in the bottom-left corner stays clear of it.
constexpr float kTallTitleTop = kBannerStrip + 88;
constexpr float kTallCardsTop = 708;
constexpr float kTallPlayTop = 922;

// Stars of the sky behind the menu: where each stands (fractions of the screen) and its size.
struct Star {
  Vector2 at;
  float size;
};
constexpr Star kStars[] = {
    {{0.06f, 0.62f}, 4}, {{0.14f, 0.81f}, 3}, {{0.22f, 0.55f}, 5}, {{0.31f, 0.72f}, 3}, {{0.42f, 0.97f}, 4},
    {{0.47f, 0.66f}, 3}, {{0.58f, 0.85f}, 5}, {{0.66f, 0.60f}, 3}, {{0.74f, 0.76f}, 4}, {{0.81f, 0.52f}, 3},
    {{0.89f, 0.70f}, 5}, {{0.95f, 0.88f}, 3}, {{0.10f, 0.35f}, 3}, {{0.90f, 0.30f}, 4}, {{0.52f, 0.45f}, 3},
};

void BuildSky(MenuBuilder& build, engine::Transform& screen) {
  engine::GameObject& sky = build.Stretch("Sky", screen);
  build.Picture(sky, colours::Sky());
  // A warm glow low on the horizon, where the shop's street lies.
  build.Picture(build.Stretch("HorizonGlow", sky.transform(), {0, 0}, {1, 0.34f}), {0.22f, 0.08f, 0.18f, 0.3f});
  build.Picture(build.Stretch("Horizon", sky.transform(), {0, 0}, {1, 0.22f}), {0.26f, 0.09f, 0.19f, 0.5f});
  for (const Star& star : kStars) {
    engine::GameObject& dot = build.Stretch("Star", sky.transform(), star.at, star.at);
    engine::RectTransformOf(dot).sizeDelta = {star.size, star.size};
    build.Picture(dot, {1, 0.95f, 0.85f, 0.8f}, "circle");
  }
  engine::GameObject& moon = build.Stretch("Moon", sky.transform(), {0.9f, 0.22f}, {0.9f, 0.22f});
  engine::RectTransformOf(moon).sizeDelta = {80, 80};
  build.Picture(moon, {1, 0.93f, 0.75f, 0.9f}, "circle");
  build.Picture(build.Area("MoonShade", moon.transform(), {kCentre, {18, 12}, {70, 70}}), colours::Sky(), "circle");
}

void BuildTitle(MenuBuilder& build, engine::Transform& screen) {
  // As wide as the name at its full size, so a tall window has room for the coins beside it.
  constexpr float kWidth = 410;
  engine::GameObject& title = build.Area("Title", screen, {kTopLeft, {40, -kBannerStrip}, {kWidth, 92}});
  build.Label(build.Area("Name", title.transform(), {kTopLeft, {0, 0}, {kWidth, 64}}), "MIDNIGHT SLICE", 48,
              engine::TextAnchor::MiddleLeft, colours::Warm());
  build.Label(build.Area("Line", title.transform(), {kTopLeft, {4, -62}, {kWidth - 4, 30}}),
              "The pizza shop that never sleeps", 22, engine::TextAnchor::MiddleLeft, colours::Dim());
  build.InTallWindow(title, RectPlacement::At(kTopLeft, {20, -kTallTitleTop}, {kWidth, 92}));
  title.AddComponent<UncoveredByAds>();
}

void BuildCoins(MenuBuilder& build, engine::Transform& screen) {
  engine::GameObject& coins = build.Area("Coins", screen, {kTopRight, {-24, -kBannerStrip - 88}, {190, 56}});
  build.Picture(coins, colours::Card(), "panel");
  engine::GameObject& coin = build.Area("Coin", coins.transform(), {kLeftCentre, {12, 0}, {38, 38}});
  build.Picture(coin, {0.72f, 0.45f, 0.05f, 1}, "circle");
  build.Picture(build.Area("CoinFace", coin.transform(), {kCentre, {0, 0}, {30, 30}}), colours::Gold(), "circle");
  engine::Text& amount = build.Label(build.Area("CoinText", coins.transform(), {kRightCentre, {-14, 0}, {124, 50}}),
                                     "0", 28, engine::TextAnchor::MiddleRight, colours::Gold());
  coins.AddComponent<game::coinUpdate>().cointxt = amount;
  build.InTallWindow(coins, RectPlacement::At(kTopRight, {-24, -kTallTitleTop}, {190, 56}));
  coins.AddComponent<UncoveredByAds>();
}

// Play: through the loader, into the shop.
void BuildPlay(MenuBuilder& build, engine::Transform& screen) {
  engine::Button& play = build.ButtonAt(kPlayButton, screen, {kBottomCentre, {0, 36}, {340, 96}}, colours::Play(),
                                        "PLAY", 48);
  play.onClick.AddListener([&world = build.world()] { world.scenes().LoadScene(kLoadingScene); });
  build.InTallWindow(play.gameObject(), RectPlacement::At(kTopCentre, {0, -kTallPlayTop}, {400, 100}));
  play.gameObject().AddComponent<UncoveredByAds>();
}

// The cards hang from the top: the left column ends high enough to leave the bottom-left
// corner to a medium rectangle (300 x 250) in the shortest wide window (623 units), and the
// right one starts under the coins.
void BuildColumns(MenuBuilder& build, MenuParts& parts, engine::Transform& screen) {
  const Vector2 size{240, 204};
  engine::GameObject& left = build.Area("LeftCards", screen, {kTopLeft, {40, -kBannerStrip - 106}, size});
  engine::GameObject& right = build.Area("RightCards", screen, {kTopRight, {-40, -kBannerStrip - 154}, size});
  build.InTallWindow(left, RectPlacement::At(kTopCentre, {-140, -kTallCardsTop}, size));
  build.InTallWindow(right, RectPlacement::At(kTopCentre, {140, -kTallCardsTop}, size));
  left.AddComponent<UncoveredByAds>();
  right.AddComponent<UncoveredByAds>();
  parts.leftCards = &left.transform();
  parts.rightCards = &right.transform();
}

}  // namespace

void BuildMainScreen(MenuParts& parts) {
  MenuBuilder build(parts);
  engine::Transform& screen = *parts.screen;
  BuildSky(build, screen);
  BuildTitle(build, screen);
  engine::GameObject& top = build.Area("TopButtons", screen, {kTopRight, {-24, -kBannerStrip}, {500, 56}});
  engine::RectTransformOf(top).pivot = {1, 1};
  top.AddComponent<UncoveredByAds>();
  parts.topButtons = &top.transform();
  // The rating prompt opens only while the player has not rated.
  build.TopButton(kRateUsButton, 354, 130, colours::Quiet(), "Rate Us").onClick.AddListener([] {
    if (game::rateUsManager* rating = game::rateUsManager::instance()) rating->activeRateUs();
  });
  BuildCoins(build, screen);
  BuildColumns(build, parts, screen);
  BuildPlay(build, screen);
}

}  // namespace scenes::menu

#include "ads/AdsManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "scenes/ScreenPieces.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopNames.h"

namespace scenes::shop {
namespace {

// Over the shop's interface, under the rating panel.
constexpr int kCutSceneOrder = 40;
constexpr float kCaptionBand = 56;

const engine::Color kBlack = NightColour(0, 0, 0, 0.85f);

// The first night's opening: a film's caption band along the bottom with its title line.
// It takes no pointer, so the player can look round the shop meanwhile.
engine::GameObject& BuildCutScene(engine::World& world) {
  engine::Canvas& canvas = ScreenCanvas(world, "CutScene", kCutSceneOrder);
  engine::Transform& screen = canvas.transform();
  engine::GameObject& band = ScreenArea(world, "CaptionBand", screen, {{0.5f, 0}, {0, 0}, {4000, kCaptionBand}});
  Paint(band, kBlack);
  Caption(ScreenArea(world, "CutSceneLine", screen, {{0.5f, 0}, {0, 0}, {1200, kCaptionBand}}),
          "Midnight. The oven is warm, and the first customer is on the way.", 26,
          engine::TextAnchor::MiddleCenter, NightColour(1.0f, 0.85f, 0.6f));
  canvas.gameObject().SetActive(false);
  return canvas.gameObject();
}

// The offer beside the medium rectangle: a card at the left, between the tutorial and the
// stick, clear of the action buttons. Closing it puts the rectangle away too.
engine::GameObject& BuildOfferPanel(ShopParts& parts) {
  engine::World& world = parts.world;
  engine::GameObject& card =
      ScreenArea(world, "OfferPanel", parts.canvas->transform(), {{0, 0.5f}, {30, 45}, {320, 190}});
  Paint(card, kPanelGlass, true).sprite = "panel";
  Caption(ScreenArea(world, "OfferTitle", card.transform(), {{0.5f, 1}, {0, -12}, {300, 40}}), "Play without ads", 28,
          engine::TextAnchor::MiddleCenter, NightColour(1.0f, 0.8f, 0.3f));
  Caption(ScreenArea(world, "OfferText", card.transform(), {{0.5f, 0.5f}, {0, 10}, {290, 60}}),
          "Remove ads in the menu\nfor a shift without breaks.", 20);
  engine::Button& close = CaptionedButton(world, std::string(kOfferClose), card.transform(), {{0.5f, 0}, {0, 14}, {160, 50}},
                                          kWarmOrange, "Close", 24);
  engine::Ref<engine::GameObject> panel(&card);
  close.onClick.AddListener([panel] {
    if (panel) panel->SetActive(false);
    if (game::AdsManager* ads = game::Services::Ads()) ads->HideMediumRect();
  });
  card.SetActive(false);
  parts.panels.push_back(&engine::RectTransformOf(card));
  return card;
}

}  // namespace

void BuildOpening(ShopParts& parts) {
  parts.cutScene = &BuildCutScene(parts.world);
  parts.roots.push_back(parts.cutScene);
  if (parts.canvas) parts.offerPanel = &BuildOfferPanel(parts);
}

}  // namespace scenes::shop

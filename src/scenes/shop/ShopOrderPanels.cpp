#include "scenes/shop/ShopOrderPanels.h"

#include <string>

#include "customers/orderdata.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/GamePLayManager.h"
#include "scenes/shop/InterfaceArrangement.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopPieces.h"
#include "shell/TextSize.h"

namespace scenes::shop {
namespace {

using engine::Vector2;

constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopCentre{0.5f, 1};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kLeftCentre{0, 0.5f};

// The row of orders hangs under the tutorial's box, newest on the left; four panels fit
// beside each other there. Sizes are reference pixels of the 1280 x 720 screen, which the
// canvas scales to the window. A window too narrow for the wide layout stacks the oven and
// the coins under the tutorial, and the row under them. Where the row is too wide for the
// window, or would reach the crosshair in a short one, it shrinks.
constexpr Vector2 kRowOffset{30, -225};
constexpr Vector2 kTallRowOffset{30, -360};
constexpr float kRowMargin = 30;
// Clear of the crosshair in the screen's middle, and of the stick under it.
constexpr float kRowCentreClearance = 24;
constexpr float kPanelWidth = 172;
constexpr float kPanelHeight = 150;
constexpr float kPanelSpacing = 8;
constexpr int kMostPanels = 4;
constexpr int kCountFontSize = 24;

const engine::Color kPanelColour = Rgb(0.05f, 0.04f, 0.10f, 0.82f);
const engine::Color kFrameColour = Rgb(1.00f, 0.90f, 0.60f);
const engine::Color kPizzaColour = Rgb(0.95f, 0.70f, 0.25f);
const engine::Color kSodaColour = Rgb(0.35f, 0.70f, 1.00f);
const engine::Color kLabelColour = Rgb(1, 1, 1);
const engine::Color kRewardColour = Rgb(1.00f, 0.78f, 0.15f);

engine::GameObject& Area(engine::World& world, std::string name, engine::Transform& parent, Vector2 anchor,
                         Vector2 offset, Vector2 size) {
  engine::GameObject& object = world.CreateGameObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return object;
}

engine::Image& Picture(engine::GameObject& object, std::string sprite, const engine::Color& color) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.raycastTarget = false;
  return image;
}

// A small icon and its count beside it: the row is the text's parent.
engine::Text& CountRow(engine::World& world, const std::string& name, engine::Transform& panel, float top,
                       const std::string& iconSprite, Vector2 iconSize, const engine::Color& iconColour) {
  engine::GameObject& row = Area(world, name + "Row", panel, kTopCentre, {0, top}, {kPanelWidth, 32});
  Picture(Area(world, name + "Icon", row.transform(), kLeftCentre, {12, 0}, iconSize), iconSprite, iconColour);
  engine::GameObject& count = Area(world, name + "Text", row.transform(), kLeftCentre, {40, 0}, {kPanelWidth - 44, 32});
  auto& text = count.AddComponent<engine::Text>();
  text.fontSize = kCountFontSize;
  text.alignment = engine::TextAnchor::MiddleLeft;
  text.color = kLabelColour;
  text.raycastTarget = false;
  count.AddComponent<game::TextFit>();
  return text;
}

// The template sleeps under the row's parent; each customer's copy goes into the row.
game::orderdata& PanelTemplate(engine::World& world, engine::Transform& screen) {
  engine::GameObject& panel =
      Area(world, "orderdata", screen, kTopLeft, kRowOffset, {kPanelWidth, kPanelHeight});
  Picture(panel, "panel", kPanelColour);
  engine::GameObject& frame = Area(world, "PortraitFrame", panel.transform(), kTopCentre, {0, -8}, {68, 68});
  Picture(frame, "circle", kFrameColour);
  engine::GameObject& portrait = Area(world, "Portrait", frame.transform(), kCentre, {0, 0}, {58, 58});

  auto& data = panel.AddComponent<game::orderdata>();
  data.npcImage = Picture(portrait, "circle", kLabelColour);
  data.pizzaText = CountRow(world, "Pizza", panel.transform(), -82, "pizza_icon", {24, 24}, kPizzaColour);
  data.SodaText = CountRow(world, "Soda", panel.transform(), -114, "square", {14, 26}, kSodaColour);
  panel.SetActive(false);
  return data;
}

engine::Transform& PanelRow(engine::World& world, engine::Transform& screen) {
  const float width = kMostPanels * kPanelWidth + (kMostPanels - 1) * kPanelSpacing;
  engine::GameObject& row =
      Area(world, std::string(kOrderPanels), screen, kTopLeft, kRowOffset, {width, kPanelHeight});
  auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = kPanelSpacing;
  layout.childAlignment = engine::TextAnchor::UpperLeft;
  return row.transform();
}

void ArrangeRow(InterfaceArrangement& arrangement, engine::Transform& row) {
  engine::RectTransform& rect = engine::RectTransformOf(row.gameObject());
  arrangement.Add(rect, RectPlacement::At(kTopLeft, kTallRowOffset, rect.sizeDelta));
  arrangement.Fit(rect, kRowMargin, kRowCentreClearance);
}

// Above the action buttons, where the thumb already is.
engine::Button& DoubleRewardButton(engine::World& world, engine::Transform& screen) {
  engine::GameObject& object =
      Area(world, std::string(kDoubleRewardButton), screen, kBottomRight, {-60, 420}, {210, 80});
  Picture(object, "button", kRewardColour).raycastTarget = true;
  engine::GameObject& caption = Area(world, "DoubleRewardLabel", object.transform(), kCentre, {0, 0}, {210, 80});
  auto& text = caption.AddComponent<engine::Text>();
  text.text = "2X COINS  (AD)";
  text.fontSize = 24;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.color = Rgb(0.15f, 0.10f, 0.05f);
  text.raycastTarget = false;
  caption.AddComponent<game::TextFit>();
  object.SetActive(false);
  return object.AddComponent<engine::Button>();
}

}  // namespace

void BuildOrderPanels(ShopParts& parts) {
  engine::World& world = parts.world;
  engine::Transform& screen = parts.canvas->transform();
  parts.orderPanelParent = &PanelRow(world, screen);
  parts.orderPanelPrefab = &PanelTemplate(world, screen);
  parts.doubleRewardButton = &DoubleRewardButton(world, screen);
  if (parts.arrangement) {
    ArrangeRow(*parts.arrangement, *parts.orderPanelParent);
    // A tall window has the spoken lines under the crosshair: the button sits lower, just
    // over the action buttons' column.
    parts.arrangement->Add(engine::RectTransformOf(parts.doubleRewardButton->gameObject()),
                           RectPlacement::At(kBottomRight, {-40, 334}, {210, 80}));
  }
  parts.panels.push_back(&engine::RectTransformOf(parts.orderPanelParent->gameObject()));
  parts.panels.push_back(&engine::RectTransformOf(parts.doubleRewardButton->gameObject()));
}

void WireOrderPanels(ShopParts& parts, game::GamePLayManager& controller) {
  controller.orderPanelPrefab = parts.orderPanelPrefab;
  controller.orderPanelParent = parts.orderPanelParent;
  if (!parts.doubleRewardButton) return;
  controller.pizzaClaimButton = &parts.doubleRewardButton->gameObject();
  parts.doubleRewardButton->onClick.AddPersistentListener(controller, &game::GamePLayManager::GetDoubleReward);
}

}  // namespace scenes::shop

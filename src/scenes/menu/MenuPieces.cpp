/*
 * Defines the menu's palette and the MenuBuilder methods its screens are put together from. Area
 * and Stretch create a placed object, Picture and Label add a graphic to it, and LabelAt,
 * ButtonAt, Modal, TopButton and Card combine those steps. Opens and Closes then tie a button's
 * click to a modal. Shared parents come from MenuParts, so overlays, topButtons and arrangement
 * must be set before the methods that dereference them are called.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/shop/InterfaceArrangement.h"
#include "shell/GameSounds.h"
#include "shell/SoundManager.h"
#include "game/Services.h"
#include "shell/TextSize.h"

namespace scenes::menu {

namespace colours {
engine::Color Sky() { return {0.05f, 0.035f, 0.11f, 1}; }
engine::Color Panel() { return {0.09f, 0.07f, 0.16f, 0.97f}; }
engine::Color Card() { return {0.15f, 0.12f, 0.25f, 0.92f}; }
// The alpha of 0.72 dims what lies behind a modal without hiding it.
engine::Color Backdrop() { return {0.01f, 0.0f, 0.03f, 0.72f}; }
engine::Color Warm() { return {1.0f, 0.56f, 0.16f, 1}; }
engine::Color Play() { return {0.22f, 0.72f, 0.33f, 1}; }
engine::Color Ad() { return {0.95f, 0.76f, 0.12f, 1}; }
engine::Color Quiet() { return {0.3f, 0.28f, 0.42f, 1}; }
engine::Color Close() { return {0.75f, 0.2f, 0.25f, 1}; }
engine::Color Text() { return {1, 1, 1, 1}; }
engine::Color Dim() { return {0.72f, 0.69f, 0.82f, 1}; }
engine::Color Gold() { return {1.0f, 0.82f, 0.25f, 1}; }
}  // namespace colours

namespace {

constexpr Vector2 kCardSize{240, 96};
constexpr float kCardGap = 12;

}  // namespace

// parts_ has to stay tied to the caller's MenuParts: BuildMainScreen fills parts.topButtons after
// making its builder, and TopButton reads it later.
MenuBuilder::MenuBuilder(MenuParts& parts) : parts_(parts), world_(parts.world) {}

engine::GameObject& MenuBuilder::Area(std::string name, engine::Transform& parent, const Placement& at) {
  engine::GameObject& object = world_.CreateGameObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  // One point serves as both anchors and the pivot, so the offset runs from that point of the
  // parent to the same point of the object, and sizeDelta is the plain size. With kTopRight and
  // {-14, -14}, the object's top right corner lies 14 units in from its parent's.
  rect.anchorMin = rect.anchorMax = rect.pivot = at.anchor;
  rect.anchoredPosition = at.offset;
  rect.sizeDelta = at.size;
  return object;
}

engine::GameObject& MenuBuilder::Stretch(std::string name, engine::Transform& parent, Vector2 min, Vector2 max) {
  engine::GameObject& object = world_.CreateGameObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchorMin = min;
  rect.anchorMax = max;
  // With no extra size, the rect covers exactly the share of the parent between min and max. Equal
  // min and max leave a point, so the caller must set a size afterwards, as BuildSky does for its
  // stars.
  rect.sizeDelta = {0, 0};
  return object;
}

engine::Image& MenuBuilder::Picture(engine::GameObject& object, const engine::Color& color, std::string sprite,
                                    bool takesFingers) {
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  image.sprite = std::move(sprite);
  image.raycastTarget = takesFingers;
  return image;
}

engine::Text& MenuBuilder::Label(engine::GameObject& object, std::string text, int fontSize,
                                 engine::TextAnchor alignment, const engine::Color& color) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = color;
  // A caption lies over its button, so it has to let touches through to the picture that takes
  // them.
  label.raycastTarget = false;
  object.AddComponent<game::TextFit>();
  return label;
}

engine::Text& MenuBuilder::LabelAt(std::string name, engine::Transform& parent, const Placement& at,
                                   std::string text, int fontSize, const engine::Color& color) {
  return Label(Area(std::move(name), parent, at), std::move(text), fontSize, engine::TextAnchor::MiddleCenter,
               color);
}

engine::Button& MenuBuilder::ButtonAt(std::string name, engine::Transform& parent, const Placement& at,
                                      const engine::Color& color, std::string caption, int fontSize) {
  // The name is copied, not moved, because the label's name is made from it below.
  engine::GameObject& object = Area(name, parent, at);
  Picture(object, color, "button", true);
  Label(Stretch(name + "Label", object.transform()), std::move(caption), fontSize);
  auto& button = object.AddComponent<engine::Button>();
  button.onClick.AddListener([] {
    // Looked up at click time, so the button can be built before there is a sound manager, and
    // without one the click is just silent.
    if (game::SoundManager* sound = game::Services::Sound()) sound->PlayButtonSound(game::GameSounds::buttonClick);
  });
  return button;
}

void MenuBuilder::DarkCaption(engine::Button& button) {
  if (auto* caption = button.gameObject().GetComponentInChildren<engine::Text>(true)) caption->color = {0.1f, 0.07f, 0.02f, 1};
}

// Returns the modal hidden, ready to be filled. Its backdrop catches touches meant for the screen
// behind, and the content belongs in the child named "Box", a name BoxOf depends on.
engine::GameObject& MenuBuilder::Modal(std::string name, Vector2 size, std::string title) {
  engine::GameObject& modal = Stretch(name, *parts_.overlays);
  Picture(modal, colours::Backdrop(), {}, true);
  engine::GameObject& box = Area("Box", modal.transform(), {kCentre, {0, 0}, size});
  Picture(box, colours::Panel(), "panel");
  LabelAt("Title", box.transform(), {kTopCentre, {0, -22}, {size.x - 40, 56}}, std::move(title), 38,
          colours::Warm());
  modal.SetActive(false);
  return modal;
}

// Expects an object made by Modal, since the child has to exist.
engine::Transform& MenuBuilder::BoxOf(engine::GameObject& modal) { return *modal.transform().Find("Box"); }

void MenuBuilder::Opens(engine::Button& button, engine::GameObject& modal) {
  // The Ref is tested when the click comes, so a modal that is gone by then is skipped.
  button.onClick.AddListener([target = engine::Ref<engine::GameObject>(modal)] {
    if (target) target->SetActive(true);
  });
}

void MenuBuilder::Closes(engine::Button& button, engine::GameObject& modal) {
  button.onClick.AddListener([target = engine::Ref<engine::GameObject>(modal)] {
    if (target) target->SetActive(false);
  });
}

void MenuBuilder::InTallWindow(engine::GameObject& object, const shop::RectPlacement& tall) {
  parts_.arrangement->Add(engine::RectTransformOf(object), tall);
}

// `right` is the distance from the strip's right edge: Settings, at 0 and 140 wide, covers 0 to
// 140, and Rate Us, at 354 and 130 wide, covers 354 to 484 of the strip's 500.
engine::Button& MenuBuilder::TopButton(std::string name, float right, float width, const engine::Color& color,
                                       std::string caption) {
  return ButtonAt(std::move(name), *parts_.topButtons, {kRightCentre, {-right, 0}, {width, 56}}, color,
                  std::move(caption), 22);
}

engine::Button& MenuBuilder::Card(std::string name, engine::Transform& column, int slot, std::string title,
                                  const engine::Color& accent, engine::Text** line) {
  // Slot 0 is at the top and slot 1 at -(96 + 12) = -108, so two cards end at 204, the height
  // BuildColumns gives a column.
  const Placement at{kTopCentre, {0, -float(slot) * (kCardSize.y + kCardGap)}, kCardSize};
  engine::GameObject& object = Area(name, column, at);
  Picture(object, colours::Card(), "panel", true);
  Picture(Area("Accent", object.transform(), {kLeftCentre, {0, 0}, {10, kCardSize.y - 24}}), accent);
  LabelAt("Title", object.transform(), {kTopCentre, {8, -6}, {kCardSize.x - 36, 44}}, std::move(title), 28);
  engine::Text& under = LabelAt("Line", object.transform(), {kBottomCentre, {8, 8}, {kCardSize.x - 36, 36}}, "",
                                20, colours::Dim());
  // Callers that do not write to the second line may pass null.
  if (line) *line = &under;
  auto& button = object.AddComponent<engine::Button>();
  button.onClick.AddListener([] {
    if (game::SoundManager* sound = game::Services::Sound()) sound->PlayButtonSound(game::GameSounds::buttonClick);
  });
  return button;
}

}  // namespace scenes::menu

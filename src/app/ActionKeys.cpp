#include "app/ActionKeys.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

constexpr const char* kCapName = "KeyCap";
constexpr float kCapSize = 34;
constexpr int kLongNameFontSize = 15;
constexpr float kLongNameLetterWidth = 10;

// A letter fits a disc; a longer name, such as "Space", gets a pill as wide as it needs.
float CapWidth(const std::string& cap) {
  if (cap.size() <= 1) return kCapSize;
  return std::max(kCapSize, 16 + kLongNameLetterWidth * float(cap.size()));
}

// The cap's left end stays over the button's corner however wide it is.
void FitCap(engine::RectTransform& rect, const std::string& cap) {
  const float width = CapWidth(cap);
  rect.anchoredPosition = {8 + (width - kCapSize) / 2, -8};
  rect.sizeDelta = {width, kCapSize};
}

int CapFontSize(const std::string& cap) { return cap.size() > 1 ? kLongNameFontSize : 18; }

engine::GameObject& CapElement(engine::World& world, const char* name, engine::Transform& parent, const std::string& cap) {
  engine::GameObject& object = world.CreateGameObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchorMin = rect.anchorMax = {0, 1};
  rect.pivot = {0.5f, 0.5f};
  FitCap(rect, cap);
  return object;
}

// A dark disc or pill with the key's name over the button's top-left corner; it takes no
// pointers, so a tap on it still reaches the button.
engine::Transform& AddCap(engine::World& world, engine::Button& button, const std::string& cap) {
  engine::GameObject& disc = CapElement(world, kCapName, button.transform(), cap);
  auto& image = disc.AddComponent<engine::Image>();
  image.sprite = "circle";
  image.color = {0.05f, 0.05f, 0.08f, 0.85f};
  image.raycastTarget = false;
  engine::GameObject& label = world.CreateGameObject("KeyName", &disc.transform());
  engine::RectTransform& rect = engine::RectTransformOf(label);
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  auto& text = label.AddComponent<engine::Text>();
  text.text = cap;
  text.fontSize = CapFontSize(cap);
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.raycastTarget = false;
  return disc.transform();
}

}  // namespace

const std::vector<ActionKeys::Binding>& ActionKeys::Bindings() {
  static const std::vector<Binding> bindings = {
      {KeyAction::Task, scenes::shop::ActionButton::Task, engine::Key::PadA, "A"},
      {KeyAction::Pick, scenes::shop::ActionButton::Pick, engine::Key::PadB, "B"},
      {KeyAction::Drop, scenes::shop::ActionButton::Drop, engine::Key::PadX, "X"},
  };
  return bindings;
}

ActionKeys::ActionKeys(engine::World& world, std::function<bool()> blocked, const KeyBindings* keys)
    : world_(world),
      blocked_(std::move(blocked)),
      keys_(keys),
      token_(world.phase(engine::FramePhase::Input).Subscribe([this] { OnInput(); })) {}

ActionKeys::~ActionKeys() { world_.phase(engine::FramePhase::Input).Unsubscribe(token_); }

void ActionKeys::OnInput() {
  if (blocked_ && blocked_()) return;
  const engine::Input& input = engine::Input::Of(world_);
  const bool onPad = input.lastDevice() == engine::InputDevice::Gamepad;
  const bool showCaps = onPad || input.lastDevice() == engine::InputDevice::KeyboardMouse;
  std::vector<engine::Button*> shown;
  for (const Binding& binding : Bindings()) {
    engine::GameObject* object = world_.Find(scenes::shop::ButtonName(binding.button));
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->IsActive()) continue;
    shown.push_back(button);
    const engine::Key key = KeyOf(binding.action);
    ShowCap(*button, onPad ? binding.padCap : std::string(engine::KeyName(key)), showCaps);
    const bool pressed = input.GetKeyDown(key) || input.GetKeyDown(binding.padButton);
    if (pressed && button->IsInteractable()) button->Press();
  }
  if (input.aimClicked()) ClickTheOneShown(shown);
}

// The cap's words follow a key bound anew and the controller taken up.
void ActionKeys::ShowCap(engine::Button& button, const std::string& words, bool shown) {
  engine::Transform* cap = button.transform().Find(kCapName);
  if (!cap) cap = &AddCap(world_, button, words);
  engine::Transform* name = cap->Find("KeyName");
  engine::Text* text = name ? name->gameObject().GetComponent<engine::Text>() : nullptr;
  if (text && text->text != words) {
    text->text = words;
    text->fontSize = CapFontSize(words);
    FitCap(engine::RectTransformOf(cap->gameObject()), words);
  }
  cap->gameObject().SetActive(shown);
}

// Two buttons shown at once would leave the click's meaning open, so it does nothing then.
void ActionKeys::ClickTheOneShown(const std::vector<engine::Button*>& shown) const {
  if (shown.size() == 1 && shown.front()->IsInteractable()) shown.front()->Press();
}

}  // namespace app

#include "app/PauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "app/ControlSettings.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/SettingsPanel.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr int kSortingOrder = 1000;  // over every canvas of the game
const engine::Color kPanel{0.09f, 0.08f, 0.12f, 0.96f};
const engine::Color kTrack{0.25f, 0.24f, 0.3f, 1};
const engine::Color kWarm{1, 0.62f, 0.2f, 1};
const engine::Color kHint{0.75f, 0.73f, 0.8f, 1};
const engine::Color kSwitchOn{0.2f, 0.62f, 0.35f, 1};
const engine::Color kSwitchOff{0.3f, 0.29f, 0.35f, 1};
constexpr Vector2 kSwitchSize{120, 44};

GameObject& Element(engine::World& world, const char* name, Transform& parent, Vector2 position, Vector2 size) {
  GameObject& object = world.CreateGameObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

GameObject& Stretched(engine::World& world, const char* name, Transform& parent) {
  GameObject& object = world.CreateGameObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return object;
}

engine::Image& Paint(GameObject& object, engine::Color color, const char* sprite = "") {
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  image.sprite = sprite;
  return image;
}

engine::Text& Label(GameObject& object, const char* text, int size) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.raycastTarget = false;
  return label;
}

engine::Button& MenuButton(engine::World& world, const char* name, const char* text, Transform& parent,
                           Vector2 position, engine::Color color) {
  GameObject& object = Element(world, name, parent, position, {300, 64});
  Paint(object, color);
  Label(Stretched(world, "Label", object.transform()), text, 26);
  return object.AddComponent<engine::Button>();
}

void RowLabel(engine::World& world, const char* text, Transform& parent, float y) {
  Label(Element(world, "Label", parent, {-160, y}, {160, 40}), text, 22);
}

// A labelled slider, 0..1 unless told: a track, a fill from its left end and a round handle.
engine::Slider& SettingSlider(engine::World& world, const char* name, const char* text, Transform& parent,
                              float y) {
  RowLabel(world, text, parent, y);
  GameObject& object = Element(world, name, parent, {60, y}, {280, 16});
  Paint(object, kTrack);
  GameObject& fill = Stretched(world, "Fill", object.transform());
  Paint(fill, kWarm).raycastTarget = false;
  GameObject& handleArea = Stretched(world, "HandleArea", object.transform());
  GameObject& handle = Element(world, "Handle", handleArea.transform(), {0, 0}, {34, 34});
  engine::RectTransformOf(handle).anchorMin = engine::RectTransformOf(handle).anchorMax = {0, 0.5f};
  Paint(handle, {1, 1, 1, 1}, "circle").raycastTarget = false;
  auto& slider = object.AddComponent<engine::Slider>();
  slider.fillRect = engine::RectTransformOf(fill);
  slider.handleRect = engine::RectTransformOf(handle);
  return slider;
}

}  // namespace

PauseMenu::PauseMenu(engine::World& world, engine::PlayerPrefs* prefs)
    : world_(world),
      prefs_(prefs),
      invertY_{kInvertYKey, kDefaultInvertY, false, nullptr},
      antiAliasing_{kAntiAliasingKey, kDefaultAntiAliasing, false, nullptr},
      token_(world.phase(engine::FramePhase::Input).Subscribe([this] { OnInput(); })) {}

PauseMenu::~PauseMenu() { world_.phase(engine::FramePhase::Input).Unsubscribe(token_); }

bool PauseMenu::isOpen() const { return root_ && root_->activeSelf(); }

void PauseMenu::OnInput() {
  if (quitAsked_) {
    world_.Quit();
    return;
  }
  if (!engine::Input::Of(world_).GetKeyDown(engine::Key::Escape)) return;
  if (isOpen()) Close();
  else Open();
}

void PauseMenu::Open() {
  if (isOpen() || world_.hasQuit()) return;
  GameObject& root = root_ ? *root_ : Build();
  ShowStoredSettings();
  timeScaleBefore_ = world_.time().timeScale();
  world_.time().SetTimeScale(0);
  root.SetActive(true);
  HoldTheSticks();
}

void PauseMenu::Close() {
  if (!isOpen()) return;
  root_->SetActive(false);
  world_.time().SetTimeScale(timeScaleBefore_);
  LetGoOfTheSticks();
}

// Time stands still under the menu, but a stick's handle would still follow the keys.
void PauseMenu::HoldTheSticks() {
  for (engine::Joystick* stick : world_.FindObjectsOfType<engine::Joystick>()) {
    stick->Hold({0, 0});
    heldSticks_.push_back(stick);
  }
}

void PauseMenu::LetGoOfTheSticks() {
  for (const engine::Ref<engine::Joystick>& stick : heldSticks_) {
    if (stick) stick->Release();
  }
  heldSticks_.clear();
}

GameObject& PauseMenu::Build() {
  GameObject& root = world_.CreateGameObject("PauseMenu");
  world_.DontDestroyOnLoad(root);
  root.SetActive(false);
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  // The panel is nearly as tall as the reference screen: it scales with the window's height
  // so that it fits whatever the window's shape.
  canvas.matchWidthOrHeight = 1;
  // The backdrop dims the game and takes every pointer meant for it.
  Paint(Stretched(world_, "Backdrop", root.transform()), {0, 0, 0, 0.55f});
  GameObject& panel = Element(world_, "Panel", root.transform(), {0, 0}, {480, 640});
  Paint(panel, kPanel);
  Label(Element(world_, "Title", panel.transform(), {0, 270}, {400, 60}), "Paused", 40);
  auto& settings = panel.AddComponent<game::SettingsPanel>();
  settings.musicSlider = SettingSlider(world_, "MusicSlider", "Music", panel.transform(), 195);
  settings.soundSlider = SettingSlider(world_, "SoundSlider", "Sound", panel.transform(), 139);
  engine::Slider& look = SettingSlider(world_, "LookSensitivitySlider", "Look speed", panel.transform(), 83);
  look.SetMinValue(kLowestLookSensitivity);
  look.SetMaxValue(kHighestLookSensitivity);
  look.onValueChanged.AddListener([this](float value) {
    if (prefs_) prefs_->SetFloat(kLookSensitivityKey, value);
  });
  lookSlider_ = look;
  BuildSwitch(invertY_, "InvertYSwitch", "Invert Y", panel, 27);
  BuildSwitch(antiAliasing_, "AntiAliasingSwitch", "Anti-aliasing", panel, -29);
  MenuButton(world_, "ResumeButton", "Resume", panel.transform(), {0, -115}, {0.18f, 0.5f, 0.9f, 1})
      .onClick.AddListener([this] { Close(); });
  MenuButton(world_, "QuitButton", "Quit", panel.transform(), {0, -191}, {0.75f, 0.15f, 0.15f, 1})
      .onClick.AddListener([this] { quitAsked_ = true; });
  engine::Text& hint = Label(Element(world_, "MouseHint", panel.transform(), {0, -265}, {440, 50}),
                             "Click the game to look with the mouse;\nright-click frees the cursor.", 18);
  hint.color = kHint;
  root_ = root;
  return root;
}

void PauseMenu::BuildSwitch(Switch& row, const char* name, const char* text, GameObject& panel, float y) {
  RowLabel(world_, text, panel.transform(), y);
  GameObject& object = Element(world_, name, panel.transform(), {-20, y}, kSwitchSize);
  Paint(object, kSwitchOff);
  row.caption = Label(Stretched(world_, "Label", object.transform()), "", 22);
  object.AddComponent<engine::Button>().onClick.AddListener([this, &row] { Flip(row); });
}

// The settings may have changed since the menu was last open (the console's `pref set`).
void PauseMenu::ShowStoredSettings() {
  const float sensitivity = prefs_ ? ReadLookSettings(*prefs_).sensitivity : kDefaultLookSensitivity;
  if (lookSlider_) lookSlider_->SetValueWithoutNotify(sensitivity);
  for (Switch* row : {&invertY_, &antiAliasing_}) {
    ShowSwitch(*row, (prefs_ ? prefs_->GetInt(row->key, row->defaultValue) : row->defaultValue) != 0);
  }
}

void PauseMenu::Flip(Switch& row) {
  const bool on = !row.on;
  if (prefs_) prefs_->SetInt(row.key, on ? 1 : 0);
  ShowSwitch(row, on);
}

void PauseMenu::ShowSwitch(Switch& row, bool on) {
  row.on = on;
  if (!row.caption) return;
  row.caption->text = on ? "On" : "Off";
  Transform* button = row.caption->transform().parent();
  if (auto* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr) {
    image->color = on ? kSwitchOn : kSwitchOff;
  }
}

}  // namespace app

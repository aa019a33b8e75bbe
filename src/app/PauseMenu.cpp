/*
 * Builds and runs the pause menu from engine UI objects: a settings page, and a keys page when the
 * menu was given key bindings. One callback in the world's input phase opens and closes it, passes
 * a key press to a row that waits for one, and carries out a quit the button asked for. Opening
 * stops game time and holds the joysticks; closing undoes both. The objects are built at the first
 * opening, marked to outlive scene loads, and from then on shown and hidden. The menu's own rows
 * are read from the preferences at each opening and written when the player changes them.
 */
#include "app/PauseMenu.h"

#include <string>

#include "app/ControlSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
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
#include "shell/TextSize.h"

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
constexpr Vector2 kSwitchSize{120, 34};
// Two pages on one small panel, so that it fits a 640 x 480 canvas, which is what a 4:3
// window leaves at the largest text size: the settings, and the keys with the mouse's hint.
constexpr Vector2 kPanelSize{620, 460};
constexpr float kTitleY = 196;
constexpr float kFirstRow = 140;
constexpr float kRowStep = 40;
constexpr float kLabelX = -160;
constexpr float kControlX = 110;
constexpr float kButtonRowY = -190;
constexpr Vector2 kPageButtonSize{180, 56};
// The keys' page: the walking keys on the left, the others on the right.
constexpr int kKeysPerColumn = 4;
constexpr float kKeyColumnX[] = {-150, 150};
constexpr float kKeyRowStep = 44;
const engine::Color kKeyCap{0.2f, 0.2f, 0.26f, 1};
const engine::Color kKeyListening{0.85f, 0.5f, 0.15f, 1};
const engine::Color kResumeColour{0.18f, 0.5f, 0.9f, 1};
const engine::Color kQuitColour{0.75f, 0.15f, 0.15f, 1};
const engine::Color kPageColour{0.3f, 0.29f, 0.35f, 1};

// Row 0 is at 140 and row 7, the last, at 140 - 7 * 40 = -140. A switch there ends at -157, just
// above the page buttons, whose top edge is at -190 + 28 = -162. Another row would run into them.
float RowY(int row) { return kFirstRow - kRowStep * float(row); }

// Sets position and size only and leaves the anchors as they were made; a caller that needs others
// sets them afterwards, as the slider's handle does.
GameObject& Element(engine::World& world, const char* name, Transform& parent, Vector2 position, Vector2 size) {
  GameObject& object = world.CreateGameObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

// A child that fills its parent at any size: the anchors sit on opposite corners and sizeDelta
// adds nothing to the span between them.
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
  // Labels lie over the buttons they name, so they must let the pointer through to the button's
  // own image.
  label.raycastTarget = false;
  return label;
}

engine::Button& MenuButton(engine::World& world, const char* name, const char* text, Transform& parent,
                           float x, engine::Color color) {
  GameObject& object = Element(world, name, parent, {x, kButtonRowY}, kPageButtonSize);
  Paint(object, color);
  Label(Stretched(world, "Label", object.transform()), text, 24);
  return object.AddComponent<engine::Button>();
}

void RowLabel(engine::World& world, const char* text, Transform& parent, float y) {
  Label(Element(world, "Label", parent, {kLabelX, y}, {200, 34}), text, 20);
}

// A labelled slider, 0..1 unless told: a track, a fill from its left end and a round handle.
engine::Slider& SettingSlider(engine::World& world, const char* name, const char* text, Transform& parent,
                              float y) {
  RowLabel(world, text, parent, y);
  GameObject& object = Element(world, name, parent, {kControlX, y}, {260, 16});
  Paint(object, kTrack);
  GameObject& fill = Stretched(world, "Fill", object.transform());
  Paint(fill, kWarm).raycastTarget = false;
  GameObject& handleArea = Stretched(world, "HandleArea", object.transform());
  GameObject& handle = Element(world, "Handle", handleArea.transform(), {0, 0}, {30, 30});
  // Both anchors meet at one point, the left end at half height, so the handle keeps its 30 by 30
  // size instead of stretching with its area.
  engine::RectTransformOf(handle).anchorMin = engine::RectTransformOf(handle).anchorMax = {0, 0.5f};
  Paint(handle, {1, 1, 1, 1}, "circle").raycastTarget = false;
  auto& slider = object.AddComponent<engine::Slider>();
  slider.fillRect = engine::RectTransformOf(fill);
  slider.handleRect = engine::RectTransformOf(handle);
  return slider;
}

}  // namespace

// The menu owns neither pointer, and either may be null. Without prefs its own rows show defaults
// and changes are not stored; without keys there is no keys page and the default pause key
// applies. The input callback holds `this`, so the destructor has to unsubscribe it.
PauseMenu::PauseMenu(engine::World& world, engine::PlayerPrefs* prefs, ControlKeys* keys)
    : world_(world),
      prefs_(prefs),
      keys_(keys),
      invertY_{kInvertYKey, kDefaultInvertY, false, nullptr},
      antiAliasing_{kAntiAliasingKey, kDefaultAntiAliasing, false, nullptr},
      token_(world.phase(engine::FramePhase::Input).Subscribe([this] { OnInput(); })) {}

PauseMenu::~PauseMenu() { world_.phase(engine::FramePhase::Input).Unsubscribe(token_); }

// The root object's active state is the only record of being open, so there is no second flag to
// keep in step. Before the first build the answer is false.
bool PauseMenu::isOpen() const { return root_ && root_->activeSelf(); }

// The order of the checks matters. A requested quit comes first, and a waiting key row takes the
// press before the pause key is looked at, so the pause key can itself be pressed as a new binding
// without closing the menu.
void PauseMenu::OnInput() {
  if (quitAsked_) {
    world_.Quit();
    return;
  }
  const engine::Input& input = engine::Input::Of(world_);
  // Painted on each pass while the menu is open, because the caption can change without a call to
  // this class.
  if (isOpen()) PaintSubtitlesSwitch();
  if (listeningFor_ >= 0 && isOpen()) {
    BindPressedKey();
    return;
  }
  if (!input.GetKeyDown(PauseKey()) && !input.GetKeyDown(engine::Key::PadStart)) return;
  if (isOpen()) Close();
  else Open();
}

engine::Key PauseMenu::PauseKey() const {
  return keys_ ? keys_->bindings().KeyOf(KeyAction::Pause) : KeyBindings().KeyOf(KeyAction::Pause);
}

// The first keyboard key pressed is the one asked for; a controller button ends the wait.
void PauseMenu::BindPressedKey() {
  const engine::Input& input = engine::Input::Of(world_);
  if (input.GetKeyDown(engine::Key::PadStart) || input.GetKeyDown(engine::Key::PadB)) {
    listeningFor_ = -1;
    Say("");
    ShowKeys();
    return;
  }
  // Keys are scanned in rising order, so when two go down in the same frame the lower value wins.
  // The scan stops short of the controller's buttons.
  for (int key = 0; key < int(engine::kFirstPadButton); ++key) {
    if (!input.GetKeyDown(engine::Key(key))) continue;
    const KeyAction action = KeyAction(listeningFor_);
    // The action was copied out above because the wait is cleared here. It ends whatever Bind
    // answers, and that answer becomes the message on the page.
    listeningFor_ = -1;
    Say(keys_->Bind(action, engine::Key(key)));
    ShowKeys();
    return;
  }
}

void PauseMenu::Open() {
  // Opening twice would save the menu's own time scale of 0 as the one to return to, and Close
  // would then leave the game standing still.
  if (isOpen() || world_.hasQuit()) return;
  GameObject& root = root_ ? *root_ : Build();
  // Page and rows are set while the root is still inactive, so a menu closed on the keys page
  // comes back on the settings, with current values from the start.
  ShowPage(Page::Settings);
  ShowStoredSettings();
  timeScaleBefore_ = world_.time().timeScale();
  world_.time().SetTimeScale(0);
  root.SetActive(true);
  HoldTheSticks();
}

void PauseMenu::Close() {
  // Without this test, closing a closed menu would put back a time scale saved at some earlier
  // opening.
  if (!isOpen()) return;
  listeningFor_ = -1;
  Say("");
  root_->SetActive(false);
  // Goes back to the scale found at opening rather than to 1, so a game that ran slower or faster
  // keeps its pace.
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
    // A stick may have been destroyed while the menu was open, so each reference is tested first.
    if (stick) stick->Release();
  }
  // Emptied so that the next opening starts a fresh list and no stick is released again for an
  // earlier one.
  heldSticks_.clear();
}

GameObject& PauseMenu::Build() {
  GameObject& root = world_.CreateGameObject("PauseMenu");
  world_.DontDestroyOnLoad(root);
  root.SetActive(false);
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  // The panel scales with the window's height, so that it fits whatever the window's shape,
  // and grows with the text size.
  canvas.matchWidthOrHeight = 1;
  root.AddComponent<game::TextSize>().canvas = canvas;
  // The backdrop dims the game and takes every pointer meant for it.
  Paint(Stretched(world_, "Backdrop", root.transform()), {0, 0, 0, 0.55f});
  GameObject& panel = Element(world_, "Panel", root.transform(), {0, 0}, kPanelSize);
  Paint(panel, kPanel);
  settingsPage_ = Stretched(world_, "SettingsPage", panel.transform());
  Label(Element(world_, "Title", settingsPage_->transform(), {0, kTitleY}, {400, 50}), "Paused", 36);
  BuildComfortRows(panel, settingsPage_->transform());
  // 620 / 2 - 180 / 2 - 20 = 200. The outer buttons then span 110 to 290 on either side, 20 short
  // of the panel's edge and 20 clear of the middle button, which spans -90 to 90.
  const float sideX = kPanelSize.x / 2 - kPageButtonSize.x / 2 - 20;
  MenuButton(world_, "ResumeButton", "Resume", settingsPage_->transform(), -sideX, kResumeColour)
      .onClick.AddListener([this] { Close(); });
  // The click only sets a flag. OnInput ends the world in a later input phase, so that does not
  // happen inside the button's own callback.
  MenuButton(world_, "QuitButton", "Quit", settingsPage_->transform(), sideX, kQuitColour)
      .onClick.AddListener([this] { quitAsked_ = true; });
  if (keys_) {
    MenuButton(world_, "KeysButton", "Keys", settingsPage_->transform(), 0, kPageColour)
        .onClick.AddListener([this] { ShowPage(Page::Keys); });
    BuildKeysPage(panel);
  }
  root_ = root;
  return root;
}

void PauseMenu::BuildComfortRows(GameObject& panel, Transform& page) {
  // The component sits on the panel and not on a page, so switching pages does not deactivate it.
  auto& settings = panel.AddComponent<game::SettingsPanel>();
  settings.musicSlider = SettingSlider(world_, "MusicSlider", "Music", page, RowY(0));
  settings.soundSlider = SettingSlider(world_, "SoundSlider", "Sound", page, RowY(1));
  settings.voiceSlider = SettingSlider(world_, "VoiceSlider", "Voice", page, RowY(2));
  engine::Slider& look = SettingSlider(world_, "LookSensitivitySlider", "Look speed", page, RowY(3));
  // The limits are set before the listener is added, so a change they make to the value cannot be
  // stored as if the player had moved the slider.
  look.SetMinValue(kLowestLookSensitivity);
  look.SetMaxValue(kHighestLookSensitivity);
  look.onValueChanged.AddListener([this](float value) {
    if (prefs_) prefs_->SetFloat(kLookSensitivityKey, value);
  });
  lookSlider_ = look;
  BuildSwitch(invertY_, "InvertYSwitch", "Invert Y", page, RowY(4));
  BuildSwitch(antiAliasing_, "AntiAliasingSwitch", "Anti-aliasing", page, RowY(5));
  // The settings panel keeps these two itself.
  const auto settingSwitch = [&](const char* name, const char* text, float y, engine::Ref<engine::Text>& caption) {
    RowLabel(world_, text, page, y);
    GameObject& object = SwitchElement(name, page, y);
    caption = Label(Stretched(world_, "Label", object.transform()), "", 20);
    return engine::Ref<engine::Button>(object.AddComponent<engine::Button>());
  };
  settings.subtitlesSwitch = settingSwitch("SubtitlesSwitch", "Subtitles", RowY(6), settings.subtitlesCaption);
  subtitlesCaption_ = settings.subtitlesCaption;
  settings.textSizeSwitch = settingSwitch("TextSizeSwitch", "Text size", RowY(7), settings.textSizeCaption);
}

// The switches' left ends line up with the sliders'.
GameObject& PauseMenu::SwitchElement(const char* name, Transform& page, float y) {
  // A slider 260 wide centred on 110 begins at -20. The switch is 120 wide, so its centre is 110 -
  // 130 + 60 = 40 and it begins at -20 too.
  GameObject& object = Element(world_, name, page, {kControlX - 130 + kSwitchSize.x / 2, y}, kSwitchSize);
  Paint(object, kSwitchOff);
  return object;
}

void PauseMenu::BuildKeysPage(GameObject& panel) {
  keysPage_ = Stretched(world_, "KeysPage", panel.transform());
  Transform& page = keysPage_->transform();
  Label(Element(world_, "Title", page, {0, kTitleY}, {400, 50}), "Keys", 36);
  BuildKeyRows(page);
  engine::Text& hint = Label(Element(world_, "MouseHint", page, {0, -122}, {560, 50}),
                             "Click the game to look with the mouse;\nright-click frees the cursor.", 18);
  hint.color = kHint;
  MenuButton(world_, "KeysBackButton", "Back", page, 0, kPageColour).onClick.AddListener([this] {
    ShowPage(Page::Settings);
  });
  keysPage_->SetActive(false);
}

void PauseMenu::ShowPage(Page page) {
  // Changing pages gives up a pending wait; otherwise the next key press would bind a row that is
  // no longer on show.
  listeningFor_ = -1;
  Say("");
  ShowKeys();
  if (settingsPage_) settingsPage_->SetActive(page == Page::Settings);
  if (keysPage_) keysPage_->SetActive(page == Page::Keys);
}

void PauseMenu::BuildKeyRows(Transform& page) {
  for (int action = 0; action < kKeyActions; ++action) {
    // Actions 0 to 3 fill the left column and 4 to 7 the right: action 5 lands in column 1, row 1,
    // at x 150 and y 140 - 44 = 96. With two columns there is room for eight actions at most.
    const float x = kKeyColumnX[action / kKeysPerColumn];
    const float y = kFirstRow - kKeyRowStep * float(action % kKeysPerColumn);
    const std::string label(ActionLabel(KeyAction(action)));
    // In the left column the label spans -285 to -135 and the key -130 to -20. The right column
    // runs from 15 to 280, inside the panel's half width of 310.
    Label(Element(world_, "Label", page, {x - 60, y}, {150, 36}), label.c_str(), 20);
    // "KeyForWalkForward", "KeyForTask"...
    const std::string name = "KeyFor" + std::string(game::ActionWord(KeyAction(action)));
    GameObject& key = Element(world_, name.c_str(), page, {x + 75, y}, {110, 36});
    Paint(key, kKeyCap);
    keyCaptions_[std::size_t(action)] = Label(Stretched(world_, "Label", key.transform()), "", 20);
    // `action` is captured by value so that each button keeps its own row after the loop has moved
    // on.
    key.AddComponent<engine::Button>().onClick.AddListener([this, action] { StartListening(KeyAction(action)); });
  }
  // 140 - 44 * 4 - 4 = -40, so the button spans -60 to -20, below the last key row, which ends at
  // -10. The message under it ends at -95, just above the mouse hint's top edge at -97.
  const float resetY = kFirstRow - kKeyRowStep * float(kKeysPerColumn) - 4;
  GameObject& reset = Element(world_, "ResetKeysButton", page, {0, resetY}, {220, 40});
  Paint(reset, kSwitchOff);
  Label(Stretched(world_, "Label", reset.transform()), "Reset keys", 20);
  reset.AddComponent<engine::Button>().onClick.AddListener([this] {
    listeningFor_ = -1;
    keys_->Reset();
    Say("The keys are back to their defaults");
    ShowKeys();
  });
  keyMessage_ = Label(Element(world_, "KeyMessage", page, {0, resetY - 40}, {560, 30}), "", 18);
  keyMessage_->color = kWarm;
  ShowKeys();
}

// Clicking the row that waits already gives up the wait.
void PauseMenu::StartListening(KeyAction action) {
  // One index holds the wait, so clicking a second row moves it there and the first row shows its
  // key again.
  listeningFor_ = listeningFor_ == int(action) ? -1 : int(action);
  Say(listeningFor_ >= 0 ? "Press the new key" : "");
  ShowKeys();
}

// Rewrites every row from the bindings, so callers need not know which one changed. A waiting row
// shows dots in place of its key.
void PauseMenu::ShowKeys() {
  if (!keys_) return;
  for (int action = 0; action < kKeyActions; ++action) {
    engine::Text* caption = keyCaptions_[std::size_t(action)].Get();
    if (!caption) continue;
    const bool listening = listeningFor_ == action;
    caption->text = listening ? "..." : std::string(engine::KeyName(keys_->bindings().KeyOf(KeyAction(action))));
    // The colour belongs to the button, which is the parent of the caption's object, so keeping
    // the caption alone is enough to reach both.
    Transform* key = caption->transform().parent();
    if (auto* image = key ? key->gameObject().GetComponent<engine::Image>() : nullptr) {
      image->color = listening ? kKeyListening : kKeyCap;
    }
  }
}

void PauseMenu::Say(const std::string& message) {
  if (keyMessage_) keyMessage_->text = message;
}

void PauseMenu::BuildSwitch(Switch& row, const char* name, const char* text, Transform& page, float y) {
  RowLabel(world_, text, page, y);
  GameObject& object = SwitchElement(name, page, y);
  row.caption = Label(Stretched(world_, "Label", object.transform()), "", 20);
  // The row is captured by reference, which works because callers pass members of this menu; a
  // local Switch would be gone by the time of the click.
  object.AddComponent<engine::Button>().onClick.AddListener([this, &row] { Flip(row); });
}

// The settings may have changed since the menu was last open (the console's `pref set`).
void PauseMenu::ShowStoredSettings() {
  const float sensitivity = prefs_ ? ReadLookSettings(*prefs_).sensitivity : kDefaultLookSensitivity;
  // Set without notifying, so that showing the stored value does not trigger the listener that
  // writes it back.
  if (lookSlider_) lookSlider_->SetValueWithoutNotify(sensitivity);
  ShowKeys();
  for (Switch* row : {&invertY_, &antiAliasing_}) {
    // Any stored number other than 0 counts as on, while Flip writes only 1 or 0.
    ShowSwitch(*row, (prefs_ ? prefs_->GetInt(row->key, row->defaultValue) : row->defaultValue) != 0);
  }
}

void PauseMenu::Flip(Switch& row) {
  // Flips the state on show rather than the stored one, so the switch also works without
  // preferences.
  const bool on = !row.on;
  if (prefs_) prefs_->SetInt(row.key, on ? 1 : 0);
  ShowSwitch(row, on);
}

// The settings panel writes the switch's caption; its colour follows, as the other switches'.
void PauseMenu::PaintSubtitlesSwitch() {
  if (!subtitlesCaption_) return;
  // The caption's text is the only sign of the state here: wording other than exactly "On" paints
  // the switch as off.
  PaintSwitch(*subtitlesCaption_, subtitlesCaption_->text == "On");
}

void PauseMenu::PaintSwitch(engine::Text& caption, bool on) {
  Transform* button = caption.transform().parent();
  if (auto* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr) {
    image->color = on ? kSwitchOn : kSwitchOff;
  }
}

void PauseMenu::ShowSwitch(Switch& row, bool on) {
  // Recorded before the caption is tested, so the next Flip starts from the right state even when
  // there is no caption to update.
  row.on = on;
  if (!row.caption) return;
  row.caption->text = on ? "On" : "Off";
  PaintSwitch(*row.caption, on);
}

}  // namespace app

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/ControlSettings.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/Key.h"

namespace engine {
class GameObject;
class Joystick;
class PlayerPrefs;
class Slider;
class Text;
class Transform;
class World;
}  // namespace engine

namespace app {

// The desktop's pause menu: Esc (or the key bound to pause, or a controller's Start) opens
// it over the game, stopping game time, with the settings panel's rows (the music, sound
// and voice sliders, subtitles and the text size, stored as the game stores them), the
// mouse's look sensitivity, inverted looking and anti-aliasing (stored in `prefs`, when
// given), Resume and Quit; the pause key or Resume closes it and gives back the time scale
// the game had. When `keys` are given, its Keys button turns to a page with a row per
// keyboard action (click its key, then press the new one; a key already taken is refused
// with the reason; "Reset keys" brings back the defaults; the mouse's hint is there too).
// It grows with the text size. It covers the whole screen and takes every pointer while
// open, and holds the on-screen sticks at rest, so the walking keys do not reach them
// either. It is built on first opening and outlives scene loads.
class PauseMenu {
 public:
  // `keys` must outlive the menu.
  explicit PauseMenu(engine::World& world, engine::PlayerPrefs* prefs = nullptr, ControlKeys* keys = nullptr);
  ~PauseMenu();
  PauseMenu(const PauseMenu&) = delete;
  PauseMenu& operator=(const PauseMenu&) = delete;

  bool isOpen() const;
  void Open();
  void Close();

 private:
  // A row that switches a stored 0/1 setting, its caption reading On or Off.
  struct Switch {
    std::string_view key;
    int defaultValue;
    bool on = false;  // as shown
    engine::Ref<engine::Text> caption;
  };

  enum class Page { Settings, Keys };

  void OnInput();
  engine::Key PauseKey() const;
  engine::GameObject& Build();
  void BuildComfortRows(engine::GameObject& panel, engine::Transform& page);
  engine::GameObject& SwitchElement(const char* name, engine::Transform& page, float y);
  void BuildKeysPage(engine::GameObject& panel);
  void BuildKeyRows(engine::Transform& page);
  void ShowPage(Page page);
  void StartListening(KeyAction action);
  void BindPressedKey();
  void ShowKeys();
  void Say(const std::string& message);
  void BuildSwitch(Switch& row, const char* name, const char* text, engine::Transform& page, float y);
  void ShowStoredSettings();
  void HoldTheSticks();
  void LetGoOfTheSticks();
  void Flip(Switch& row);
  static void ShowSwitch(Switch& row, bool on);
  static void PaintSwitch(engine::Text& caption, bool on);
  void PaintSubtitlesSwitch();

  engine::World& world_;
  engine::PlayerPrefs* prefs_;
  ControlKeys* keys_;
  std::array<engine::Ref<engine::Text>, kKeyActions> keyCaptions_{};
  engine::Ref<engine::Text> keyMessage_;
  engine::Ref<engine::Text> subtitlesCaption_;
  // The action waiting for its new key, if any.
  int listeningFor_ = -1;
  engine::Ref<engine::Slider> lookSlider_;
  std::vector<engine::Ref<engine::Joystick>> heldSticks_;
  Switch invertY_;
  Switch antiAliasing_;
  engine::SubscriptionToken token_;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> settingsPage_;
  engine::Ref<engine::GameObject> keysPage_;
  float timeScaleBefore_ = 1;
  // Quit ends the game at the next frame, never inside the click that destroys the button.
  bool quitAsked_ = false;
};

}  // namespace app

#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Joystick;
class PlayerPrefs;
class Slider;
class Text;
class World;
}  // namespace engine

namespace app {

// The desktop's pause menu: Esc opens it over the game, stopping game time, with the music
// and sound sliders of the settings (stored as the game stores them), the mouse's look
// sensitivity, inverted looking and anti-aliasing (stored in `prefs`, when given), Resume
// and Quit; Esc or Resume closes it and gives back the time scale the game had. It covers
// the whole screen and takes every pointer while open, and holds the on-screen sticks at
// rest, so the walking keys do not reach them either. It is built on first opening and
// outlives scene loads.
class PauseMenu {
 public:
  explicit PauseMenu(engine::World& world, engine::PlayerPrefs* prefs = nullptr);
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

  void OnInput();
  engine::GameObject& Build();
  void BuildSwitch(Switch& row, const char* name, const char* text, engine::GameObject& panel, float y);
  void ShowStoredSettings();
  void HoldTheSticks();
  void LetGoOfTheSticks();
  void Flip(Switch& row);
  static void ShowSwitch(Switch& row, bool on);

  engine::World& world_;
  engine::PlayerPrefs* prefs_;
  engine::Ref<engine::Slider> lookSlider_;
  std::vector<engine::Ref<engine::Joystick>> heldSticks_;
  Switch invertY_;
  Switch antiAliasing_;
  engine::SubscriptionToken token_;
  engine::Ref<engine::GameObject> root_;
  float timeScaleBefore_ = 1;
  // Quit ends the game at the next frame, never inside the click that destroys the button.
  bool quitAsked_ = false;
};

}  // namespace app

#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

// The desktop's pause menu: Esc opens it over the game, stopping game time, with the music
// and sound sliders of the settings (stored as the game stores them), Resume and Quit; Esc
// or Resume closes it and gives back the time scale the game had. It is built on first
// opening and outlives scene loads.
class PauseMenu {
 public:
  explicit PauseMenu(engine::World& world);
  ~PauseMenu();
  PauseMenu(const PauseMenu&) = delete;
  PauseMenu& operator=(const PauseMenu&) = delete;

  bool isOpen() const;
  void Open();
  void Close();

 private:
  void OnInput();
  engine::GameObject& Build();

  engine::World& world_;
  engine::SubscriptionToken token_;
  engine::Ref<engine::GameObject> root_;
  float timeScaleBefore_ = 1;
  // Quit ends the game at the next frame, never inside the click that destroys the button.
  bool quitAsked_ = false;
};

}  // namespace app

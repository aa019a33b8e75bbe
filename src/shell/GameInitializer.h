#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A timed switch: a while after its scene starts, the scene at `NextSceneIndex` is loaded
// in the background and shown once ready.
class GameInitializer final : public engine::Behaviour {
 public:
  int NextSceneIndex = 1;
  float delay = 10;  // seconds of game time before the load starts

  void Start() override;
  void LoadScene();

  void Describe(engine::FieldVisitor& inspector) override;
};

// A timed switch to the scene "Splash", loaded at once.
class DataFetching final : public engine::Behaviour {
 public:
  float delay = 8;  // seconds of game time before the switch

  void Start() override;
  void LoadSplashScene();

  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace game

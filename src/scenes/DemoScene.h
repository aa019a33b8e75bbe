#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class World;
}

namespace scenes {

// A turntable with a pizza tray that spins for a few seconds of game time, reporting each
// second, then ends the game: the smallest proof that the engine runs.
class DemoDirector : public engine::Behaviour {
 public:
  float runSeconds = 3;
  float spinDegreesPerSecond = 90;
  engine::Ref<engine::Transform> tray;

  void Start() override;
  void Update() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  engine::Routine Report();
};

void BuildDemoScene(engine::World& world);

}  // namespace scenes

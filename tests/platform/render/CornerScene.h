#pragma once

#include "engine/core/World.h"

namespace engine {
class GameObject;
}

namespace test {

// A corner of a pizza shop at night for the renderer's tests: a tiled floor and a back
// wall, a red-and-white counter with a pizza on it, a steel oven with a glowing window,
// two warm lamps, a customer, a glass, an arrow sprite over the outlined box, and the
// interface of thumbs (coins panel, three action buttons, joystick, crosshair, a radial
// countdown, a faded group). The camera stands where a player would.
struct CornerScene {
  explicit CornerScene(engine::World& world);

  engine::World& world;
  engine::GameObject* outlinedBox = nullptr;
  engine::GameObject* backWall = nullptr;
  engine::GameObject* coinsLabel = nullptr;
};

}  // namespace test

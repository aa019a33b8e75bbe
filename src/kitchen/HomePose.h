#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game::kitchen {

// Where a supply item starts, as a world pose, and whether it is there: remembered when the
// item first wakes and taken back after each order.
struct HomePose {
  engine::Vector3 position{0, 0, 0};
  engine::Quaternion rotation{1, 0, 0, 0};
  bool atHome = true;

  void Save(const engine::Transform& item);
  // Stops the item's glides, detaches it keeping its world pose, and sets it back home.
  void Restore(engine::Transform& item);
};

}  // namespace game::kitchen

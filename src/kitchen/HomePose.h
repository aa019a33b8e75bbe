#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game::kitchen {

// Where a supply item starts, as a world pose and size, and whether it is there: remembered
// when the item first wakes and taken back after each order. The size comes back too: a
// counter or a customer's hand gives the item a scale of its own.
struct HomePose {
  engine::Vector3 position{0, 0, 0};
  engine::Quaternion rotation{1, 0, 0, 0};
  engine::Vector3 scale{1, 1, 1};
  bool atHome = true;

  void Save(const engine::Transform& item);
  // Stops the item's glides, detaches it, and sets it back home at its starting size.
  void Restore(engine::Transform& item);
};

}  // namespace game::kitchen

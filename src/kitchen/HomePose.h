#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game::kitchen {

// Where a supply item starts, as a world pose and size, and whether it is there: remembered
// when the item first wakes and taken back after each order.
struct HomePose {
  engine::Vector3 position{0, 0, 0};
  engine::Quaternion rotation{1, 0, 0, 0};
  // A customer's hand sizes what it holds to fit; the item takes its own size back home.
  engine::Vector3 scale{1, 1, 1};
  bool atHome = true;

  void Save(const engine::Transform& item);
  // Stops the item's glides, detaches it, and sets it back home in its own size.
  void Restore(engine::Transform& item);
};

}  // namespace game::kitchen

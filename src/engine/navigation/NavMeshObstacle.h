#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Something nobody walks through or stands on: counters, walls, ovens. A solid box of `size`
// around `center`, in the object's own space and posed by its transform. The floor under it,
// and within an agent's radius of it, is left out of the navigation mesh. Read when the mesh
// is baked: moving it later needs another bake.
class NavMeshObstacle final : public Component {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};  // a negative side counts as its length

  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine

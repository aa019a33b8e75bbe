#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Floor for the navigation mesh: the top face of a box of `size` around `center`, both in the
// object's own space and posed by its transform. Only that face is walked on, and only where
// it is no steeper than the bake allows; a shop floor is one or a few of these. Read when the
// mesh is baked: moving it later needs another bake.
class NavMeshSurface final : public Component {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};  // a negative side counts as its length

  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine

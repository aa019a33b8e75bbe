#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace platform {

struct MeshVertex {
  engine::Vector3 position;
  // Capsules only: +1 for the upper half, -1 for the lower, which the shader pushes apart
  // so the hemispheres stay round however tall the capsule is scaled. 0 elsewhere.
  float capsuleHalf;
  engine::Vector3 normal;
};

// One shape's triangles, each wound so that (b - a) x (c - a) points out of the surface.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
  bool closed = true;  // a solid: its back faces are never seen
};

// The extra shapes the renderer draws itself: the flat arrow of an arrow sprite.
enum class BuiltinMesh { Arrow };

// The shapes of MeshShape at unit size around their centre (see MeshRenderer.h).
MeshData BuildMesh(engine::MeshShape shape);
// A flat arrow in the quad's plane (1 x 1, facing +Z), pointing down -Y, at a target
// below it.
MeshData BuildMesh(BuiltinMesh mesh);

}  // namespace platform

#pragma once

#include <optional>
#include <vector>

#include "engine/physics/CollisionFlags.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// How an upright capsule moves among the solids.
struct MoverSettings {
  float skinWidth = 0.08f;  // the gap kept to every surface
  float stepOffset = 0.3f;
  float slopeLimitCos = 0.70710678f;  // cosine of the steepest walkable slope
};

// Moves an upright capsule by a displacement through the solid colliders of a world, the
// way the character controller does: first up (by the displacement's rise, plus the step
// offset when it may step), then sideways, sliding along what it meets, then down again
// (by the displacement's fall plus whatever the step rise used), standing on walkable
// ground. Every sweep stops `skinWidth` short of the surface it meets, so the capsule
// never passes through anything however thin. The mover's own collider and every collider
// below it in the hierarchy (what it carries) are not met.
class CapsuleMover {
 public:
  struct Outcome {
    Vector3 displacement{0, 0, 0};
    CollisionFlags flags = CollisionFlags::None;
  };

  CapsuleMover(PhysicsWorld& physics, const Collider& self, const MoverSettings& settings)
      : physics_(physics), self_(self), settings_(settings) {}

  Outcome Move(const RoundedSegment& capsule, const Vector3& displacement, bool mayStep);

 private:
  struct Hit {
    float fraction;         // of the swept displacement, where the sweep stopped
    Vector3 normal;         // from the surface toward the capsule's core
    Vector3 surfaceNormal;  // of the face met, for the slope test
    Vector3 point;          // on the surface
  };
  struct Attempt {
    Vector3 offset{0, 0, 0};
    CollisionFlags flags = CollisionFlags::None;
    bool landedOnSteep = false;  // the down pass ended against a slope too steep to stand on
    float landingY = 0;          // where the down pass came to stand, if it did
    bool stood = false;
    bool stepRefused = false;    // the step rise led somewhere a step may not go
  };

  void Gather(const RoundedSegment& capsule, float reach);
  Vector3 Recover(const RoundedSegment& capsule);
  Attempt Passes(const RoundedSegment& capsule, const Vector3& sideways, float rise, float fall,
                 float stepRise);
  void SlideSideways(const RoundedSegment& capsule, const Vector3& sideways, float feetY,
                     Attempt& attempt);
  void SlideDown(const RoundedSegment& capsule, float length, Attempt& attempt);
  std::optional<Hit> Sweep(const RoundedSegment& capsule, const Vector3& displacement) const;
  std::optional<Hit> SweepAgainst(const RoundedSegment& capsule, const Vector3& displacement,
                                  const WorldShape& shape) const;
  bool IsWalkable(const Vector3& surfaceNormal) const {
    return surfaceNormal.y >= settings_.slopeLimitCos - 1e-4f;
  }

  PhysicsWorld& physics_;
  const Collider& self_;
  MoverSettings settings_;
  std::vector<PhysicsWorld::Solid> solids_;
};

}  // namespace engine

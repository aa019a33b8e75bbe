#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

// An upright capsule moved by Move, which slides along colliders, climbs steps up to
// `stepOffset` and slopes up to `slopeLimit` degrees, and keeps `skinWidth` clear of every
// surface. It applies no gravity: the caller adds the fall to the displacement. Rays meet it
// like any capsule collider.
class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;
  float skinWidth = 0.08f;
  float minMoveDistance = 0.001f;

  CharacterController() = default;
  // A copy keeps the settings and starts with no move behind it.
  CharacterController(const CharacterController& other);

  // Moves by a world-space displacement, as far as the colliders let it. A displacement
  // shorter than minMoveDistance is ignored: nothing moves and the flags of the last move
  // stay. Returns where this move touched something.
  CollisionFlags Move(const Vector3& displacement);

  // Whether the last move touched ground below; unchanged until the next move.
  bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return collisionFlags_; }
  // The last move's displacement per second of that frame.
  const Vector3& velocity() const { return velocity_; }

  ColliderGeometry geometry() const override;
  void Describe(FieldVisitor& inspector) override;

 private:
  bool CanMove(const Vector3& displacement);

  CollisionFlags collisionFlags_ = CollisionFlags::None;
  Vector3 velocity_{0, 0, 0};
  bool warnedShape_ = false;
};

}  // namespace engine

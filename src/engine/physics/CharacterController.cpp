/*
 * Turns a requested displacement into a collision-aware move of the object. Move rejects unusable
 * requests, builds the world-space capsule from geometry(), limits the settings to what that
 * capsule can bear and lets a CapsuleMover find the real displacement. It then places the object,
 * refreshes its collider in the physics world and records velocity and flags.
 */
#include "engine/physics/CharacterController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleMover.h"

namespace engine {
namespace {

// Applied before std::clamp, which would let a NaN through.
float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

// Copies the settings only; velocity, collision flags and the shape warning mark are not taken
// from `other`.
CharacterController::CharacterController(const CharacterController& other)
    : Collider(other),
      radius(other.radius),
      height(other.height),
      stepOffset(other.stepOffset),
      slopeLimit(other.slopeLimit),
      skinWidth(other.skinWidth),
      minMoveDistance(other.minMoveDistance) {}

ColliderGeometry CharacterController::geometry() const {
  ColliderGeometry declared;
  declared.kind = ColliderGeometry::Kind::Capsule;
  declared.center = center;
  declared.radius = radius;
  declared.height = height;
  declared.direction = 1;
  declared.upright = true;
  return declared;
}

bool CharacterController::CanMove(const Vector3& displacement) {
  if (!isActiveAndEnabled()) {
    Log::Warning(fmt::format("CharacterController.Move called on inactive controller '{}'",
                             gameObject().Path()));
    return false;
  }
  if (!Mathf::IsFinite(displacement)) {
    Log::Warning(fmt::format(
        "CharacterController of '{}' was asked to move by a displacement that is not a number; "
        "it stays where it is",
        gameObject().Path()));
    return false;
  }
  const float length = glm::length(displacement);
  // A zero displacement is refused even when the minimum is zero or negative. With a minimum of
  // 0.001, a move of 0.0005 is ignored.
  return length > 0 && length >= FiniteOr(minMoveDistance, 0.0f);
}

CollisionFlags CharacterController::Move(const Vector3& displacement) {
  if (!CanMove(displacement)) return CollisionFlags::None;
  const std::optional<WorldShape> shape = MakeWorldShape(geometry(), transform());
  if (!shape) {
    if (!warnedShape_) {
      warnedShape_ = true;
      Log::Warning(fmt::format(
          "CharacterController of '{}' has no volume (a zero, negative or non-finite radius, "
          "height or scale): it does not move",
          gameObject().Path()));
    }
    return CollisionFlags::None;
  }
  const RoundedSegment& capsule = shape->segment;
  MoverSettings settings;
  // The limit is the scaled radius: at 0.5, a skin of 0.8 becomes 0.5.
  settings.skinWidth = std::clamp(FiniteOr(skinWidth, 0.08f), 1e-4f, capsule.radius);
  const float capsuleHeight = glm::length(capsule.b - capsule.a) + 2 * capsule.radius;
  settings.stepOffset = std::clamp(FiniteOr(stepOffset, 0.0f), 0.0f, capsuleHeight);
  // A steeper limit means a smaller cosine: 45 degrees gives about 0.707, and 180 gives -1, which
  // makes every surface walkable.
  settings.slopeLimitCos =
      std::cos(std::clamp(FiniteOr(slopeLimit, 45.0f), 0.0f, 180.0f) * Mathf::Deg2Rad);

  PhysicsWorld& physics = PhysicsWorld::Of(world());
  CapsuleMover mover(physics, *this, settings);
  // Stepping depends on being grounded before this move, as the new flags are stored only
  // afterwards.
  const CapsuleMover::Outcome outcome = mover.Move(capsule, displacement, isGrounded());
  transform().SetPosition(transform().position() + outcome.displacement);
  physics.Refresh(*this);

  const float frameTime = world().time().deltaTime();
  // Uses the displacement achieved, including any push out of an overlap: 0.1 in 0.02 seconds
  // gives 5.
  velocity_ = frameTime > 0 ? outcome.displacement / frameTime : Vectors::zero;
  collisionFlags_ = outcome.flags;
  return collisionFlags_;
}

void CharacterController::Describe(FieldVisitor& inspector) {
  Collider::Describe(inspector);
  // Grounded and velocity go through local copies, so a visitor that writes to them changes
  // nothing here.
  bool grounded = isGrounded();
  Vector3 currentVelocity = velocity_;
  inspector.Field("radius", radius);
  inspector.Field("height", height);
  inspector.Field("stepOffset", stepOffset);
  inspector.Field("slopeLimit", slopeLimit);
  inspector.Field("skinWidth", skinWidth);
  inspector.Field("minMoveDistance", minMoveDistance);
  inspector.Field("isGrounded", grounded);
  inspector.Field("velocity", currentVelocity);
}

}  // namespace engine

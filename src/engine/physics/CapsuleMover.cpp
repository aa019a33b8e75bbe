#include "engine/physics/CapsuleMover.h"

#include <array>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/physics/Distance.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;
constexpr int kMaxSweepSteps = 24;
constexpr float kContactTolerance = 1e-4f;  // metres of gap that count as touching
constexpr float kApproachEpsilon = 1e-4f;   // of the displacement's length
constexpr float kShortest = 1e-6f;          // displacements shorter than this are done

float FeetY(const RoundedSegment& capsule) {
  return std::min(capsule.a.y, capsule.b.y) - capsule.radius;
}

// A surface too steep to stand on is met as a wall: only its horizontal part pushes back,
// so sliding along it never gains height.
Vector3 AsWall(const Vector3& normal) {
  return SafeNormalize(Vector3(normal.x, 0, normal.z), normal);
}

// The planes met so far in one pass. A displacement is slid along the newest plane; if that
// runs it into an earlier one it follows the crease of the two, and where a third closes
// the corner it stops. It never turns back against the intended direction.
class SlidePlanes {
 public:
  explicit SlidePlanes(const Vector3& intended) : intended_(intended) {}

  Vector3 Clip(const Vector3& remaining, const Vector3& plane) {
    const std::span<const Vector3> earlier(planes_.data(), count_);
    Vector3 slid = remaining - plane * glm::dot(remaining, plane);
    for (const Vector3& crossed : earlier) {
      if (glm::dot(slid, crossed) >= -1e-6f) continue;
      const Vector3 crease = glm::cross(plane, crossed);
      const float creaseLength = glm::length(crease);
      if (creaseLength < 1e-6f) return Vectors::zero;
      const Vector3 along = crease / creaseLength;
      slid = along * glm::dot(remaining, along);
      for (const Vector3& other : earlier) {
        if (&other != &crossed && glm::dot(slid, other) < -1e-6f) return Vectors::zero;
      }
      break;
    }
    if (count_ < planes_.size()) planes_[count_++] = plane;
    return glm::dot(slid, intended_) > 0 ? slid : Vectors::zero;
  }

 private:
  Vector3 intended_;
  std::array<Vector3, kMaxSlides> planes_{};
  std::size_t count_ = 0;
};

bool IsOwnedBy(const Collider& collider, const Collider& owner) {
  return collider.transform().IsChildOf(owner.transform());
}

}  // namespace

CapsuleMover::Outcome CapsuleMover::Move(const RoundedSegment& capsule,
                                          const Vector3& displacement, bool mayStep) {
  Gather(capsule, settings_.skinWidth);
  const Vector3 recovered = Recover(capsule);
  const RoundedSegment start = capsule.Moved(recovered);

  const Vector3 sideways{displacement.x, 0, displacement.z};
  const float rise = std::max(displacement.y, 0.0f), fall = std::max(-displacement.y, 0.0f);
  const bool stepping = mayStep && settings_.stepOffset > 0 && glm::length(sideways) > kShortest;
  const float stepRise = stepping ? settings_.stepOffset : 0.0f;
  Gather(start, glm::length(sideways) + rise + fall + 2 * stepRise + settings_.skinWidth);

  Attempt attempt = Passes(start, sideways, rise, fall, stepRise);
  if (stepping && (attempt.stepRefused || HasFlag(attempt.flags, CollisionFlags::Sides))) {
    // The rise may have carried the capsule onto a slope it may not climb or a ledge too
    // high, or into something it would have passed under: a plain move may do better.
    const Attempt plain = Passes(start, sideways, rise, fall, 0);
    const Vector3 heading = glm::normalize(sideways);
    const float steppedProgress = glm::dot(attempt.offset, heading);
    const float plainProgress = glm::dot(plain.offset, heading);
    if (attempt.stepRefused || plainProgress > steppedProgress + 1e-5f) attempt = plain;
  }
  return {recovered + attempt.offset, attempt.flags};
}

void CapsuleMover::Gather(const RoundedSegment& capsule, float reach) {
  physics_.CollectSolids(capsule.Bounds().Expanded(reach + 0.01f), solids_);
  std::erase_if(solids_, [this](const PhysicsWorld::Solid& solid) {
    return solid.collider == &self_ || IsOwnedBy(*solid.collider, self_);
  });
}

// Pushes the capsule out of whatever it has come to overlap (something moved into it, or
// it was placed inside), along the shortest way out of each.
Vector3 CapsuleMover::Recover(const RoundedSegment& capsule) {
  Vector3 push{0, 0, 0};
  for (int round = 0; round < kMaxRecoveries; ++round) {
    bool pushed = false;
    for (const PhysicsWorld::Solid& solid : solids_) {
      const Separation separation = Separate(capsule.Moved(push), solid.shape);
      if (separation.gap >= -kContactTolerance) continue;
      push += separation.normal * -separation.gap;
      pushed = true;
    }
    if (!pushed) break;
  }
  return push;
}

CapsuleMover::Attempt CapsuleMover::Passes(const RoundedSegment& capsule,
                                           const Vector3& sideways, float rise, float fall,
                                           float stepRise) {
  Attempt attempt;
  const float feetY = FeetY(capsule);
  const float upLength = rise + stepRise;
  float usedStepRise = 0;  // a ceiling may cut the rise short
  if (upLength > kShortest) {
    const std::optional<Hit> hit = Sweep(capsule, {0, upLength, 0});
    const float climbed = hit ? upLength * hit->fraction : upLength;
    if (hit && rise > 0 && climbed < rise) attempt.flags |= CollisionFlags::Above;
    attempt.offset.y += climbed;
    usedStepRise = std::max(0.0f, climbed - rise);
  }
  if (glm::length(sideways) > kShortest) {
    SlideSideways(capsule.Moved(attempt.offset), sideways, feetY, attempt);
  }
  const float downLength = fall + usedStepRise;
  const RoundedSegment raised = capsule.Moved(attempt.offset);
  if (stepRise > 0) {
    // Walking on from the ground, it keeps to the ground down a step or a slope.
    Attempt snapped = attempt;
    SlideDown(raised, downLength + settings_.stepOffset, snapped);
    if (snapped.stood) {
      attempt = snapped;
    } else if (downLength > kShortest) {
      SlideDown(raised, downLength, attempt);
    }
  } else if (downLength > kShortest) {
    SlideDown(raised, downLength, attempt);
  }
  if (stepRise > 0) {
    const bool climbedSteep = attempt.landedOnSteep && attempt.offset.y > 1e-4f;
    const bool tooHigh = attempt.stood && attempt.landingY - feetY > settings_.stepOffset + 1e-3f;
    attempt.stepRefused = climbedSteep || tooHigh;
  }
  return attempt;
}

void CapsuleMover::SlideSideways(const RoundedSegment& capsule, const Vector3& sideways,
                                 float feetY, Attempt& attempt) {
  SlidePlanes planes(sideways);
  Vector3 remaining = sideways;
  Vector3 moved{0, 0, 0};
  for (int slide = 0; slide < kMaxSlides && glm::length(remaining) > kShortest; ++slide) {
    const std::optional<Hit> hit = Sweep(capsule.Moved(moved), remaining);
    if (!hit) {
      moved += remaining;
      break;
    }
    moved += remaining * hit->fraction;
    // Ground the capsule can stand on, low enough to step onto, is slid up; the rest is wall.
    const bool underfoot =
        IsWalkable(hit->surfaceNormal) && hit->point.y - feetY <= settings_.stepOffset;
    attempt.flags |= underfoot ? CollisionFlags::Below : CollisionFlags::Sides;
    remaining = planes.Clip(remaining * (1 - hit->fraction), underfoot ? hit->normal
                                                                        : AsWall(hit->normal));
  }
  attempt.offset += moved;
}

void CapsuleMover::SlideDown(const RoundedSegment& capsule, float length, Attempt& attempt) {
  const Vector3 down{0, -length, 0};
  SlidePlanes planes(down);
  Vector3 remaining = down;
  Vector3 moved{0, 0, 0};
  attempt.landedOnSteep = false;
  for (int slide = 0; slide < kMaxSlides && glm::length(remaining) > kShortest; ++slide) {
    const std::optional<Hit> hit = Sweep(capsule.Moved(moved), remaining);
    if (!hit) {
      moved += remaining;
      break;
    }
    moved += remaining * hit->fraction;
    attempt.flags |= hit->normal.y > 1e-3f ? CollisionFlags::Below : CollisionFlags::Sides;
    if (IsWalkable(hit->surfaceNormal)) {
      attempt.landedOnSteep = false;
      attempt.stood = true;
      attempt.landingY = hit->point.y;
      break;
    }
    attempt.landedOnSteep = true;
    remaining = planes.Clip(remaining * (1 - hit->fraction), hit->normal);
  }
  attempt.offset += moved;
}

std::optional<CapsuleMover::Hit> CapsuleMover::Sweep(const RoundedSegment& capsule,
                                                     const Vector3& displacement) const {
  const Aabb reach = capsule.Bounds().Swept(displacement).Expanded(settings_.skinWidth + 1e-3f);
  std::optional<Hit> nearest;
  for (const PhysicsWorld::Solid& solid : solids_) {
    if (!reach.Overlaps(solid.bounds)) continue;
    const std::optional<Hit> hit = SweepAgainst(capsule, displacement, solid.shape);
    if (hit && (!nearest || hit->fraction < nearest->fraction)) nearest = hit;
  }
  return nearest;
}

// The gap between the moving capsule and a convex solid is a convex function of how far
// along the displacement the capsule has gone, so each Newton step along its tangent lands
// at or before the point where the gap closes: the sweep can never overshoot into the
// solid, and it converges in a few steps.
std::optional<CapsuleMover::Hit> CapsuleMover::SweepAgainst(const RoundedSegment& capsule,
                                                            const Vector3& displacement,
                                                            const WorldShape& shape) const {
  const float length = glm::length(displacement);
  if (length < kShortest) return std::nullopt;
  float fraction = 0;
  for (int step = 0; step < kMaxSweepSteps; ++step) {
    const Separation separation = Separate(capsule.Moved(displacement * fraction), shape);
    const float gap = separation.gap - settings_.skinWidth;
    const float approach = -glm::dot(displacement, separation.normal);  // gap closed per unit
    const bool closing = approach > kApproachEpsilon * length;
    if (gap <= kContactTolerance || step == kMaxSweepSteps - 1) {
      if (fraction == 0 && !closing) return std::nullopt;  // touching, but moving off or along
      const Vector3 surfaceNormal =
          shape.kind == ShapeKind::Box
              ? MostUpwardFaceNormal(shape.box, separation.pointOnShape, separation.normal)
              : separation.normal;
      return Hit{fraction, separation.normal, surfaceNormal, separation.pointOnShape};
    }
    if (!closing) return std::nullopt;
    fraction += gap / approach;
    if (fraction >= 1) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace engine

#include "engine/physics/Distance.h"

namespace engine {
namespace {

constexpr float kParallelEpsilon = 1e-12f;

// Whether the segment passes through the box; both are in the box's own frame.
bool SegmentTouchesLocalBox(const Vector3& a, const Vector3& b, const Vector3& half,
                            float& enter) {
  const Vector3 d = b - a;
  float lo = 0, hi = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < kParallelEpsilon) {
      if (std::abs(a[axis]) > half[axis]) return false;
      continue;
    }
    float t1 = (-half[axis] - a[axis]) / d[axis], t2 = (half[axis] - a[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    lo = std::max(lo, t1);
    hi = std::min(hi, t2);
    if (lo > hi) return false;
  }
  enter = lo;
  return true;
}

// For a segment whose core already lies in the box: the shallowest way out through one
// of the box's faces, found in the box's frame.
Separation SeparateFromInside(const Vector3& a, const Vector3& b, float radius,
                              const OrientedBox& box) {
  const Vector3 half = box.halfExtents;
  float best = Mathf::Infinity;
  int bestAxis = 0;
  float bestSign = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = std::min(a[axis], b[axis]), hi = std::max(a[axis], b[axis]);
    const float outPositive = half[axis] - lo, outNegative = hi + half[axis];
    if (outPositive < best) best = outPositive, bestAxis = axis, bestSign = 1;
    if (outNegative < best) best = outNegative, bestAxis = axis, bestSign = -1;
  }
  Vector3 localNormal{0, 0, 0};
  localNormal[bestAxis] = bestSign;
  // The segment's end deepest behind that face, carried onto it.
  Vector3 deepest = bestSign * a[bestAxis] < bestSign * b[bestAxis] ? a : b;
  deepest = glm::clamp(deepest, -half, half);
  deepest[bestAxis] = bestSign * half[bestAxis];
  return {-(best + radius), box.rotation * localNormal, box.ToWorld(deepest)};
}

}  // namespace

Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback) {
  const float length = glm::length(v);
  if (!(length > 1e-9f) || !std::isfinite(length)) return fallback;
  return v / length;
}

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  if (length2 < kParallelEpsilon) return a;
  return a + ab * Mathf::Clamp01(glm::dot(point - a, ab) / length2);
}

// After Ericson, Real-Time Collision Detection, 5.1.9.
ClosestPair ClosestBetweenSegments(const Vector3& a1, const Vector3& b1, const Vector3& a2,
                                   const Vector3& b2) {
  const Vector3 d1 = b1 - a1, d2 = b2 - a2, r = a1 - a2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kParallelEpsilon && e <= kParallelEpsilon) {
    // two points
  } else if (a <= kParallelEpsilon) {
    t = Mathf::Clamp01(f / e);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kParallelEpsilon) {
      s = Mathf::Clamp01(-c / a);
    } else {
      const float b = glm::dot(d1, d2);
      const float denominator = a * e - b * b;
      s = denominator > 1e-9f * a * e ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  const Vector3 onFirst = a1 + d1 * s, onSecond = a2 + d2 * t;
  return {onFirst, onSecond, glm::length(onFirst - onSecond)};
}

// A segment clear of a box is nearest to it at one of its ends or against one of the
// box's twelve edges: if the nearest box point lay inside a face, the segment would run
// parallel to that face and an end or an edge would be just as near.
ClosestPair ClosestBetweenSegmentAndBox(const Vector3& a, const Vector3& b,
                                        const OrientedBox& box) {
  const Vector3 localA = box.ToLocal(a), localB = box.ToLocal(b);
  const Vector3 half = box.halfExtents;
  float enter = 0;
  if (SegmentTouchesLocalBox(localA, localB, half, enter)) {
    const Vector3 point = box.ToWorld(localA + (localB - localA) * enter);
    return {point, point, 0.0f};
  }
  ClosestPair best{localA, glm::clamp(localA, -half, half), 0};
  best.distance = glm::length(best.onFirst - best.onSecond);
  auto consider = [&best](const ClosestPair& candidate) {
    if (candidate.distance < best.distance) best = candidate;
  };
  const Vector3 clampedB = glm::clamp(localB, -half, half);
  consider({localB, clampedB, glm::length(localB - clampedB)});
  // An edge can be nearest only to a segment that reaches past both faces meeting there.
  auto reachesPast = [&](int axis, float side) {
    return std::max(side * localA[axis], side * localB[axis]) >= half[axis];
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float su : {-1.0f, 1.0f}) {
      if (!reachesPast(u, su)) continue;
      for (float sv : {-1.0f, 1.0f}) {
        if (!reachesPast(v, sv)) continue;
        Vector3 from{0, 0, 0};
        from[u] = su * half[u];
        from[v] = sv * half[v];
        Vector3 to = from;
        from[axis] = -half[axis];
        to[axis] = half[axis];
        consider(ClosestBetweenSegments(localA, localB, from, to));
      }
    }
  }
  return {box.ToWorld(best.onFirst), box.ToWorld(best.onSecond), best.distance};
}

Separation Separate(const RoundedSegment& mover, const WorldShape& shape) {
  if (shape.kind == ShapeKind::Box) {
    const ClosestPair pair = ClosestBetweenSegmentAndBox(mover.a, mover.b, shape.box);
    if (pair.distance > 1e-6f) {
      return {pair.distance - mover.radius, (pair.onFirst - pair.onSecond) / pair.distance,
              pair.onSecond};
    }
    return SeparateFromInside(shape.box.ToLocal(mover.a), shape.box.ToLocal(mover.b),
                              mover.radius, shape.box);
  }
  const RoundedSegment& solid = shape.segment;
  const ClosestPair pair = ClosestBetweenSegments(mover.a, mover.b, solid.a, solid.b);
  // Cores that cross have no direction between them: push upward, the usual way out.
  const Vector3 normal = SafeNormalize(pair.onFirst - pair.onSecond, Vectors::up);
  return {pair.distance - mover.radius - solid.radius, normal,
          pair.onSecond + normal * solid.radius};
}

Vector3 MostUpwardFaceNormal(const OrientedBox& box, const Vector3& worldPoint,
                             const Vector3& fallback) {
  const Vector3 local = box.ToLocal(worldPoint);
  const float tolerance = 1e-3f;
  Vector3 best = fallback;
  float bestUp = -Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(local[axis]) < box.halfExtents[axis] - tolerance) continue;
    Vector3 localNormal{0, 0, 0};
    localNormal[axis] = local[axis] > 0 ? 1.0f : -1.0f;
    const Vector3 normal = box.rotation * localNormal;
    if (normal.y > bestUp) {
      bestUp = normal.y;
      best = normal;
    }
  }
  return best;
}

}  // namespace engine

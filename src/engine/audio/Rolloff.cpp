/*
 * Turns a distance into a gain by an inverse falloff between two bounds, then mixes it with a flat
 * gain of 1, repairing unusable settings on the way.
 */
#include "engine/audio/Rolloff.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine::Rolloff {

float DistanceGain(float distance, float minDistance, float maxDistance) {
  const float nearest = std::isfinite(minDistance) ? std::max(kSmallestMinDistance, minDistance)
                                                   : kSmallestMinDistance;
  // std::max keeps its first argument when the second is not a number.
  const float farthest = std::max(nearest, maxDistance);
  // With a minimum of 2 and a maximum of 10, distance 5 gives 2 / 5 = 0.4 and distance 50 gives 2
  // / 10 = 0.2.
  const float heard = std::isnan(distance) ? farthest : Mathf::Clamp(distance, nearest, farthest);
  return nearest / heard;
}

float Gain(float distance, float minDistance, float maxDistance, float spatialBlend) {
  const float blend = SaneBlend(spatialBlend);
  if (blend == 0) return 1;
  return Mathf::LerpUnclamped(1, DistanceGain(distance, minDistance, maxDistance), blend);
}

float SaneBlend(float spatialBlend) {
  return std::isnan(spatialBlend) ? 0.0f : Mathf::Clamp01(spatialBlend);
}

}  // namespace engine::Rolloff

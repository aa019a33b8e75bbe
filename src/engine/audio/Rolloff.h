#pragma once

namespace engine {

// How loud a source sounds at a distance from the listener, before its volume.
//
// A positional source is at full gain inside `minDistance` and falls off as the inverse of
// the distance out to `maxDistance`, where it stays: gain = min / clamp(distance, min, max).
// `spatialBlend` mixes that with a flat (distance-free) gain of 1: 0 flat, 1 fully positional.
//
// Bad settings still give a defined gain: a blend outside 0..1 is clamped (not a number: flat),
// a minimum distance below 0.01 m (or not a finite number) counts as 0.01 m, a maximum below the
// minimum as the minimum, and a distance that is not a number (a position gone bad) as the maximum.
namespace Rolloff {

inline constexpr float kSmallestMinDistance = 0.01f;

float DistanceGain(float distance, float minDistance, float maxDistance);
float Gain(float distance, float minDistance, float maxDistance, float spatialBlend);
float SaneBlend(float spatialBlend);

}  // namespace Rolloff
}  // namespace engine

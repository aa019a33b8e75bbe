#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where content sits inside a rectangle: a text's lines or a layout group's children.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// How far across the free space the content goes: x from the left (0, 0.5, 1), y from the
// top (0, 0.5, 1).
inline Vector2 AlignmentFromTopLeft(TextAnchor anchor) {
  const int index = int(anchor);
  return {float(index % 3) * 0.5f, float(index / 3) * 0.5f};
}

}  // namespace engine

#pragma once

#include "engine/core/Math.h"

namespace engine {

// SDL measures from the window's top-left corner in window units; the game measures screen
// pixels from the lower-left corner, y up. The two differ in scale on high-density
// screens, where the drawable has more pixels than the window has units.
Vector2 WindowToScreenPoint(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize);
// A touch position as fractions of the window (0..1 from the top-left).
Vector2 TouchToScreenPoint(Vector2 fraction, Vector2 drawableSize);

}  // namespace engine

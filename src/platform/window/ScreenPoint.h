#pragma once

#include "engine/core/Math.h"

namespace platform {

// SDL measures from the window's top-left corner in window units; the game measures screen
// pixels from the lower-left corner, y up. The two differ in scale on high-density
// screens, where the drawable has more pixels than the window has units.
engine::Vector2 WindowToScreenPoint(engine::Vector2 windowPoint, engine::Vector2 windowSize,
                                    engine::Vector2 drawableSize);
// A touch position as fractions of the window (0..1 from the top-left).
engine::Vector2 TouchToScreenPoint(engine::Vector2 fraction, engine::Vector2 drawableSize);

}  // namespace platform

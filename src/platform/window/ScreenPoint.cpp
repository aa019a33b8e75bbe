/*
 * Turns window points and touch fractions, both measured down from the top-left, into screen
 * pixels measured up from the lower left.
 */
#include "platform/window/ScreenPoint.h"

namespace platform {

engine::Vector2 WindowToScreenPoint(engine::Vector2 windowPoint, engine::Vector2 windowSize,
                                    engine::Vector2 drawableSize) {
  // A window side of 0 scales by 1 instead of dividing by zero.
  const engine::Vector2 scale(windowSize.x > 0 ? drawableSize.x / windowSize.x : 1,
                              windowSize.y > 0 ? drawableSize.y / windowSize.y : 1);
  // With a 100x100 window and a 200x200 drawable, (10, 20) becomes (20, 160).
  return {windowPoint.x * scale.x, drawableSize.y - windowPoint.y * scale.y};
}

engine::Vector2 TouchToScreenPoint(engine::Vector2 fraction, engine::Vector2 drawableSize) {
  return {fraction.x * drawableSize.x, (1 - fraction.y) * drawableSize.y};
}

}  // namespace platform

#include "platform/window/ScreenPoint.h"

namespace engine {

Vector2 WindowToScreenPoint(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize) {
  const Vector2 scale(windowSize.x > 0 ? drawableSize.x / windowSize.x : 1,
                      windowSize.y > 0 ? drawableSize.y / windowSize.y : 1);
  return {windowPoint.x * scale.x, drawableSize.y - windowPoint.y * scale.y};
}

Vector2 TouchToScreenPoint(Vector2 fraction, Vector2 drawableSize) {
  return {fraction.x * drawableSize.x, (1 - fraction.y) * drawableSize.y};
}

}  // namespace engine

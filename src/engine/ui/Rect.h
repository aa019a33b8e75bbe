#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size. A rectangle with no width
// or no height contains nothing.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }

  bool IsEmpty() const { return !(width > 0) || !(height > 0); }
  bool IsFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(width) && std::isfinite(height);
  }
  // Edges on the lower and left side belong to the rectangle, the other two do not, so
  // neighbours never both claim a point.
  bool Contains(const Vector2& point) const {
    return !IsEmpty() && point.x >= x && point.x < x + width && point.y >= y &&
           point.y < y + height;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine

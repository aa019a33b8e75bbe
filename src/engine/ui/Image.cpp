/*
 * Keeps an image's fill amount between 0 and 1 and works out from it which part of a rectangle a
 * straight fill shows.
 */
#include "engine/ui/Image.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  // Every ordered comparison with NaN is false, so clamping can't be relied on to remove one; it
  // must stop here before FilledRect multiplies by it.
  if (std::isnan(amount)) {
    Log::Warning(fmt::format("'{}': a fill amount that is not a number was ignored.", name()));
    return;
  }
  fillAmount_ = Mathf::Clamp01(amount);
}

Rect Image::FilledRect(const Rect& full) const {
  if (type != Type::Filled || fillMethod == FillMethod::Radial360) return full;
  Rect shown = full;
  const bool fromFarEdge = fillOrigin == kOriginRightOrTop;
  if (fillMethod == FillMethod::Horizontal) {
    shown.width = full.width * fillAmount_;
    // With x 10, width 200 and amount 0.25, the width becomes 50 and x 210 - 50 = 160.
    if (fromFarEdge) shown.x = full.xMax() - shown.width;
  } else {
    shown.height = full.height * fillAmount_;
    if (fromFarEdge) shown.y = full.yMax() - shown.height;
  }
  return shown;
}

void Image::Describe(FieldVisitor& inspector) {
  Graphic::Describe(inspector);
  inspector.Field("sprite", sprite);
  inspector.Field("texture", texture);
  inspector.Field("type", type);
  inspector.Field("fillMethod", fillMethod);
  inspector.Field("fillOrigin", fillOrigin);
  inspector.Field("fillClockwise", fillClockwise);
  inspector.Field("fillAmount", fillAmount_);
}

}  // namespace engine

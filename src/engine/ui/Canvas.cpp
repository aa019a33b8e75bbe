/*
 * Turns a canvas's scale settings into screen pixels per canvas unit, and keeps the canvas
 * registered with its world's UiSystem while enabled. ScaleFor filters the raw result of
 * Unchecked, so callers get a finite number above zero.
 */
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFor(const Screen& screen) {
  const float scale = Unchecked(screen);
  if (std::isfinite(scale) && scale > 0) {
    warned_ = false;
    return scale;
  }
  // One warning per run of bad values: a usable scale clears the flag, so a later bad one is
  // reported again.
  if (!warned_) {
    warned_ = true;
    Log::Warning(fmt::format("Canvas '{}' has no usable scale; it is drawn at scale 1.",
                             gameObject().Path()));
  }
  return 1;
}

float Canvas::Unchecked(const Screen& screen) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // On a 2560x720 screen with a 1280x720 reference the logs are 1 and 0; a match of 0.5 gives
  // 2^0.5, about 1.41.
  const float logWidth = std::log2(float(screen.width) / referenceResolution.x);
  const float logHeight = std::log2(float(screen.height) / referenceResolution.y);
  const float match = Mathf::Clamp01(matchWidthOrHeight);
  return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match));
}

void Canvas::OnEnable() {
  UiBehaviour::OnEnable();
  UiSystem::Of(world()).AddCanvas(*this);
}

void Canvas::OnDisable() {
  UiBehaviour::OnDisable();
  UiSystem::Of(world()).RemoveCanvas(*this);
}

void Canvas::Describe(FieldVisitor& inspector) {
  inspector.Field("sortingOrder", sortingOrder);
  inspector.Field("scaleMode", scaleMode);
  inspector.Field("scaleFactor", scaleFactor);
  inspector.Field("referenceResolution", referenceResolution);
  inspector.Field("matchWidthOrHeight", matchWidthOrHeight);
  inspector.Field("textScale", textScale);
}

}  // namespace engine

/*
 * Switches registered elements between two stored placements and scales others down when the
 * canvas changes size. Add and Fit only record, so an element registered after an arrangement
 * waits for the next change of size. The remembered size begins negative, which makes the first
 * check arrange. Placements are applied before shrinking, because the shrink reads the size and
 * position they leave.
 */
#include "scenes/shop/InterfaceArrangement.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace scenes::shop {

RectPlacement RectPlacement::At(engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
  return {anchor, anchor, anchor, offset, size};
}

// The anchors stretch with the parent, so the width is a difference from the parent's: a margin of
// 10 gives -20, which leaves 380 of 400 units.
RectPlacement RectPlacement::AcrossTop(float margin, float top, float height) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * margin, height}};
}

RectPlacement RectPlacement::Of(const engine::RectTransform& rect) {
  return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
}

void RectPlacement::ApplyTo(engine::RectTransform& rect) const {
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.anchoredPosition = anchoredPosition;
  rect.sizeDelta = sizeDelta;
}

void InterfaceArrangement::Add(engine::RectTransform& rect, const RectPlacement& tall) {
  elements_.push_back({&rect, RectPlacement::Of(rect), tall});
}

void InterfaceArrangement::Fit(engine::RectTransform& rect, float sideMargin, float centreClearance) {
  fitted_.push_back({&rect, sideMargin, centreClearance});
}

void InterfaceArrangement::Start() { Update(); }

void InterfaceArrangement::Update() {
  const engine::Vector2 size = CanvasSize();
  if (size == arrangedFor_) return;
  Arrange(size);
  // The frame's layout already ran with the old placements; the picture must not wait.
  engine::UiSystem::Of(world()).LayoutNow();
}

engine::Vector2 InterfaceArrangement::CanvasSize() {
  const engine::Screen& screen = engine::UiSystem::Of(world()).screen();
  // Dividing pixels by the scale gives canvas units: 1080 pixels at a scale of 2 are 540 units.
  // Without a canvas a pixel counts as a unit.
  const float scale = canvas ? canvas->ScaleFor(screen) : 1.0f;
  return engine::Vector2(float(screen.width), float(screen.height)) / scale;
}

void InterfaceArrangement::Arrange(engine::Vector2 canvasSize) {
  arrangedFor_ = canvasSize;
  shape_ = canvasSize.x < narrowestWide ? Shape::Tall : Shape::Wide;
  for (const Element& element : elements_) {
    if (!element.rect) continue;
    (shape_ == Shape::Tall ? element.tall : element.wide).ApplyTo(*element.rect);
  }
  for (const Fitted& fitted : fitted_) Shrink(fitted, canvasSize);
}

void InterfaceArrangement::Shrink(const Fitted& fitted, engine::Vector2 canvasSize) {
  if (!fitted.rect) return;
  engine::RectTransform& rect = *fitted.rect;
  const engine::Vector2 size = rect.sizeDelta;
  const float top = -rect.anchoredPosition.y;  // the pivot is on the top edge
  const float width = canvasSize.x - 2 * fitted.sideMargin;
  // A canvas of 800 by 600 with margin 20, clearance 40 and top 30 leaves 760 by 230. An element
  // of 950 by 460 then gets the smaller of 0.8 and 0.5.
  const float height = canvasSize.y / 2 - fitted.centreClearance - top;
  // Starting from 1 means an element is never enlarged. A size of zero or less sets no limit, and
  // the clamp below turns negative room into a scale of 0 instead of a mirrored element.
  float scale = 1;
  if (size.x > 0) scale = std::min(scale, width / size.x);
  if (size.y > 0) scale = std::min(scale, height / size.y);
  scale = std::max(scale, 0.0f);
  rect.transform().SetLocalScale({scale, scale, 1});
}

void InterfaceArrangement::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("canvas", canvas);
  inspector.Field("narrowestWide", narrowestWide);
  bool tall = shape_ == Shape::Tall;
  inspector.Field("tall", tall);
  inspector.Field("arrangedFor", arrangedFor_);
}

}  // namespace scenes::shop

#include "engine/ui/LayoutPass.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Into 0..1; a value that is not a number counts as 0.
float Unit(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

bool IsFinite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

LayoutPass::Inherited LayoutPass::Inherited::Under(const CanvasGroup& group) const {
  Inherited below = group.ignoreParentGroups ? Inherited{} : *this;
  below.alpha *= Unit(group.alpha);
  below.blocksRaycasts = below.blocksRaycasts && group.blocksRaycasts;
  return below;
}

// The canvas covers the screen; its children see a rectangle of the screen's size in
// canvas units, centred on the screen's centre.
void LayoutPass::LayOut(Canvas& canvas) {
  const float scale = canvas.ScaleFor(screen_);
  const Vector2 screenSize{float(screen_.width), float(screen_.height)};
  const Vector2 size = screenSize / scale;
  RectTransform& rect = canvas.rectTransform();
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = size;
  rect.anchoredPosition = size / 2.0f;
  const Frame frame{screenSize / 2.0f, {scale, scale}, {-size.x / 2, -size.y / 2, size.x, size.y}};
  Store(rect, frame);
  Descend(canvas.transform(), &rect, frame, Inherited{});
}

void LayoutPass::Visit(Transform& transform, const Frame& parent, const Inherited& inherited) {
  if (!transform.gameObject().activeInHierarchy()) return;
  RectTransform* rect = FindRectTransform(transform.gameObject());
  // A plain object has no rectangle of its own and hands its parent's on.
  Descend(transform, rect, rect ? Place(*rect, transform, parent) : parent, inherited);
}

// The object's own group counts for its own graphic; its layout group places the children
// before they are visited.
void LayoutPass::Descend(Transform& transform, RectTransform* rect, const Frame& frame,
                         Inherited inherited) {
  if (rect) {
    const UiParts& parts = rect->parts();
    if (parts.group) inherited = inherited.Under(*parts.group);
    List(*rect, inherited);
    if (parts.layoutGroup) parts.layoutGroup->Arrange(*rect, font_);
  }
  for (Transform* child : transform.children()) Visit(*child, frame, inherited);
}

void LayoutPass::List(RectTransform& rect, const Inherited& inherited) {
  Graphic* graphic = rect.parts().graphic;
  if (!graphic) return;
  drawList_.push_back(
      {graphic, rect.screenRect(), inherited.alpha * Unit(graphic->color.a), inherited.blocksRaycasts});
}

// The pivot sits at the anchors' reference point plus the anchored position; the size is
// the anchors' span plus the size delta. The Transform's scale applies from here down.
LayoutPass::Frame LayoutPass::Place(RectTransform& rect, const Transform& transform,
                                    const Frame& parent) {
  const Vector2 parentMin = parent.rect.min();
  const Vector2 parentSize = parent.rect.size();
  const Vector2 anchorMinPoint = parentMin + rect.anchorMin * parentSize;
  const Vector2 anchorMaxPoint = parentMin + rect.anchorMax * parentSize;
  const Vector2 size = anchorMaxPoint - anchorMinPoint + rect.sizeDelta;
  const Vector2 pivotInParent =
      anchorMinPoint + (anchorMaxPoint - anchorMinPoint) * rect.pivot + rect.anchoredPosition;
  const Vector3& scale = transform.localScale();
  Frame frame{parent.pivotOnScreen + parent.scaleOnScreen * pivotInParent,
              parent.scaleOnScreen * Vector2(scale.x, scale.y),
              {-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y}};
  if (IsFinite(frame.pivotOnScreen) && IsFinite(frame.scaleOnScreen) && frame.rect.IsFinite()) {
    rect.warnedNotFinite_ = false;
  } else {
    if (!rect.warnedNotFinite_) {
      rect.warnedNotFinite_ = true;
      Log::Warning(fmt::format("'{}' has a rectangle that is not a number; it is laid out empty.",
                               rect.gameObject().Path()));
    }
    frame = {parent.pivotOnScreen, {0, 0}, {}};
  }
  Store(rect, frame);
  return frame;
}

void LayoutPass::Store(RectTransform& rect, const Frame& frame) {
  rect.rect_ = frame.rect;
  rect.screenRect_ = ToScreen(frame);
  rect.pivotOnScreen_ = frame.pivotOnScreen;
  rect.scaleOnScreen_ = frame.scaleOnScreen;
  rect.laidOutIn_ = passNumber_;
}

// A negative scale mirrors the rectangle; a negative size leaves it empty.
Rect LayoutPass::ToScreen(const Frame& frame) {
  Rect screen;
  for (int axis = 0; axis < 2; ++axis) {
    float low = frame.pivotOnScreen[axis] + frame.scaleOnScreen[axis] * frame.rect.min()[axis];
    float high = frame.pivotOnScreen[axis] + frame.scaleOnScreen[axis] * frame.rect.max()[axis];
    if (frame.scaleOnScreen[axis] < 0) std::swap(low, high);
    (axis == 0 ? screen.x : screen.y) = low;
    (axis == 0 ? screen.width : screen.height) = high - low;
  }
  return screen;
}

}  // namespace engine

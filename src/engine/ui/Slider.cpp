/*
 * Turns pointer positions and setter calls into one stored value, and that value into anchors for
 * the fill and handle. Value changes from setters and pointers meet in Set, which clamps, stores,
 * redraws and then notifies. Pointer input first becomes a fraction of the drag area, mirrored for
 * the reversed directions, and drawing mirrors it back.
 */
#include "engine/ui/Slider.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
  // An empty range would divide zero by zero. Otherwise 30 in a range of 20 to 60 gives 10 / 40 =
  // 0.25.
  if (minValue_ == maxValue_) return 0;
  return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(fraction)));
}

void Slider::SetMinValue(float minValue) {
  if (minValue_ == minValue || std::isnan(minValue)) return;
  minValue_ = minValue;
  Set(value_, true);
  // Set redraws only when the value changes, yet a new bound moves the fraction of an unchanged
  // value: 5 is halfway along 0 to 10 but a quarter along 0 to 20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float maxValue) {
  if (maxValue_ == maxValue || std::isnan(maxValue)) return;
  maxValue_ = maxValue;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  if (wholeNumbers_ == wholeNumbers) return;
  wholeNumbers_ = wholeNumbers;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The rectangles and direction are plain fields, so assigning them redraws nothing by itself;
  // enabling brings the visuals in line.
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data.position); }

void Slider::Set(float input, bool notify) {
  // NaN fails both comparisons in ClampValue and would be stored; infinities are fine, as they
  // clamp to a bound.
  if (std::isnan(input)) {
    Log::Warning(fmt::format("'{}': a slider value that is not a number was ignored.", name()));
    return;
  }
  const float clamped = ClampValue(input);
  if (clamped == value_) return;
  // The value is stored before listeners run, so they read the new one, and a listener that sets
  // the same value again ends at the check above instead of recursing.
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::ClampValue(float input) const {
  float clamped = input < minValue_ ? minValue_ : (input > maxValue_ ? maxValue_ : input);
  if (wholeNumbers_) clamped = Mathf::Round(clamped);
  return clamped;
}

void Slider::UpdateVisuals() {
  const float fraction = reversed() ? 1 - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect.Get()) UpdateFill(*fill, fraction);
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = {0, 0};
    handle->anchorMax = {1, 1};
    // Equal anchors pin the handle to one point along the axis while it spans its parent across
    // it: 0.25 on x gives anchors (0.25, 0) and (0.25, 1).
    handle->anchorMin[axis()] = handle->anchorMax[axis()] = fraction;
  }
}

void Slider::UpdateFill(RectTransform& fill, float fraction) {
  fill.anchorMin = {0, 0};
  fill.anchorMax = {1, 1};
  Image* image = fill.gameObject().GetComponent<Image>();
  if (image && image->type == Image::Type::Filled) {
    // The image takes the unmirrored value, while its rectangle keeps the full anchors set above.
    image->SetFillAmount(normalizedValue());
  } else if (reversed()) {
    // A reversed fill grows from the far end: a value of 0.25 arrives as 0.75, so the fill covers
    // 0.75 to 1.
    fill.anchorMin[axis()] = fraction;
  } else {
    fill.anchorMax[axis()] = fraction;
  }
}

// A press or drag puts the value under the pointer, measured across the handle's parent
// (or the fill's, or the slider itself).
void Slider::SetFromPointer(const Vector2& screenPoint) {
  if (!IsActive() || !IsInteractable()) return;
  const RectTransform& area = DragArea();
  const float length = area.rect().size()[axis()];
  // Written as a negation so that a NaN length is refused along with zero and negative ones.
  if (!(length > 0)) return;
  // With the area starting at -100 and 200 long, a local position of 50 gives 150 / 200 = 0.75, or
  // 0.25 once reversed.
  const float along = (area.ScreenToLocal(screenPoint)[axis()] - area.rect().min()[axis()]) / length;
  if (!std::isfinite(along)) return;
  const float fraction = Mathf::Clamp01(along);
  SetNormalizedValue(reversed() ? 1 - fraction : fraction);
}

// Measures across the parent because the part's anchors are fractions of it; the part's own
// rectangle moves or resizes with the value.
RectTransform& Slider::DragArea() const {
  for (const RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
    if (!part) continue;
    if (Transform* parent = part->transform().parent()) {
      if (RectTransform* area = FindRectTransform(parent->gameObject())) return *area;
    }
  }
  return rectTransform();
}

int Slider::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::Describe(FieldVisitor& inspector) {
  Selectable::Describe(inspector);
  inspector.Field("fillRect", fillRect);
  inspector.Field("handleRect", handleRect);
  inspector.Field("direction", direction);
  inspector.Field("minValue", minValue_);
  inspector.Field("maxValue", maxValue_);
  inspector.Field("wholeNumbers", wholeNumbers_);
  inspector.Field("value", value_);
  onValueChanged.Describe(inspector, "onValueChanged");
}

}  // namespace engine

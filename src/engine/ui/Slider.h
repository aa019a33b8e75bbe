#pragma once

#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum that the player sets by pressing or dragging
// along the slider. Setting it clamps it to the range and, with whole numbers, rounds it
// (halves to even); listeners hear of it only when it really changed. The fill rectangle
// stretches from the start to the value and the handle sits at the value, both inside
// their parents; a fill that is a filled image gets the fill amount instead.
class Slider final : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // Where the value lies in the range, 0..1; 0 when the range is empty.
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  // Changing the range or the rounding re-clamps the value, which may notify.
  float minValue() const { return minValue_; }
  void SetMinValue(float minValue);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool wholeNumbers);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  bool usesDragThreshold() const override { return false; }

  void Describe(FieldVisitor& inspector) override;

 private:
  void Set(float input, bool notify);
  float ClampValue(float input) const;
  void UpdateVisuals();
  void UpdateFill(RectTransform& fill, float fraction);
  void SetFromPointer(const Vector2& screenPoint);
  RectTransform& DragArea() const;
  int axis() const;
  bool reversed() const;

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace engine

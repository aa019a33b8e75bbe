/*
 * Answers questions about a rectangle from results that LayoutPass stores in it, and caches which
 * interface parts sit on the same object. Parts are looked up on the first parts() call after
 * MarkPartsStale, while the stored rectangles are current only if their pass number matches the
 * UiSystem's count.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentTypeOf.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The parts are pointers to the other object's components, so they must not be copied. A new
// placement field has to be added to this list by hand, or copies lose it.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      anchoredPosition(other.anchoredPosition),
      sizeDelta(other.sizeDelta) {}

Vector2 RectTransform::ScreenToLocal(const Vector2& screenPoint) const {
  // A zero scale does occur: LayoutPass stores one for a rectangle that is not finite.
  auto divide = [](float value, float by) { return by == 0 ? 0.0f : value / by; };
  const Vector2 offset = screenPoint - pivotOnScreen_;
  return {divide(offset.x, scaleOnScreen_.x), divide(offset.y, scaleOnScreen_.y)};
}

Vector2 RectTransform::SizeIn(const Vector2& parentSize) const {
  return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

bool RectTransform::isLaidOut() const {
  // An object switched off after being placed keeps its old number, which stops matching once a
  // newer pass has run.
  return laidOutIn_ >= 0 && laidOutIn_ == UiSystem::Of(world()).layoutPassCount();
}

const UiParts& RectTransform::parts() {
  if (partsStale_) Rescan();
  return parts_;
}

// One object holds at most one part of each kind that counts; the first enabled one wins.
void RectTransform::Rescan() {
  partsStale_ = false;
  parts_ = {};
  for (Component* component : gameObject().components()) {
    const Behaviour* behaviour = component->AsBehaviour();
    if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
    auto take = [component](auto*& slot) {
      using Part = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
      // Each slot is tried separately, so one component can fill several, as a text that is also
      // the graphic does. The casts are paid for only when the parts are stale.
      if (!slot) slot = dynamic_cast<Part*>(component);
    };
    take(parts_.canvas);
    take(parts_.group);
    take(parts_.graphic);
    take(parts_.text);
    take(parts_.layoutGroup);
    take(parts_.layoutElement);
  }
}

void RectTransform::Describe(FieldVisitor& inspector) {
  inspector.Field("anchorMin", anchorMin);
  inspector.Field("anchorMax", anchorMax);
  inspector.Field("pivot", pivot);
  inspector.Field("anchoredPosition", anchoredPosition);
  inspector.Field("sizeDelta", sizeDelta);
}

RectTransform* FindRectTransform(const GameObject& object) {
  static const std::uint32_t rectType = ComponentTypeOf<RectTransform>().id;
  for (Component* component : object.components()) {
    // The type id has already been matched, so no dynamic_cast is needed in this frequent lookup.
    if (component->type().id == rectType) return static_cast<RectTransform*>(component);
  }
  return nullptr;
}

RectTransform& RectTransformOf(GameObject& object) {
  if (RectTransform* found = FindRectTransform(object)) return *found;
  return object.AddComponent<RectTransform>();
}

bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
  // Must come before the test below, which would otherwise judge by the rectangles and pass number
  // of an earlier layout.
  UiSystem::Of(rect.world()).EnsureLayout();
  return rect.isLaidOut() && rect.screenRect().Contains(screenPoint);
}

}  // namespace engine

/*
 * Lets a press register only while the control is active and interactable, and drops it on release
 * or disabling.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && GroupsAllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsActive() && IsInteractable(); }

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::OnDisable() {
  UiBehaviour::OnDisable();
  // Without this, a control disabled while held could still look pressed when enabled again.
  pressed_ = false;
}

void Selectable::Describe(FieldVisitor& inspector) { inspector.Field("interactable", interactable); }

}  // namespace engine

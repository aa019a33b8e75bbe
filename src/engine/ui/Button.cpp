/*
 * Runs the click listeners, for pointer clicks and direct Press calls alike, behind one active and
 * interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Describe(FieldVisitor& inspector) {
  Selectable::Describe(inspector);
  onClick.Describe(inspector, "onClick");
}

}  // namespace engine

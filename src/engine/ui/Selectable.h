#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Base of the controls a player works: they react only while active, enabled and
// interactable, with every canvas group above them interactable as well. A control takes
// the press of a pointer that lands on it, so a parent's handlers do not take it away.
class Selectable : public UiBehaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;

  bool IsActive() const { return isActiveAndEnabled(); }
  bool IsInteractable() const;
  // Held down by a pointer, for the look of the control.
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnDisable() override;

  void Describe(FieldVisitor& inspector) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;
  Selectable& operator=(const Selectable&) = default;

 private:
  bool pressed_ = false;
};

}  // namespace engine

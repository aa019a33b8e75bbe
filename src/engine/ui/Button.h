#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that runs its click listeners when pressed and released on it.
class Button final : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  // What a click does: the listeners run only while the button is active and
  // interactable (its canvas groups included).
  void Press();
  void OnPointerClick(PointerEventData& data) override;

  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine

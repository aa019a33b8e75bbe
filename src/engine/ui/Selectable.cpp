#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && GroupsAllowInteraction(gameObject());
}

void Selectable::Describe(Inspector& inspector) { inspector.Field("interactable", interactable); }

}  // namespace engine

/*
 * Lists a group's settings for the inspector and walks from an object up through its parents to
 * decide whether controls may react.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::Describe(FieldVisitor& inspector) {
  inspector.Field("alpha", alpha);
  inspector.Field("interactable", interactable);
  inspector.Field("blocksRaycasts", blocksRaycasts);
  inspector.Field("ignoreParentGroups", ignoreParentGroups);
}

bool GroupsAllowInteraction(const GameObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    bool stopHere = false;
    for (const CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      if (!group->interactable) return false;
      // Only noted here, so that another enabled group on the same object can still refuse before
      // the walk ends.
      stopHere = stopHere || group->ignoreParentGroups;
    }
    if (stopHere) return true;
  }
  return true;
}

}  // namespace engine

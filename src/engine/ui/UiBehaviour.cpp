/*
 * Gives each interface object its RectTransform on waking and reports enabling and disabling to
 * the layout.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiBehaviour::Awake() { RectTransformOf(gameObject()); }

void UiBehaviour::OnEnable() { TellLayout(); }

void UiBehaviour::OnDisable() { TellLayout(); }

RectTransform& UiBehaviour::rectTransform() const { return RectTransformOf(gameObject()); }

void UiBehaviour::TellLayout() const {
  // Refreshes the object's cached parts before the version change that makes EnsureLayout run
  // again.
  if (RectTransform* rect = FindRectTransform(gameObject())) rect->MarkPartsStale();
  UiSystem::Of(world()).MarkChanged();
}

}  // namespace engine

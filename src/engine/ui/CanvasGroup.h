#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Settings for a whole subtree of the interface: its alpha multiplies the alpha of every
// graphic below it (nested groups multiply together), and with `interactable` or
// `blocksRaycasts` false no control below it reacts, or no graphic below it takes a
// pointer. A group with `ignoreParentGroups` starts afresh instead of inheriting.
class CanvasGroup final : public UiBehaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void Describe(FieldVisitor& inspector) override;
};

// Whether the canvas groups above an object (and on it) let its controls react.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine

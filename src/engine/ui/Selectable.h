#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Base of the controls a player works: they react only while active, enabled and
// interactable, with every canvas group above them interactable as well.
class Selectable : public UiBehaviour {
 public:
  bool interactable = true;

  bool IsActive() const { return isActiveAndEnabled(); }
  bool IsInteractable() const;

  void Describe(Inspector& inspector) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;
  Selectable& operator=(const Selectable&) = default;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// Base of the interface parts (canvas, groups, graphics, layout): each makes sure its object
// has a RectTransform and tells the layout when it comes and goes. Subclasses that override
// Awake, OnEnable or OnDisable call these first.
class UiBehaviour : public Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  RectTransform& rectTransform() const;

 protected:
  UiBehaviour() = default;
  UiBehaviour(const UiBehaviour&) = default;
  UiBehaviour& operator=(const UiBehaviour&) = default;

 private:
  void TellLayout() const;
};

}  // namespace engine

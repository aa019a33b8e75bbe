#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace game {

// Fires the scene's callbacks as its object comes and goes: `OnEnableEvent` once `Time`
// seconds (game time) after each enabling, `OnDisableEvent` at once on each disabling.
class OnEnable_Disable final : public engine::Behaviour {
 public:
  engine::UiEvent<> OnEnableEvent;
  engine::UiEvent<> OnDisableEvent;
  float Time = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void enableFunc();
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

namespace game {

// The coin label: shows the balance and follows every change while it is enabled.
class coinUpdate : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> cointxt;

  void OnEnable() override;
  void OnDisable() override;
  // Writes the balance as a plain whole number, no digit grouping.
  void UpgradeCoinText();

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  engine::SubscriptionToken subscription_ = 0;
};

}  // namespace game

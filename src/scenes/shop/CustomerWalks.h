#pragma once

#include "engine/core/Behaviour.h"

namespace scenes::shop {

// Bakes the customers' navigation mesh once the shop stands: the floors marked to walk
// on, less everything marked to walk around. The automatic player finds its ways on it
// too, so the customer it is baked for must be no smaller than the player's body.
class CustomerWalks : public engine::Behaviour {
 public:
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;

  void Start() override;
  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace scenes::shop

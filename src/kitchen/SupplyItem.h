#pragma once

#include "engine/core/Behaviour.h"
#include "kitchen/HomePose.h"

namespace game::kitchen {

// A supply that starts at a place of its own and goes back there after each order: a pizza
// box, a cold drink. It remembers the place when it first wakes.
class SupplyItem : public engine::Behaviour {
 public:
  void Start() override;

  void SaveTransform();

  // Only an item at its starting place can be taken: one on a counter or in a customer's
  // hand is already part of an order.
  bool isAtStartingPlace() const { return home_.atHome; }
  void LeaveStartingPlace() { home_.atHome = false; }

  void Describe(engine::FieldVisitor& inspector) override;

 protected:
  // Stops its glides, detaches it and sets it back at the starting place and size.
  void ReturnHome();

 private:
  HomePose home_;
};

}  // namespace game::kitchen

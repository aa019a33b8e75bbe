/*
 * Moves a drink into the player's hands, a counter slot or a customer's hand by gliding it into
 * the new holder, and returns it home. Each glide attaches the drink to its holder, so the heights
 * passed are in that holder's local units.
 */
#include "kitchen/ColdDrink.h"

#include "customers/CustomerNPC.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "kitchen/Glide.h"
#include "kitchen/PizzaHolder.h"

namespace game {
namespace {

constexpr float kHandStackStep = 0.05f;
constexpr engine::Vector3 kNoTurn{0, 0, 0};

}  // namespace

void ColdDrink::RestoreTransform() {
  PizzaHolder* hands = Services::Hands();
  // Only the drink actually held empties the hands; restoring another one leaves them as they are.
  if (hands && hands->heldColdDrink == &gameObject()) hands->ReleaseColdDrink();
  ReturnHome();
}

void ColdDrink::PlaceOnHand(CustomerNPC* customer) {
  if (!customer || !customer->handTransform) return;
  kitchen::GlideInto(transform(), customer->handTransform.Get(), {0, customer->handPizzaDistance, 0},
                     kNoTurn, inCustomerHandScale);
  // Raised after use, so the next item stacks higher: from 0.2, this drink sits at 0.2 and the
  // next at 0.25.
  customer->handPizzaDistance += kHandStackStep;
}

void ColdDrink::PickUp(engine::Transform& handTransform, float handDistance) {
  kitchen::GlideInto(transform(), &handTransform, {0, handDistance, 0});
}

void ColdDrink::PlaceOnCounter(engine::Transform& counterTransform) {
  kitchen::GlideInto(transform(), &counterTransform, {0, kHeightInSlot, 0}, kNoTurn,
                     onCounterScale);
}

void ColdDrink::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("inCustomerHandScale", inCustomerHandScale);
  inspector.Field("onCounterScale", onCounterScale);
  SupplyItem::Describe(inspector);
}

}  // namespace game

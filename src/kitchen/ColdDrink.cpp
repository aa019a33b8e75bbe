#include "kitchen/ColdDrink.h"

#include "customers/CustomerNPC.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "kitchen/PizzaHolder.h"

namespace game {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kHandStackStep = 0.05f;
constexpr float kCounterSlotHeight = 0.05f;
// Sizes that fit the shop's drink model in a customer's hand and in a counter slot.
constexpr engine::Vector3 kInCustomerHandScale{2.88f, 2.88f, 2.88f};
constexpr engine::Vector3 kOnCounterScale{0.013057634f, 0.7075456f, 0.018432736f};
constexpr engine::Vector3 kNoTurn{0, 0, 0};

void Glide(engine::Transform& drink, const engine::Vector3& position) {
  engine::TweenManager& tweens = drink.world().tweens();
  tweens.LocalMove(drink, position, kMoveSeconds).SetEase(engine::Ease::OutSine);
  tweens.LocalRotate(drink, kNoTurn, kMoveSeconds).SetEase(engine::Ease::OutSine);
}

}  // namespace

void ColdDrink::Start() { SaveTransform(); }

void ColdDrink::SaveTransform() {
  originalPosition_ = transform().position();
  originalRotation_ = transform().rotation();
  atStartingPlace_ = true;
}

void ColdDrink::RestoreTransform() {
  engine::Transform& drink = transform();
  world().tweens().KillAll(drink);
  drink.SetParent(nullptr);
  PizzaHolder* hands = Services::Hands();
  if (hands && hands->heldColdDrink == &gameObject()) hands->ReleaseColdDrink();
  drink.SetPositionAndRotation(originalPosition_, originalRotation_);
  atStartingPlace_ = true;
}

void ColdDrink::PlaceOnHand(CustomerNPC* customer) {
  if (!customer || !customer->handTransform) return;
  engine::Transform& drink = transform();
  drink.SetParent(customer->handTransform.Get());
  Glide(drink, {0, customer->handPizzaDistance, 0});
  world().tweens().Scale(drink, kInCustomerHandScale, kMoveSeconds).SetEase(engine::Ease::OutSine);
  customer->handPizzaDistance += kHandStackStep;
}

void ColdDrink::PickUp(engine::Transform& handTransform, float handDistance) {
  engine::Transform& drink = transform();
  drink.SetParent(&handTransform);
  Glide(drink, {0, handDistance, 0});
}

void ColdDrink::PlaceOnCounter(engine::Transform& counterTransform) {
  engine::Transform& drink = transform();
  drink.SetParent(&counterTransform);
  Glide(drink, {0, kCounterSlotHeight, 0});
  world().tweens().Scale(drink, kOnCounterScale, kMoveSeconds).SetEase(engine::Ease::OutSine);
}

void ColdDrink::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("originalPosition", originalPosition_);
  inspector.Field("originalRotation", originalRotation_);
}

}  // namespace game

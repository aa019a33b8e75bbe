#include "kitchen/PizzaBox.h"

#include <vector>

#include "customers/CustomerNPC.h"
#include "engine/core/World.h"

namespace game {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kHandStackStep = 0.05f;
// The size of a box or drink in a customer's hand; it fits the shop's models.
constexpr engine::Vector3 kInCustomerHandScale{2.88f, 2.88f, 2.88f};

}  // namespace

void PizzaBox::Start() { SaveTransform(); }

void PizzaBox::SaveTransform() {
  originalPosition_ = transform().position();
  originalRotation_ = transform().rotation();
  atStartingPlace_ = true;
}

void PizzaBox::RestoreTransform() {
  engine::Transform& box = transform();
  world().tweens().KillAll(box);
  box.SetParent(nullptr);
  // Everything after the lid is a packed pizza.
  std::vector<engine::GameObject*> packed;
  for (int i = 1; i < box.childCount(); ++i) packed.push_back(&box.GetChild(i)->gameObject());
  for (engine::GameObject* pizza : packed) world().Destroy(*pizza);
  box.SetPositionAndRotation(originalPosition_, originalRotation_);
  atStartingPlace_ = true;
}

void PizzaBox::PlaceOnHand(CustomerNPC* customer) {
  if (!customer || !customer->handTransform) return;
  engine::Transform& box = transform();
  engine::TweenManager& tweens = world().tweens();
  box.SetParent(customer->handTransform.Get());
  tweens.LocalMove(box, {0, customer->handPizzaDistance, 0}, kMoveSeconds)
      .SetEase(engine::Ease::OutSine);
  tweens.LocalRotate(box, engine::Vector3{0, 0, 0}, kMoveSeconds).SetEase(engine::Ease::OutSine);
  tweens.Scale(box, kInCustomerHandScale, kMoveSeconds).SetEase(engine::Ease::OutSine);
  customer->handPizzaDistance += kHandStackStep;
}

void PizzaBox::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("originalPosition", originalPosition_);
  inspector.Field("originalRotation", originalRotation_);
}

}  // namespace game

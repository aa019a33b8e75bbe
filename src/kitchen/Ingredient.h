#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

// An endless ingredient supply. Picking it only slides it forward in its place; it goes
// back when a pan takes it or refuses it.
class Ingredient : public engine::Behaviour {
 public:
  // The state that marks an ingredient whose pick-up plays a rewarded ad.
  static constexpr int kPremiumState = 10;

  engine::Ref<engine::Transform> lastParent;
  engine::Vector3 lastLocalPos{0, 0, 0};
  engine::Vector3 lastLocalRot{0, 0, 0};  // Euler degrees
  // The pan stage this ingredient is accepted at: 1 sauce, 2 cheese, 3 toppings.
  int state = 0;
  float selectForwardOffset = 0.1f;  // along the parent's local z
  float selectDuration = 0.25f;

  void Start() override;

  void SaveTransform();
  // Glides back to the remembered pose and empties the hands' ingredient slot.
  void RestoreTransformAnimated(float duration = 0.5f);
  // The same return at once, leaving the hands alone.
  void RestoreTransform();
  // Slides forward out of its place to show it was taken.
  void IngrediantSelected();

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  engine::Tween selectTween_;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

class Oven;
class PizzaPan;

// One floating arrow over the most urgent thing in the kitchen: a baked pizza to box, a
// free pan for the pizza in hand, the next ingredient, a finished pizza to lift, the
// oven's baked pizza, a dough to start with. It decides only when asked (UpdateArrow is
// bound in the scene) and only reads the kitchen.
class PizzaHelperSystem : public engine::Behaviour {
 public:
  // The registered helper; a second one removes its own object.
  static PizzaHelperSystem* instance();

  // Helper Arrow: the arrow's look.
  engine::Ref<engine::GameObject> arrowPrefab;

 private:
  engine::Ref<engine::GameObject> arrowInstance_;  // made from arrowPrefab

 public:
  float arrowHeight = 2;  // above the target's position
  // Game References, inspected in the order they are listed.
  std::vector<engine::Ref<PizzaPan>> salePans;
  std::vector<engine::Ref<PizzaPan>> makingPans;
  engine::Ref<Oven> oven;
  std::vector<engine::Ref<engine::GameObject>> ingredients;  // each with an Ingredient
  std::vector<engine::Ref<engine::GameObject>> pizzas;       // the doughs, each with a Pizza

  void Awake() override;

  // Decides the target and shows the arrow over it, or hides the arrow.
  void UpdateArrow();

  engine::GameObject* arrowInstance() const { return arrowInstance_.Get(); }
  engine::Transform* currentTarget() const { return currentTarget_.Get(); }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void DetermineNextTarget();
  engine::Transform* BakedPizzaWaiting() const;
  engine::Transform* FreeMakingPanForHeldPizza() const;
  engine::Transform* NextIngredient() const;
  engine::Transform* ToppedPizzaOnMakingPan() const;
  engine::Transform* OvenDone() const;
  engine::Transform* NewPizza() const;
  engine::Transform* IngredientFor(int pizzaStateValue) const;

  engine::Ref<engine::Transform> currentTarget_;  // the last decision, or none
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace game {

class ColdDrink;
class Ingredient;
class OrderCounter;
class Pizza;
class PizzaBox;
class PizzaPan;

// What the player carries, in four independent hand slots (pizza, box, drink, ingredient),
// and the kitchen's pan lists. It moves pizzas and boxes between the hands and the world
// and brings used supplies back to their places; the actions decide what is allowed.
class PizzaHolder : public engine::Behaviour {
 public:
  // The hands of the scene, as the services door holds them; a second holder removes itself.
  static PizzaHolder* instance();

  engine::Ref<engine::GameObject> heldPizzaBox;
  // Scratch while a box is put down on a counter; empty between calls.
  engine::Ref<PizzaBox> _pizzaBox;
  engine::Ref<engine::GameObject> heldPizza;
  // The anchor in front of the camera that carried things hang from.
  engine::Ref<engine::Transform> handTransform;
  engine::Ref<Pizza> _pizza;
  // Every pan of the scene, in the order the pans woke up.
  std::vector<engine::Ref<PizzaPan>> SalePan;
  std::vector<engine::Ref<PizzaPan>> MakingPan;
  engine::Ref<engine::GameObject> heldColdDrink;
  engine::Ref<ColdDrink> _coldDrink;
  float handDrinkDistance = 0.05f;
  engine::Ref<engine::GameObject> heldIngredient;
  engine::Ref<Ingredient> _ingredient;
  // How a box sits in the hand and the size it takes on a counter; they fit one box model
  // and counter, so the scene sets them.
  engine::Vector3 boxInHandPosition{0, 0, 0};
  engine::Vector3 boxInHandAngles{0, 0, 0};  // Euler degrees
  engine::Vector3 boxOnCounterScale{1, 1, 1};

  void Awake() override;

  bool HasPizza() const { return bool(heldPizza); }
  bool HasPizzaBox() const { return bool(heldPizzaBox); }
  bool HasIngredient() const { return bool(heldIngredient); }
  bool HasColdDrink() const { return bool(heldColdDrink); }
  // A pan of the list is free.
  bool checkPizzaPanEmpty(const std::vector<engine::Ref<PizzaPan>>& pans) const;
  // A pizza lies on some pan of the list.
  bool CheckAtleastOnePizzaPan(const std::vector<engine::Ref<PizzaPan>>& pans) const;

  void PickUpPizza(engine::GameObject& pizza);
  void PlacePizza(engine::Transform& target);
  void PickUpPizzaBox(engine::GameObject& box);
  void PlacePizzaBox(engine::Transform& target, OrderCounter& counter);
  // Packs a copy of a sale pan's pizza visual into the held box.
  void PackPizzaFromPan(engine::GameObject& pizzaPrefab, engine::Transform& panTransform);

  // Slot helpers, each filling or emptying an (object, component) pair together.
  void HoldColdDrink(ColdDrink& drink);
  void ReleaseColdDrink();
  void HoldIngredient(Ingredient& ingredient);
  void ReleaseIngredient();
  void ReleasePizza();

  // Timed returns, started on this object.
  engine::Routine Respawn(engine::Ref<Pizza> pizza);
  engine::Routine RespawnBox(std::vector<engine::Ref<PizzaBox>> boxes);
  engine::Routine RespawnColdDrink(std::vector<engine::Ref<ColdDrink>> drinks);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void FinishPacking(engine::Ref<engine::GameObject> packed);
};

}  // namespace game

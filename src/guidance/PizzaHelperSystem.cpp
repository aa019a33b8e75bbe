/*
 * Points one arrow at the next useful thing in the kitchen. Each UpdateArrow call makes
 * DetermineNextTarget try the rule methods in a fixed order, keeps the first answer in
 * currentTarget_, and then places or hides the arrow. The rules are const and read the pans, oven,
 * hands and listed objects afresh, so nothing is remembered from earlier decisions. Between calls
 * the arrow stays where it was put, even if the target moves.
 */
#include "guidance/PizzaHelperSystem.h"

#include "engine/core/World.h"
#include "game/Services.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/PizzaPan.h"

namespace game {
namespace {

using Stage = Pizza::pizzaState;

constexpr const char* kPizzaBoxTag = "PizzaBox";

// The pizza a pan shows now: its stage visuals are hidden except the current one.
const Pizza* ShownPizza(const engine::Ref<engine::GameObject>& visual) {
  if (!visual || !visual->activeSelf()) return nullptr;
  return visual->GetComponent<Pizza>();
}

// Missing hands count as empty ones: the rules that need free hands can still answer, while the
// one for a held pizza cannot.
bool HoldsPizza() {
  const PizzaHolder* hands = PizzaHolder::instance();
  return hands && hands->HasPizza();
}

bool HoldsPizzaBox() {
  const PizzaHolder* hands = PizzaHolder::instance();
  return hands && hands->HasPizzaBox();
}

engine::Transform* TransformOf(const engine::Ref<PizzaPan>& pan) { return pan ? &pan->transform() : nullptr; }

}  // namespace

PizzaHelperSystem* PizzaHelperSystem::instance() { return Services::Helper(); }

void PizzaHelperSystem::Awake() {
  // The test comes before Install and before the arrow is made, so a duplicate neither takes the
  // slot from the first helper nor leaves a second arrow in the world.
  if (instance() && instance() != this) {
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
  // Without a prefab the helper is still registered, but UpdateArrow then returns at once and no
  // target is chosen.
  if (!arrowPrefab) return;
  arrowInstance_ = &world().Instantiate(*arrowPrefab);
  arrowInstance_->SetActive(false);
}

void PizzaHelperSystem::UpdateArrow() {
  if (!arrowInstance_) return;
  DetermineNextTarget();
  if (!currentTarget_) {
    arrowInstance_->SetActive(false);
    return;
  }
  // Moved before it is shown, so it does not appear at the previous target first. With arrowHeight
  // 2, a target at height 0.9 puts the arrow at 2.9.
  arrowInstance_->transform().SetPosition(currentTarget_->position() + engine::Vectors::up * arrowHeight);
  arrowInstance_->SetActive(true);
}

// The rules in order of urgency; the first that names an object wins.
void PizzaHelperSystem::DetermineNextTarget() {
  // Cleared first, so that when no rule answers the old target does not linger and UpdateArrow
  // hides the arrow.
  currentTarget_ = nullptr;
  // The order of this list is the priority: a dough is suggested only when the five rules before
  // it find nothing. The loop needs entries of one type, so a new rule must also be const, take no
  // arguments and return a Transform pointer.
  for (auto rule : {&PizzaHelperSystem::BakedPizzaWaiting, &PizzaHelperSystem::FreeMakingPanForHeldPizza,
                    &PizzaHelperSystem::NextIngredient, &PizzaHelperSystem::ToppedPizzaOnMakingPan,
                    &PizzaHelperSystem::OvenDone, &PizzaHelperSystem::NewPizza}) {
    if (engine::Transform* target = (this->*rule)()) {
      currentTarget_ = target;
      return;
    }
  }
}

// A baked pizza on a sale pan: the pan when a box is in hand, else a box to fetch.
engine::Transform* PizzaHelperSystem::BakedPizzaWaiting() const {
  for (const engine::Ref<PizzaPan>& pan : salePans) {
    if (!pan) continue;
    for (const engine::Ref<engine::GameObject>& visual : pan->placedPizzas) {
      const Pizza* pizza = ShownPizza(visual);
      if (!pizza || pizza->state != Stage::Baked) continue;
      if (HoldsPizzaBox()) return &pan->transform();
      engine::GameObject* box = world().FindWithTag(kPizzaBoxTag);
      // With no box in the world the arrow falls back to the pan, so a baked pizza still outranks
      // the later rules.
      return box ? &box->transform() : &pan->transform();
    }
  }
  return nullptr;
}

engine::Transform* PizzaHelperSystem::FreeMakingPanForHeldPizza() const {
  if (!HoldsPizza()) return nullptr;
  for (const engine::Ref<PizzaPan>& pan : makingPans) {
    // A pan is free while isPlaced is false. If every pan is taken the rule gives no answer and
    // the later ones get their turn.
    if (pan && !pan->isPlaced) return TransformOf(pan);
  }
  return nullptr;
}

// A pizza still waiting for sauce, cheese or toppings: the ingredient it takes next.
engine::Transform* PizzaHelperSystem::NextIngredient() const {
  for (const engine::Ref<PizzaPan>& pan : makingPans) {
    if (!pan) continue;
    for (const engine::Ref<engine::GameObject>& visual : pan->placedPizzas) {
      const Pizza* pizza = ShownPizza(visual);
      // Leans on the order of the enumerators: stages after Cheese need no ingredient. Adding or
      // moving a stage changes what this test lets through.
      if (!pizza || pizza->state > Stage::Cheese) continue;
      // When no listed ingredient fits this pizza, the search goes on to the next one instead of
      // ending the rule.
      if (engine::Transform* ingredient = IngredientFor(int(pizza->state))) return ingredient;
    }
  }
  return nullptr;
}

engine::Transform* PizzaHelperSystem::IngredientFor(int pizzaStateValue) const {
  for (const engine::Ref<engine::GameObject>& object : ingredients) {
    if (!object) continue;
    const Ingredient* ingredient = object->GetComponent<Ingredient>();
    // An ingredient's state is the stage of the pizza it goes onto, not the stage it produces, so
    // the two numbers are compared directly. The first match in the list wins.
    if (ingredient && ingredient->state == pizzaStateValue) return &object->transform();
  }
  return nullptr;
}

engine::Transform* PizzaHelperSystem::ToppedPizzaOnMakingPan() const {
  for (const engine::Ref<PizzaPan>& pan : makingPans) {
    if (!pan) continue;
    for (const engine::Ref<engine::GameObject>& visual : pan->placedPizzas) {
      const Pizza* pizza = ShownPizza(visual);
      if (pizza && pizza->state == Stage::Toppings) return &pan->transform();
    }
  }
  return nullptr;
}

engine::Transform* PizzaHelperSystem::OvenDone() const {
  // A cooked pizza is suggested only to hands without one; a held pizza has to be put down first.
  if (!oven || !oven->PizzaCooked || HoldsPizza()) return nullptr;
  return &oven->transform();
}

engine::Transform* PizzaHelperSystem::NewPizza() const {
  if (HoldsPizza()) return nullptr;
  for (const engine::Ref<engine::GameObject>& object : pizzas) {
    if (!object) continue;
    const Pizza* pizza = object->GetComponent<Pizza>();
    // Pizzas past the dough stage are passed over, so the arrow lands on the first untouched one
    // in list order.
    if (pizza && pizza->state == Stage::Dough) return &object->transform();
  }
  return nullptr;
}

void PizzaHelperSystem::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("arrowPrefab", arrowPrefab);
  inspector.Field("arrowInstance", arrowInstance_);
  inspector.Field("arrowHeight", arrowHeight);
  inspector.Field("salePans", salePans);
  inspector.Field("makingPans", makingPans);
  inspector.Field("oven", oven);
  inspector.Field("ingredients", ingredients);
  inspector.Field("pizzas", pizzas);
  inspector.Field("currentTarget", currentTarget_);
}

}  // namespace game

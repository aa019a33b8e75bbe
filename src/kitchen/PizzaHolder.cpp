/*
 * Moves pizzas and boxes between the hands, pans, oven and counter. A pizza put down is only a
 * carrier: PlacePizza glides it to its target and starts Respawn, which soon sends a dough home or
 * destroys any other pizza. Packing goes in two steps, with PackPizzaFromPan starting a copy on
 * its way into the held box and FinishPacking settling it and closing the lid. Served boxes and
 * drinks return through the timed routines at the end.
 */
#include "kitchen/PizzaHolder.h"

#include <algorithm>
#include <vector>

#include "customers/OrderCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Glide.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaPan.h"

namespace game {
namespace {

constexpr float kPizzaReturnSeconds = 0.5f;
constexpr float kSuppliesReturnSeconds = 5;
constexpr float kPackSeconds = 0.5f;
constexpr float kLidCloseSeconds = 0.3f;
constexpr float kLidClosedAngle = 90;

// A packed pizza lies this high inside its box.
constexpr engine::Vector3 kPackedPizzaOffset{0, 0.013f, 0};

constexpr engine::Vector3 kZero{0, 0, 0};

// Empty entries are skipped, so a list without pans answers false for both values of placed. The
// two questions are not opposites: one free and one filled pan make both true.
template <class Pans>
bool AnyPan(const Pans& pans, bool placed) {
  for (const engine::Ref<PizzaPan>& pan : pans) {
    if (pan && pan->isPlaced == placed) return true;
  }
  return false;
}

// What follows the parts a box was made with is packed; a box without its component was
// made with its lid alone.
std::vector<engine::GameObject*> PackedIn(const engine::GameObject& box) {
  if (const auto* pizzaBox = box.GetComponent<PizzaBox>()) return pizzaBox->PackedPizzas();
  std::vector<engine::GameObject*> packed;
  for (int i = 1; i < box.transform().childCount(); ++i) packed.push_back(&box.transform().GetChild(i)->gameObject());
  return packed;
}

// The except pizza is not counted, which lets FinishPacking ask whether the box holds some other
// pizza.
bool HoldsPackedPizza(const engine::GameObject& box, const engine::GameObject* except = nullptr) {
  const std::vector<engine::GameObject*> packed = PackedIn(box);
  return std::any_of(packed.begin(), packed.end(), [except](const engine::GameObject* pizza) { return pizza != except; });
}

}  // namespace

PizzaHolder* PizzaHolder::instance() { return Services::Hands(); }

void PizzaHolder::Awake() {
  if (instance() && instance() != this) {
    // The holder already installed keeps its place; this one leaves before it can replace it.
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
}

bool PizzaHolder::checkPizzaPanEmpty(const std::vector<engine::Ref<PizzaPan>>& pans) const {
  return AnyPan(pans, false);
}

bool PizzaHolder::CheckAtleastOnePizzaPan(const std::vector<engine::Ref<PizzaPan>>& pans) const {
  return AnyPan(pans, true);
}

void PizzaHolder::PickUpPizza(engine::GameObject& pizza) {
  _pizza = pizza.GetComponent<Pizza>();
  heldPizza = &pizza;
  // The place must be saved before the glide moves the pizza to the hand, or RestoreTransform
  // would bring a dough back to the wrong spot.
  if (_pizza) _pizza->SaveTransform();
  kitchen::GlideInto(pizza.transform(), handTransform.Get(), kZero);
}

void PizzaHolder::PlacePizza(engine::Transform& target) {
  if (!heldPizza) return;
  kitchen::GlideInto(heldPizza->transform(), &target, kZero);
  if (_pizza) _pizza->MarkPutDown();
  // Emptied before Respawn starts, because that routine takes a pizza found in this slot for one
  // picked up again. Respawn gets its own reference, so _pizza can be cleared as well.
  heldPizza = nullptr;
  StartCoroutine(Respawn(_pizza));
  _pizza = nullptr;
}

// Waits half a second, then clears the carrier away. A pizza object without a Pizza component
// gives an empty reference here and is left where it lies.
engine::Routine PizzaHolder::Respawn(engine::Ref<Pizza> pizza) {
  co_await engine::WaitForSeconds{kPizzaReturnSeconds};
  // Taken back into the hands meanwhile: it comes back here when it is put down again.
  if (!pizza || heldPizza == &pizza->gameObject()) co_return;
  if (pizza->state == Pizza::pizzaState::Dough) {
    pizza->RestoreTransform();
  } else {
    world().Destroy(pizza->gameObject());
  }
}

void PizzaHolder::PickUpPizzaBox(engine::GameObject& box) {
  heldPizzaBox = &box;
  kitchen::GlideInto(box.transform(), handTransform.Get(), boxInHandPosition, boxInHandAngles);
  // The lid is the first child; it is set open at once, with its other two angles kept.
  if (box.transform().childCount() > 0) {
    engine::Transform& lid = *box.transform().GetChild(0);
    engine::Vector3 angles = lid.localEulerAngles();
    angles.x = 0;
    lid.SetLocalEulerAngles(angles);
  }
  engine::Log::Info("Pizza box picked up, positioned in hand, child X rotation reset!");
}

void PizzaHolder::PlacePizzaBox(engine::Transform& target, OrderCounter& counter) {
  if (!heldPizzaBox) return;
  engine::GameObject& box = *heldPizzaBox;
  // The height comes from the counter's pizzaDistance, so the box lands at the level the counter
  // currently gives.
  kitchen::GlideInto(box.transform(), &target, {0, counter.pizzaDistance, 0}, kZero, boxOnCounterScale);
  heldPizzaBox = nullptr;
  if (!_pizzaBox) _pizzaBox = box.GetComponent<PizzaBox>();
  if (_pizzaBox) {
    // Recorded before ServeOrder runs, so the counter already lists this box when it handles the
    // order.
    counter.servedPizzaBoxes.push_back(_pizzaBox);
    _pizzaBox = nullptr;
  }
  counter.ServeOrder(0, 1);
}

void PizzaHolder::PackPizzaFromPan(engine::GameObject& pizzaPrefab,
                                   engine::Transform& panTransform) {
  if (!heldPizzaBox) {
    engine::Log::Info("No pizza box in hand!");
    return;
  }
  engine::Transform& box = heldPizzaBox->transform();
  // One pizza to a box: the pan keeps its pizza for the next box.
  if (HoldsPackedPizza(*heldPizzaBox)) return;

  engine::GameObject& packed =
      world().Instantiate(pizzaPrefab, panTransform.position(), panTransform.rotation());
  // Attached right away, not at the end of the glide, so a second tap during the glide finds the
  // box full and packs nothing.
  packed.transform().SetParent(&box);
  engine::TweenManager& tweens = world().tweens();
  tweens.Move(packed.transform(), box.position() + kPackedPizzaOffset, kPackSeconds)
      .SetEase(engine::Ease::OutQuad);
  // A reference rather than a pointer, since the copy may be destroyed before the tween ends;
  // FinishPacking then sees it empty and stops.
  engine::Ref<engine::GameObject> packedRef(&packed);
  tweens.Rotate(packed.transform(), panTransform.rotation(), kPackSeconds)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this, packedRef] { FinishPacking(packedRef); });

  if (PizzaPan* pan = panTransform.gameObject().GetComponent<PizzaPan>()) {
    // The pan is free for the next pizza at once, without waiting for the copy to reach the box.
    pan->isPlaced = false;
    pan->pizzaState = 0;
    if (!pan->placedPizzas.empty() && pan->placedPizzas.front()) {
      pan->placedPizzas.front()->SetActive(false);
    }
  }
}

void PizzaHolder::FinishPacking(engine::Ref<engine::GameObject> packed) {
  if (!heldPizzaBox || !packed) return;
  engine::Transform& box = heldPizzaBox->transform();
  // The copy has usually been a child of this box since packing began, so it must be left out of
  // the check. A different pizza inside means the hands now hold another, filled box.
  if (HoldsPackedPizza(*heldPizzaBox, packed.Get())) return;
  engine::Transform& pizza = packed->transform();
  pizza.SetParent(&box);
  // The glide aimed at a world position taken when it began, and the box may have moved with the
  // hand since; the local pose puts the pizza exactly in place.
  pizza.SetLocalPosition(kPackedPizzaOffset);
  pizza.SetLocalRotation(engine::Quaternion{1, 0, 0, 0});
  if (box.childCount() > 0) {
    engine::Transform& lid = *box.GetChild(0);
    engine::Vector3 closed = lid.localEulerAngles();
    closed.x = kLidClosedAngle;
    world().tweens().LocalRotate(lid, closed, kLidCloseSeconds).SetEase(engine::Ease::InOutQuad);
  }
  engine::Log::Info("Pizza packed into box and lid closed!");
}

void PizzaHolder::HoldColdDrink(ColdDrink& drink) {
  heldColdDrink = &drink.gameObject();
  _coldDrink = &drink;
}

void PizzaHolder::ReleaseColdDrink() {
  heldColdDrink = nullptr;
  _coldDrink = nullptr;
}

void PizzaHolder::HoldIngredient(Ingredient& ingredient) {
  heldIngredient = &ingredient.gameObject();
  _ingredient = &ingredient;
}

void PizzaHolder::ReleaseIngredient() {
  heldIngredient = nullptr;
  _ingredient = nullptr;
}

// Only forgets the pizza and moves nothing; PlacePizzaOnPan sends a dough back to its place before
// calling this.
void PizzaHolder::ReleasePizza() {
  heldPizza = nullptr;
  _pizza = nullptr;
}

// The list is taken by value so that it outlives the 5 second wait whatever the caller does with
// its own. Boxes gone by then are skipped, and the rest lose their packed pizza on the way home.
engine::Routine PizzaHolder::RespawnBox(std::vector<engine::Ref<PizzaBox>> boxes) {
  co_await engine::WaitForSeconds{kSuppliesReturnSeconds};
  for (const engine::Ref<PizzaBox>& box : boxes) {
    if (box) box->RestoreTransform();
  }
}

// Works as RespawnBox does, with the same wait and its own copy of the list.
engine::Routine PizzaHolder::RespawnColdDrink(std::vector<engine::Ref<ColdDrink>> drinks) {
  co_await engine::WaitForSeconds{kSuppliesReturnSeconds};
  for (const engine::Ref<ColdDrink>& drink : drinks) {
    if (drink) drink->RestoreTransform();
  }
}

void PizzaHolder::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("heldPizzaBox", heldPizzaBox);
  inspector.Field("_pizzaBox", _pizzaBox);
  inspector.Field("heldPizza", heldPizza);
  inspector.Field("handTransform", handTransform);
  inspector.Field("_pizza", _pizza);
  inspector.Field("SalePan", SalePan);
  inspector.Field("MakingPan", MakingPan);
  inspector.Field("heldColdDrink", heldColdDrink);
  inspector.Field("_coldDrink", _coldDrink);
  inspector.Field("handDrinkDistance", handDrinkDistance);
  inspector.Field("heldIngredient", heldIngredient);
  inspector.Field("_ingredient", _ingredient);
  inspector.Field("boxInHandPosition", boxInHandPosition);
  inspector.Field("boxInHandAngles", boxInHandAngles);
  inspector.Field("boxOnCounterScale", boxOnCounterScale);
}

}  // namespace game

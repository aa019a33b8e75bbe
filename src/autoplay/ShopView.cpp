/*
 * Reads the running shop for the automatic player. ReadOrderPanel turns the text on a customer's
 * panel into numbers through OwedOn, while KitchenView looks up stations and supplies by name
 * once, in its constructor, and then answers each question from their present state. Pans come
 * back as numbers and supplies as object names, with nullopt when nothing suits. The references
 * are kept and not looked up again, so the queries test them before use.
 */
#include "autoplay/ShopView.h"

#include <algorithm>

#include "customers/CustomerNPC.h"
#include "customers/OrderCounter.h"
#include "customers/orderdata.h"
#include "engine/console/CommandArgs.h"
#include "engine/core/World.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaPan.h"
#include "progress/PlayerPreferenceManager.h"
#include "scenes/shop/ShopNames.h"

namespace autoplay {
namespace {

namespace shop = scenes::shop;

// The components of a numbered row of objects, from the first on until a number is missing.
template <class T>
std::vector<engine::Ref<T>> Row(engine::World& world, std::string_view stem) {
  std::vector<engine::Ref<T>> row;
  for (int number = 1;; ++number) {
    engine::GameObject* object = world.Find(shop::Numbered(stem, number), true);
    T* component = object ? object->GetComponent<T>() : nullptr;
    // An object without a T ends the row just as a missing one does: with 1, 2 and 4 in the scene
    // the row holds two entries. So an index is exactly one below the number in the name, which
    // FirstPan relies on.
    if (!component) return row;
    row.emplace_back(component);
  }
}

// The number of the first pan that answers yes.
template <class Test>
std::optional<int> FirstPan(const std::vector<engine::Ref<game::PizzaPan>>& pans, Test test) {
  for (std::size_t i = 0; i < pans.size(); ++i) {
    // An empty reference is passed over but still counted, so later pans keep their numbers: a
    // match at index 2 gives 3.
    if (pans[i] && test(*pans[i])) return int(i) + 1;
  }
  return std::nullopt;
}

// A slot is free when nothing is parented under it. An unset slot does not count as free, and
// neither does a missing counter.
bool HasAFreeDrinkSlot(const game::OrderCounter* counter) {
  if (!counter) return false;
  return std::any_of(counter->coldDrinkPos.begin(), counter->coldDrinkPos.end(),
                     [](const engine::Ref<engine::Transform>& slot) { return slot && slot->childCount() == 0; });
}

// Both tests must agree. A pan that fails either one is not offered as free and is counted by
// PizzasUnderWay.
bool IsEmpty(const game::PizzaPan& pan) { return pan.pizzaState == 0 && !pan.HoldsPizza(); }

}  // namespace

std::optional<int> OwedOn(std::string_view line, std::string_view label) {
  if (line.substr(0, label.size()) != label) return std::nullopt;
  // The label must hold no slash itself, since the search starts at the front of the line and the
  // length of the first number is taken from the result.
  const std::size_t slash = line.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // For "Pizza: 2/1" the label takes 7 characters and the slash is at 8, so one character, "2", is
  // ordered and the rest, "1", is owed.
  const auto ordered = engine::CommandArgs::ParseInt(line.substr(label.size(), slash - label.size()));
  const auto owed = engine::CommandArgs::ParseInt(line.substr(slash + 1));
  // Owed must lie between 0 and ordered; "2/3" gives none rather than a figure the player would
  // act on.
  if (!ordered || !owed || *owed < 0 || *owed > *ordered) return std::nullopt;
  return *owed;
}

std::optional<WaitingOrder> ReadOrderPanel(game::CustomerNPC& customer) {
  if (customer.state() != game::CustomerNPC::NPCState::IdleAfterTalk || !customer.shopCounter) return std::nullopt;
  const game::orderdata* panel = customer.orderPanel().Get();
  if (!panel || !panel->gameObject().activeInHierarchy() || !panel->pizzaText) return std::nullopt;
  const auto pizzas = OwedOn(panel->pizzaText->text, "Pizza: ");
  if (!pizzas) return std::nullopt;
  // The soda row shows only when sodas were ordered.
  std::optional<int> sodas = 0;
  if (panel->SodaText && panel->SodaText->gameObject().activeInHierarchy()) {
    // A hidden row leaves the 0 above in place. A row that is shown but cannot be read gives none,
    // and that rejects the whole order.
    sodas = OwedOn(panel->SodaText->text, "Soda: ");
  }
  if (!sodas) return std::nullopt;
  return WaitingOrder{&customer, customer.shopCounter->gameObject().name(), *pizzas, *sodas,
                      HasAFreeDrinkSlot(customer.orderCounter.Get())};
}

KitchenView::KitchenView(engine::World& world)
    : makingPans_(Row<game::PizzaPan>(world, shop::kMakingPan)),
      salePans_(Row<game::PizzaPan>(world, shop::kSalePan)),
      doughs_(Row<game::Pizza>(world, shop::kDough)),
      boxes_(Row<game::PizzaBox>(world, shop::kPizzaBox)),
      drinks_(Row<game::ColdDrink>(world, shop::kColdDrink)) {
  // The oven is a single object, so it is found by its plain name and not through Row.
  if (engine::GameObject* oven = world.Find(shop::kOven, true)) oven_ = oven->GetComponent<game::Oven>();
}

bool KitchenView::complete() const {
  // One entry in a row is enough to pass. The drinks take no part: without them FreeDrink simply
  // returns none.
  return oven_ && !makingPans_.empty() && !salePans_.empty() && !doughs_.empty() && !boxes_.empty();
}

// Without an oven all three answers are false, and PizzasUnderWay would then count one pizza in
// it, so complete() has to hold before that count means anything.
bool KitchenView::OvenIsFree() const { return oven_ && !oven_->isCooking && !oven_->PizzaCooked; }
bool KitchenView::OvenIsDone() const { return oven_ && oven_->PizzaCooked; }
bool KitchenView::OvenIsBaking() const { return oven_ && oven_->isCooking; }

std::optional<int> KitchenView::EmptyMakingPan() const { return FirstPan(makingPans_, IsEmpty); }

std::optional<int> KitchenView::FinishedMakingPan() const {
  return FirstPan(makingPans_, [](const game::PizzaPan& pan) { return pan.pickPizza; });
}

std::optional<int> KitchenView::FreeSalePan() const { return FirstPan(salePans_, IsEmpty); }

std::optional<int> KitchenView::LoadedSalePan() const {
  return FirstPan(salePans_, [](const game::PizzaPan& pan) { return pan.isPlaced; });
}

int KitchenView::PizzasUnderWay() const {
  // A baking and a finished oven both count as one pizza. With two making pans in use, the oven
  // baking and one sale pan loaded, the sum is 1 + 2 + 1 = 4.
  int pizzas = OvenIsFree() ? 0 : 1;
  for (const auto* pans : {&makingPans_, &salePans_}) {
    for (const engine::Ref<game::PizzaPan>& pan : *pans) pizzas += pan && !IsEmpty(*pan) ? 1 : 0;
  }
  return pizzas;
}

std::optional<std::string> KitchenView::DoughOnTheTray() const {
  for (const engine::Ref<game::Pizza>& dough : doughs_) {
    if (dough && dough->gameObject().activeInHierarchy() && !dough->isPutDown()) return dough->gameObject().name();
  }
  return std::nullopt;
}

// The stack's boxes are numbered from the top, so the first one home is the top one there.
std::optional<std::string> KitchenView::BoxOnTheStack() const {
  for (const engine::Ref<game::PizzaBox>& box : boxes_) {
    if (box && box->isAtStartingPlace()) return box->gameObject().name();
  }
  return std::nullopt;
}

std::optional<std::string> KitchenView::FreeDrink(const game::PlayerPreferenceManager& preferences) const {
  // With 100 coins any drink in its starting place will do; with 99 only one whose tag is stored
  // as true in the preferences.
  const bool paidFor = preferences.Coins() >= kCoinsForAFreeDrink;
  for (const engine::Ref<game::ColdDrink>& drink : drinks_) {
    if (!drink || !drink->isAtStartingPlace()) continue;
    if (paidFor || preferences.GetTagBool(drink->gameObject().tag())) return drink->gameObject().name();
  }
  return std::nullopt;
}

}  // namespace autoplay

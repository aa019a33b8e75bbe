// What a tap on an item's bound button would do, told before the tap: the caption of the
// button and whether the tap would be refused. Each check mirrors the one its action makes
// (PizzaActions, OvenActions, DeliveryActions), in the same order; a change to an action's
// checks belongs here too.
#include "customers/CustomerNPC.h"
#include "customers/OrderCounter.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/PizzaPan.h"
#include "kitchen/SelectableItem.h"

namespace game {
namespace {

using Outcome = SelectableItem::TapOutcome;

// PickupPizza: a drink in hand only goes back; anything else in hand refuses the dough.
Outcome DoughTap(const PizzaHolder& hands, const Pizza* dough) {
  if (hands.HasColdDrink()) return Outcome::Acts;
  if (hands.HasPizza() && !hands.checkPizzaPanEmpty(hands.MakingPan)) return Outcome::Refused;
  if (hands.HasPizzaBox() || hands.HasPizza() || hands.HasIngredient()) return Outcome::Refused;
  if (dough && dough->isPutDown()) return Outcome::Ignored;
  return Outcome::Acts;
}

// PlacePizzaOnPan, and the stage step it waits for.
Outcome PanTap(const PizzaHolder& hands, const PizzaPan& pan) {
  const Pizza* held = hands._pizza.Get();
  if (!hands.HasPizza() && !pan.HoldsPizza()) return Outcome::Refused;
  if (held && !pan.SalePan && held->IsReadyForOven()) return Outcome::Refused;
  if (held && held->state == Pizza::pizzaState::Dough && pan.SalePan) return Outcome::Ignored;
  if (pan.HoldsPizza() && hands.HasPizza()) return Outcome::Refused;
  if (hands.HasPizza() || pan.pickPizza) return Outcome::Acts;
  const Ingredient* ingredient = hands._ingredient.Get();
  const bool stageMatches = (ingredient && ingredient->state == pan.pizzaState) || pan.pizzaState == 0;
  return stageMatches ? Outcome::Acts : Outcome::Refused;
}

// PlacePizzaInOven: something to put in or take out, and nothing held the oven refuses.
Outcome OvenTap(const PizzaHolder& hands, const Oven* oven) {
  const bool holdsPizza = hands.HasPizza();
  const Pizza* held = hands._pizza.Get();
  const bool cooked = oven && oven->PizzaCooked;
  const bool acceptable = (holdsPizza || cooked) && (!holdsPizza || (held && held->IsReadyForOven()));
  if (!acceptable || !oven) return Outcome::Refused;
  // A pizza in hand while a baked one waits: the tap changes nothing.
  if (cooked && holdsPizza) return Outcome::Ignored;
  // Taking out needs a free sale pan to come to.
  if (cooked && !hands.checkPizzaPanEmpty(hands.SalePan)) return Outcome::Refused;
  return Outcome::Acts;
}

// PickupPizzaBox: a box is for a pizza waiting on a sale pan, one at a time.
Outcome BoxTap(const PizzaHolder& hands, const PizzaBox* box) {
  if (box && !box->isAtStartingPlace()) return Outcome::Ignored;
  if (hands.HasColdDrink()) return Outcome::Acts;
  if (hands.HasPizzaBox() || !hands.CheckAtleastOnePizzaPan(hands.SalePan)) return Outcome::Refused;
  return Outcome::Acts;
}

// GiveProductToCustomer: a drink goes first, and only to a customer who ordered one.
Outcome CounterTap(const PizzaHolder& hands, const OrderCounter* counter) {
  if (!counter) return Outcome::Refused;
  if (!counter->isOccupied) return Outcome::Ignored;
  if (!hands.HasPizzaBox() && !hands.HasColdDrink()) return Outcome::Refused;
  if (!hands.HasColdDrink()) return Outcome::Acts;
  const CustomerNPC* customer = counter->CustomerNPC.Get();
  return customer && customer->order.soda != 0 ? Outcome::Acts : Outcome::Refused;
}

// GetColdDrink: not during the guided tutorial, and only into empty hands.
Outcome DrinkTap(const PizzaHolder& hands, const ColdDrink* drink) {
  const TutorialArrow* tutorial = Services::Tutorial();
  if (tutorial && tutorial->tutorialActive) return Outcome::Ignored;
  if (!drink || !drink->isAtStartingPlace()) return Outcome::Ignored;
  if (hands.HasColdDrink() || hands.HasPizzaBox() || hands.HasPizza()) return Outcome::Ignored;
  return Outcome::Acts;
}

std::string_view OpenOrClose(bool open) { return open ? "CLOSE" : "OPEN"; }

std::string_view PanLabel(const PizzaHolder* hands, const PizzaPan& pan) {
  if (hands && hands->HasPizza()) return "PUT DOWN";
  if (pan.SalePan) {
    if (!pan.HoldsPizza()) return "PUT DOWN";
    return hands && hands->HasPizzaBox() ? "PACK" : "CUT";
  }
  if (pan.pickPizza) return "TAKE";
  return pan.pizzaState > 0 ? "ADD" : "PUT DOWN";
}

}  // namespace

SelectableItem::TapOutcome SelectableItem::PreviewTap() const {
  const PizzaHolder* hands = Services::Hands();
  switch (itemType) {
    case ItemType::Door:
    case ItemType::OvenDoor:
    case ItemType::Camera: return Outcome::Acts;
    case ItemType::ShopOpener: return taskbutton_ ? Outcome::Acts : Outcome::Ignored;
    case ItemType::Pizza: return hands ? DoughTap(*hands, GetComponent<Pizza>()) : Outcome::Ignored;
    case ItemType::Ingredients:
      return canAcess && hands && GetComponent<Ingredient>() ? Outcome::Acts : Outcome::Ignored;
    case ItemType::PizzaPan: return hands && pan_ ? PanTap(*hands, *pan_) : Outcome::Ignored;
    case ItemType::Oven: return hands ? OvenTap(*hands, oven_.Get()) : Outcome::Ignored;
    case ItemType::PizzaBox: return hands ? BoxTap(*hands, GetComponent<PizzaBox>()) : Outcome::Ignored;
    case ItemType::CustomerNPC: {
      const OrderCounter* counter = GetComponent<OrderCounter>();
      if (!counter) return Outcome::Refused;
      return hands ? CounterTap(*hands, counter) : Outcome::Ignored;
    }
    case ItemType::coldDrink: return hands ? DrinkTap(*hands, colddrink_.Get()) : Outcome::Ignored;
  }
  return Outcome::Ignored;
}

std::string_view SelectableItem::ActionLabel() const {
  const PizzaHolder* hands = Services::Hands();
  const bool holdsDrink = hands && hands->HasColdDrink();
  switch (itemType) {
    case ItemType::Door:
    case ItemType::OvenDoor: return OpenOrClose(isOpen_);
    case ItemType::ShopOpener: return OpenOrClose(isShopOpen_);
    case ItemType::Camera: return "CAMERAS";
    case ItemType::Pizza:
    case ItemType::PizzaBox: return holdsDrink ? "PUT BACK" : "TAKE";
    case ItemType::Ingredients:
    case ItemType::coldDrink: return "TAKE";
    case ItemType::PizzaPan: return pan_ ? PanLabel(hands, *pan_) : "PUT DOWN";
    case ItemType::Oven: return oven_ && oven_->PizzaCooked ? "TAKE OUT" : "PUT IN";
    case ItemType::CustomerNPC: return "GIVE";
  }
  return {};
}

engine::Button* SelectableItem::BoundButton() const { return ButtonFor(ChooseBinding().button); }

bool SelectableItem::IsKitchenStep() const {
  switch (itemType) {
    case ItemType::Door:
    case ItemType::OvenDoor:
    case ItemType::ShopOpener:
    case ItemType::Camera: return false;
    default: return true;
  }
}

}  // namespace game

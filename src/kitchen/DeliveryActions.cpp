// The actions of boxes, drinks and counters: taking a box, handing products to a customer
// and taking a drink.
#include <string>

#include "ads/AdsManager.h"
#include "customers/CustomerNPC.h"
#include "customers/OrderCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/KitchenSupport.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/SelectableItem.h"

namespace game {
namespace {

constexpr int kTutorialBoxStep = 15;
constexpr int kTutorialDeliveryStep = 17;

const char* BoolText(bool value) { return value ? "True" : "False"; }

engine::Transform* FirstFreeSlot(const OrderCounter& counter) {
  for (const engine::Ref<engine::Transform>& slot : counter.coldDrinkPos) {
    if (slot && slot->childCount() == 0) return slot.Get();
  }
  return nullptr;
}

void ReturnHeldDrink(PizzaHolder& hands) {
  if (hands._coldDrink) {
    hands._coldDrink->RestoreTransform();
  } else {
    hands.ReleaseColdDrink();
  }
}

// One drink for the counter's customer, or back to the fridge when no soda is owed.
void GiveColdDrink(PizzaHolder& hands, OrderCounter& counter) {
  ColdDrink* drink = hands._coldDrink.Get();
  CustomerNPC* customer = counter.CustomerNPC.Get();
  if (customer && customer->order.soda != 0) {
    engine::Transform* slot = FirstFreeSlot(counter);
    if (drink && slot) drink->PlaceOnCounter(*slot);
    if (drink) counter.servedColdDrinks.push_back(drink);
    customer->GetOrder(1, 0);
  } else {
    kitchen::Refuse("Cannot give cold drink to customer!");
    if (drink) drink->RestoreTransform();
  }
  hands.ReleaseColdDrink();
}

}  // namespace

void SelectableItem::PickupPizzaBox() {
  PizzaHolder* hands = Services::Hands();
  PizzaBox* box = GetComponent<PizzaBox>();
  if (!hands) return;
  // A box on a counter or in a customer's hand already belongs to an order.
  if (box && !box->isAtStartingPlace()) return;
  if (hands->HasColdDrink()) {
    ReturnHeldDrink(*hands);
    return;
  }
  const bool holdsBox = hands->HasPizzaBox();
  const bool pizzaOnSalePan = hands->CheckAtleastOnePizzaPan(hands->SalePan);
  if (holdsBox || !pizzaOnSalePan) {
    kitchen::Refuse("Already holding a pizza box!");
    return;
  }
  engine::Log::Info(std::string(BoolText(holdsBox)) + "CheckAtleastOnePizzaSalePan" +
                    BoolText(pizzaOnSalePan));
  hands->PickUpPizzaBox(gameObject());
  if (box) box->LeaveStartingPlace();
  kitchen::AdvanceTutorialAtWithLog(kTutorialBoxStep);
  HideButton(taskbutton_);
  engine::Log::Info("Pizza box picked up!");
}

void SelectableItem::GiveProductToCustomer() {
  OrderCounter* counter = GetComponent<OrderCounter>();
  if (!counter) {
    engine::Log::Warning("CustomerNPC script missing on this object!");
    kitchen::Refuse();
    return;
  }
  if (!counter->isOccupied) return;
  PizzaHolder* hands = Services::Hands();
  if (!hands) return;
  if (!hands->HasPizzaBox() && !hands->HasColdDrink()) {
    kitchen::Refuse("Not holding a pizza box to give!");
    return;
  }
  if (hands->HasColdDrink()) {
    // A box held as well stays in the hands for the next tap.
    GiveColdDrink(*hands, *counter);
    return;
  }
  kitchen::AdvanceTutorialAtWithLog(kTutorialDeliveryStep);
  hands->PlacePizzaBox(transform(), *counter);
}

void SelectableItem::GetColdDrink() {
  const TutorialArrow* tutorial = Services::Tutorial();
  if (tutorial && tutorial->tutorialActive) return;
  // A drink on a counter or in a customer's hand already belongs to an order.
  if (colddrink_ && !colddrink_->isAtStartingPlace()) return;
  if (IsColdDrinkLocked()) {
    // The drink is taken whatever the ad does; the ad only unlocks it for good.
    if (AdsManager* ads = Services::Ads()) {
      engine::Ref<SelectableItem> self(this);
      ads->ShowRewardedWithMediation([self] {
        if (self) self->unlock();
      });
    }
    SetAdIconShown(false);
  }
  PizzaHolder* hands = Services::Hands();
  if (!hands || !colddrink_) return;
  if (hands->HasColdDrink() || hands->HasPizzaBox() || hands->HasPizza()) return;
  hands->HoldColdDrink(*colddrink_);
  colddrink_->LeaveStartingPlace();
  if (hands->handTransform) colddrink_->PickUp(*hands->handTransform, hands->handDrinkDistance);
}

}  // namespace game

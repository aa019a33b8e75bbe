/*
 * Keeps the items served to one customer and passes them into its hand once the order is complete.
 * ServeOrder reports a delivery to the customer, which calls orderCompleted back when it owes
 * nothing more, and that in turn calls the customer's PizzaRecived.
 */
#include "customers/OrderCounter.h"

#include "customers/CustomerNPC.h"
#include "game/Services.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"

namespace game {

void OrderCounter::AddCustomer(game::CustomerNPC& nPC) {
  CustomerNPC = &nPC;
  isOccupied = true;
}

void OrderCounter::GetOrder() { isOccupied = true; }

void OrderCounter::ServeOrder(int soda, int pizza) {
  // Raised before the customer is told, because a completed order resets the height inside that
  // call; the other way round the next order would start at 0.10 instead of 0.05.
  pizzaDistance += kStackStep;
  if (CustomerNPC) CustomerNPC->GetOrder(soda, pizza);
}

void OrderCounter::orderCompleted() {
  if (!isOccupied) return;
  // Cleared first, so a call back from the customer's PizzaRecived stops at the check above.
  isOccupied = false;
  pizzaDistance = kStackStep;
  if (!CustomerNPC || !CustomerNPC->handTransform) return;

  game::CustomerNPC& customer = *CustomerNPC;
  customer.handPizzaDistance = kStackStep;
  // Drinks go lowest, the boxes stacked above them.
  std::vector<engine::Ref<PizzaBox>> boxes = std::move(servedPizzaBoxes);
  std::vector<engine::Ref<ColdDrink>> drinks = std::move(servedColdDrinks);
  servedPizzaBoxes.clear();
  servedColdDrinks.clear();
  for (const engine::Ref<ColdDrink>& drink : drinks) {
    if (drink) drink->PlaceOnHand(&customer);
  }
  for (const engine::Ref<PizzaBox>& box : boxes) {
    if (box) box->PlaceOnHand(&customer);
  }
  if (PizzaHolder* hands = Services::Hands()) {
    hands->StartCoroutine(hands->RespawnBox(std::move(boxes)));
    hands->StartCoroutine(hands->RespawnColdDrink(std::move(drinks)));
  }
  customer.PizzaRecived();
}

void OrderCounter::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("isOccupied", isOccupied);
  inspector.Field("CustomerNPC", CustomerNPC);
  inspector.Field("servedPizzaBoxes", servedPizzaBoxes);
  inspector.Field("pizzaDistance", pizzaDistance);
  inspector.Field("servedColdDrinks", servedColdDrinks);
  inspector.Field("coldDrinkPos", coldDrinkPos);
}

}  // namespace game

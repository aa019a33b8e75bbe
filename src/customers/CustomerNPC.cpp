#include "customers/CustomerNPC.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "customers/OrderCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {
namespace {

// Bounds of the order's counts by the number of orders drawn before: lowest inclusive,
// highest exclusive. From the fifth order on the last row holds.
struct OrderSize {
  int pizzasFrom, pizzasTo, sodasFrom, sodasTo;
};
constexpr OrderSize kOrderSizes[] = {
    {1, 2, 0, 1}, {1, 3, 0, 1}, {2, 3, 0, 2}, {2, 4, 1, 3}, {3, 4, 2, 4},
};

}  // namespace

void CustomerNPC::OnEnable() {
  pizzaReceived_ = false;
  DrawOrder();
}

void CustomerNPC::DrawOrder() {
  constexpr int kLastRow = int(std::size(kOrderSizes)) - 1;
  const OrderSize& size = kOrderSizes[std::min(currentDifficulty_, kLastRow)];
  engine::Random& random = world().random();
  const int pizzas = random.Range(size.pizzasFrom, size.pizzasTo);
  const int sodas = random.Range(size.sodasFrom, size.sodasTo);
  order = {pizzas, sodas};
  totalPizza = pizzas;
  totaldrink = sodas;
  ++currentDifficulty_;
}

void CustomerNPC::GetOrder(int soda, int pizza) {
  if (order.soda != 0) order.soda -= soda;
  if (order.pizza != 0) order.pizza -= pizza;
  engine::Log::Error(fmt::format("Order Updated: Pizza={}, Soda={}", order.pizza, order.soda));
  if (!Owes()) PizzaRecived();
}

void CustomerNPC::PizzaRecived() {
  if (pizzaReceived_) return;
  pizzaReceived_ = true;
  // The counter hands the served items over and calls back here; that call returns above.
  if (orderCounter) orderCounter->orderCompleted();
  if (auto* preferences = Services::Preferences()) {
    preferences->AddCoins(kCoinsPerOrder);
  }
}

void CustomerNPC::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("player", player);
  inspector.Field("waypoints", waypoints);
  inspector.Field("shopCounter", shopCounter);
  inspector.Field("AfterReciveDestination", AfterReciveDestination);
  inspector.Field("order.pizza", order.pizza);
  inspector.Field("order.soda", order.soda);
  inspector.Field("currentDifficulty", currentDifficulty_);
  inspector.Field("pizzaReceived", pizzaReceived_);
  inspector.Field("orderCounter", orderCounter);
  inspector.Field("counterStandPoint", counterStandPoint);
  inspector.Field("handTransform", handTransform);
  inspector.Field("handPizzaDistance", handPizzaDistance);
  inspector.Field("totalPizza", totalPizza);
  inspector.Field("totaldrink", totaldrink);
}

}  // namespace game

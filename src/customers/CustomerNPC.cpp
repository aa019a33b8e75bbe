#include "customers/CustomerNPC.h"

#include <fmt/format.h>

#include "customers/OrderCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {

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
  if (auto* preferences = world().GetService<PlayerPreferenceManager>()) {
    preferences->AddCoins(kCoinsPerOrder);
  }
}

void CustomerNPC::Describe(engine::Inspector& inspector) {
  inspector.Field("player", player);
  inspector.Field("waypoints", waypoints);
  inspector.Field("shopCounter", shopCounter);
  inspector.Field("AfterReciveDestination", AfterReciveDestination);
  inspector.Field("order.pizza", order.pizza);
  inspector.Field("order.soda", order.soda);
  inspector.Field("pizzaReceived", pizzaReceived_);
  inspector.Field("orderCounter", orderCounter);
  inspector.Field("counterStandPoint", counterStandPoint);
  inspector.Field("handTransform", handTransform);
  inspector.Field("handPizzaDistance", handPizzaDistance);
  inspector.Field("totalPizza", totalPizza);
  inspector.Field("totaldrink", totaldrink);
}

}  // namespace game

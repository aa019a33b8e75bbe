#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class OrderCounter;

// A customer served at a counter: each visit it draws an order that grows with its visits,
// keeps what is still owed and, once nothing is, takes the served items into its hand and
// pays. Walking, talking and the order panel are not here yet; this is what the kitchen and
// the spawner use.
class CustomerNPC : public engine::Behaviour {
 public:
  // What is still to be served; neither count goes below 0.
  struct Order {
    int pizza = 0;
    int soda = 0;
  };

  static constexpr int kCoinsPerOrder = 20;

  engine::Ref<engine::Transform> player;
  // The route: points before the counter in walking order, the exit last.
  std::vector<engine::Ref<engine::Transform>> waypoints;
  engine::Ref<engine::Transform> shopCounter;
  engine::Ref<engine::Transform> AfterReciveDestination;
  Order order;

 private:
  int currentDifficulty_ = 0;   // orders drawn so far; it picks the size of the next
  bool pizzaReceived_ = false;  // this visit's order is complete

 public:
  engine::Ref<OrderCounter> orderCounter;
  std::function<void()> onDoneLeaving;
  engine::Ref<engine::Transform> counterStandPoint;
  // Served items are attached here, each handPizzaDistance above the last.
  engine::Ref<engine::Transform> handTransform;
  float handPizzaDistance = 0.05f;
  int totalPizza = 0;
  int totaldrink = 0;

  // The counter reports served items, sodas first.
  // A visit starts each time the customer is switched on.
  void OnEnable() override;

  void GetOrder(int soda, int pizza);
  // The completion step; a second call changes nothing.
  void PizzaRecived();

  bool Owes() const { return order.pizza != 0 || order.soda != 0; }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void DrawOrder();
};

}  // namespace game

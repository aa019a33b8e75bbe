#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "customers/orderdata.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

class OrderCounter;

// A customer that walks its route to a counter, talks, shows its order panel, waits while
// the player serves it, takes what it was served into its hand, pays and walks out. At the
// exit it starts over: a new visit with a new, usually larger order, to the same counter.
class CustomerNPC : public engine::Behaviour {
 public:
  enum class NPCState { Walking = 0, Talking = 1, IdleAfterTalk = 2, Leaving = 3, Done = 4 };

  // What is still to be served; neither count goes below 0.
  struct Order {
    int pizza = 0;
    int soda = 0;
  };

  static constexpr int kCoinsPerOrder = 20;

  engine::Ref<engine::NavMeshAgent> agent;
  // Drives the bools "walk", "talk", "idle" and "pwalk".
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> player;
  float rotateSpeed = 5;  // turn rate toward the player while talking
  // The route: points before the counter in walking order, the exit last.
  std::vector<engine::Ref<engine::Transform>> waypoints;
  engine::Ref<engine::Transform> shopCounter;
  engine::Ref<engine::Transform> AfterReciveDestination;
  Order order;
  Sprite CustomerImage;  // the portrait on the order panel
  // Both copied from the scene registry at every visit.
  engine::Ref<orderdata> orderPanelPrefab;
  engine::Ref<engine::Transform> orderPanelParent;

 private:
  engine::Ref<orderdata> orderPanel_;  // this visit's panel

 public:
  float stopDistance = 0.5f;  // remaining path at which a point counts as reached
  float talkTime = 3;         // seconds of talk before the order shows

 private:
  int currentPoint_ = 0;
  int currentDifficulty_ = 0;   // orders drawn so far; it picks the size of the next
  bool pizzaReceived_ = false;  // this visit's order is complete
  bool greeted_ = false;        // this visit's greeting has been said
  float talkTimer_ = 0;

 public:
  engine::Ref<OrderCounter> orderCounter;
  std::function<void()> onDoneLeaving;
  engine::Ref<engine::Transform> counterStandPoint;
  // Served items are attached here, each handPizzaDistance above the last.
  engine::Ref<engine::Transform> handTransform;
  float handPizzaDistance = 0.05f;
  int totalPizza = 0;
  int totaldrink = 0;

 private:
  NPCState _state = NPCState::Walking;

 public:
  // A visit starts each time the customer is switched on.
  void OnEnable() override;
  void Update() override;

  // The counter reports served items, sodas first.
  void GetOrder(int soda, int pizza);
  // The completion step; a second call changes nothing.
  void PizzaRecived();

  NPCState state() const { return _state; }
  const engine::Ref<orderdata>& orderPanel() const { return orderPanel_; }
  bool Owes() const { return order.pizza != 0 || order.soda != 0; }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void ResetNPC();
  void spawnOrderPanel();
  void WriteOrderTexts();
  void HandleWalking();
  void HandleTalking();
  void HandleIdle();
  void HandleLeaving();
  void SetAnim(bool walk, bool talk, bool idle, bool pwalk);
  void PlayOrderCompleteTween();

  void TurnTowardPlayer();
  bool ReachedDestination() const;
  void HeadFor(const engine::Transform& point);

  bool warnedOffMesh_ = false;  // an agent off the mesh is reported once
};

std::string_view NPCStateName(CustomerNPC::NPCState state);

}  // namespace game

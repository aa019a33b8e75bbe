/*
 * Runs one customer's visit as a state machine: each update calls the handler of the current
 * state, and the visit goes from walking to talking, idling, leaving and back to walking. Idling
 * ends from outside, when the counter reports served items through GetOrder and nothing is owed
 * any more. Completion then passes back and forth between customer and counter, guarded by
 * pizzaReceived_ here and isOccupied there. Switching the object off and on at the exit reruns
 * OnEnable, which resets the visit and draws the next order; currentDifficulty_ survives this.
 */
#include "customers/CustomerNPC.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "customers/OrderCounter.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "scene/GamePLayManager.h"
#include "shell/GameSounds.h"
#include "shell/SoundManager.h"

namespace game {
namespace {

// Bounds of the order's counts by the number of orders drawn before: lowest inclusive,
// highest exclusive. From the fifth order on the last row holds.
struct OrderSize {
  int pizzasFrom, pizzasTo, sodasFrom, sodasTo;
};
// The upper bounds are excluded, so the first row gives exactly one pizza and no soda, while {2,
// 4, 1, 3} gives two or three pizzas and one or two sodas.
constexpr OrderSize kOrderSizes[] = {
    {1, 2, 0, 1}, {1, 3, 0, 1}, {2, 3, 0, 2}, {2, 4, 1, 3}, {3, 4, 2, 4},
};

// Agents give way to the lower numbers; a spread keeps two customers from deadlocking.
constexpr int kLowestAvoidancePriority = 5;
constexpr int kHighestAvoidancePriority = 19;

// At the counter the customer walks right up to its standing spot.
constexpr float kCounterStoppingDistance = 0.1f;

// The completed panel swells, then shrinks away as it fades.
constexpr float kPanelSwellScale = 1.1f;
constexpr float kPanelSwellSeconds = 0.2f;
constexpr float kPanelVanishSeconds = 0.3f;

}  // namespace

std::string_view NPCStateName(CustomerNPC::NPCState state) {
  switch (state) {
    case CustomerNPC::NPCState::Walking: return "Walking";
    case CustomerNPC::NPCState::Talking: return "Talking";
    case CustomerNPC::NPCState::IdleAfterTalk: return "IdleAfterTalk";
    case CustomerNPC::NPCState::Leaving: return "Leaving";
    case CustomerNPC::NPCState::Done: return "Done";
  }
  return "?";
}

void CustomerNPC::OnEnable() {
  if (!agent) agent = GetComponent<engine::NavMeshAgent>();
  // The upper bound is exclusive, hence the + 1: the draw yields 5 to 19, fresh at each visit.
  const int priority = world().random().Range(kLowestAvoidancePriority, kHighestAvoidancePriority + 1);
  if (agent) agent->avoidancePriority = priority;
  if (GamePLayManager* registry = GamePLayManager::instance()) {
    orderPanelParent = registry->orderPanelParent;
    orderPanelPrefab = registry->orderPanelPrefab;
  }
  ResetNPC();
  spawnOrderPanel();
}

void CustomerNPC::ResetNPC() {
  _state = NPCState::Walking;
  pizzaReceived_ = false;
  greeted_ = false;
  currentPoint_ = 0;
  if (!agent) agent = GetComponent<engine::NavMeshAgent>();
  if (agent) {
    agent->isStopped = false;
    // Off and on again drops whatever path the last visit left.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
  }
  // The spawner fills in the route only after switching a new customer on, so on that first pass
  // there may be no point to head for; without a path it then counts as arrived and HandleWalking
  // leads it on.
  if (!waypoints.empty() && waypoints.front()) HeadFor(*waypoints.front());
  SetAnim(true, false, false, false);
}

void CustomerNPC::spawnOrderPanel() {
  constexpr int kLastRow = int(std::size(kOrderSizes)) - 1;
  const OrderSize& size = kOrderSizes[std::min(currentDifficulty_, kLastRow)];
  engine::Random& random = world().random();
  const int pizzas = random.Range(size.pizzasFrom, size.pizzasTo);
  const int sodas = random.Range(size.sodasFrom, size.sodasTo);
  order = {pizzas, sodas};
  totalPizza = pizzas;
  totaldrink = sodas;

  // Lets go of the last visit's panel, which may still be playing its vanish animation; that
  // animation holds its own reference and destroys the panel.
  orderPanel_ = nullptr;
  if (orderPanelPrefab && orderPanelParent) {
    orderdata& panel = world().Instantiate(*orderPanelPrefab, orderPanelParent.Get());
    panel.gameObject().SetActive(false);
    if (panel.npcImage) ShowSprite(*panel.npcImage, CustomerImage);
    if (panel.SodaText && panel.SodaText->transform().parent()) {
      panel.SodaText->transform().parent()->gameObject().SetActive(totaldrink != 0);
    }
    orderPanel_ = &panel;
    WriteOrderTexts();
  }
  ++currentDifficulty_;
}

// The drawn total stands first and what is still owed second: after one of three pizzas is served
// the line reads "Pizza: 3/2".
void CustomerNPC::WriteOrderTexts() {
  if (!orderPanel_) return;
  if (orderPanel_->pizzaText) orderPanel_->pizzaText->text = fmt::format("Pizza: {}/{}", totalPizza, order.pizza);
  if (orderPanel_->SodaText) orderPanel_->SodaText->text = fmt::format("Soda: {}/{}", totaldrink, order.soda);
}

void CustomerNPC::Update() {
  switch (_state) {
    case NPCState::Walking: HandleWalking(); break;
    case NPCState::Talking: HandleTalking(); break;
    case NPCState::IdleAfterTalk: HandleIdle(); break;
    case NPCState::Leaving: HandleLeaving(); break;
    case NPCState::Done: break;
  }
}

void CustomerNPC::HandleWalking() {
  SetAnim(true, false, false, false);
  if (!ReachedDestination()) return;
  // The last waypoint is the exit and is not walked to here. With four points currentPoint_ goes
  // 0, 1, 2, and then the counter follows. The cast to int matters: an empty route gives -2, where
  // an unsigned size would wrap to a huge number.
  if (currentPoint_ < int(waypoints.size()) - 2) {
    ++currentPoint_;
    if (waypoints[std::size_t(currentPoint_)]) HeadFor(*waypoints[std::size_t(currentPoint_)]);
    return;
  }
  // The customer talks while it covers the last stretch to the counter.
  if (agent) agent->isStopped = false;
  if (counterStandPoint) HeadFor(*counterStandPoint);
  if (agent) agent->stoppingDistance = kCounterStoppingDistance;
  _state = NPCState::Talking;
  talkTimer_ = talkTime;
}

void CustomerNPC::HandleTalking() {
  SetAnim(false, true, false, false);
  if (!greeted_) {
    greeted_ = true;
    if (SoundManager* sound = Services::Sound()) sound->PlaySFXAtPosition(GameSounds::IWantPizza, transform().position());
  }
  TurnTowardPlayer();
  talkTimer_ -= world().time().deltaTime();
  if (talkTimer_ > 0) return;
  if (orderPanel_) orderPanel_->gameObject().SetActive(true);
  _state = NPCState::IdleAfterTalk;
  // The hand-over clears the counter's occupied flag, so a returning customer has to set it again
  // here, or the next orderCompleted would return at once.
  if (orderCounter) orderCounter->GetOrder();
}

void CustomerNPC::TurnTowardPlayer() {
  if (!player) return;
  engine::Vector3 toPlayer = player->position() - transform().position();
  // Dropping the height difference keeps the customer upright; a player straight above or below
  // then leaves no direction to look in, hence the check.
  toPlayer.y = 0;
  if (toPlayer == engine::Vector3{0, 0, 0}) return;
  const engine::Quaternion facing = engine::Rotations::LookRotation(toPlayer);
  // Turns by a share of the angle left, so the turn eases out: a frame of 0.02 seconds at speed 5
  // covers a tenth of it.
  transform().SetRotation(engine::Rotations::Slerp(transform().rotation(), facing, world().time().deltaTime() * rotateSpeed));
}

void CustomerNPC::HandleIdle() { SetAnim(false, false, true, false); }

void CustomerNPC::GetOrder(int soda, int pizza) {
  if (orderPanel_) orderPanel_->transform().SetAsFirstSibling();
  // A count already at zero is left alone, so a soda served to a customer who owes none does not
  // make it negative and keep Owes true.
  if (order.soda != 0) order.soda -= soda;
  if (order.pizza != 0) order.pizza -= pizza;
  WriteOrderTexts();
  engine::Log::Error(fmt::format("Order Updated: Pizza={}, Soda={}", order.pizza, order.soda));
  if (Owes()) return;
  PizzaRecived();
  PlayOrderCompleteTween();
}

void CustomerNPC::PizzaRecived() {
  if (pizzaReceived_) return;
  // Set before the counter is called, since the counter calls this method again from inside
  // orderCompleted; set any later, that inner call would run through as well and the coins would
  // be paid twice.
  pizzaReceived_ = true;
  // The counter hands the served items over and calls back here; that call returns above.
  if (orderCounter) orderCounter->orderCompleted();
  if (agent) agent->isStopped = false;
  _state = NPCState::Leaving;
  SetAnim(false, false, false, true);
  if (AfterReciveDestination) HeadFor(*AfterReciveDestination);
  if (PlayerPreferenceManager* preferences = Services::Preferences()) preferences->AddCoins(kCoinsPerOrder);
  if (GamePLayManager* registry = GamePLayManager::instance()) registry->ShowDoubleButton();
}

void CustomerNPC::PlayOrderCompleteTween() {
  if (SoundManager* sound = Services::Sound()) sound->PlayButtonSound(GameSounds::panel);
  if (!orderPanel_) return;
  engine::GameObject& panel = orderPanel_->gameObject();
  auto* group = panel.GetComponent<engine::CanvasGroup>();
  if (!group) group = &panel.AddComponent<engine::CanvasGroup>();

  engine::TweenManager& tweens = world().tweens();
  engine::Transform& scaled = panel.transform();
  engine::Sequence vanish = tweens.NewSequence();
  vanish.Append(tweens.Scale(scaled, kPanelSwellScale, kPanelSwellSeconds));
  vanish.Append(tweens.Scale(scaled, 0, kPanelVanishSeconds));
  // Join runs the fade alongside the shrink before it, so the whole sequence takes 0.2 + 0.3 = 0.5
  // seconds.
  vanish.Join(tweens.Float(*group, group->alpha, 0, kPanelVanishSeconds));
  // The panel that played out goes, whatever visit has begun meanwhile, and even if the
  // customer itself is gone by then: the world, not the customer, is asked.
  engine::Ref<engine::GameObject> playedOut(&panel);
  engine::World& owner = world();
  vanish.SetTarget(panel).OnComplete([&owner, playedOut] {
    if (playedOut) owner.Destroy(*playedOut);
  });
}

void CustomerNPC::HandleLeaving() {
  if (!ReachedDestination()) return;
  // Done is short-lived: switching the object on again runs ResetNPC, which puts the state back to
  // Walking before this method ends.
  _state = NPCState::Done;
  // Off and on again: the enable steps start the next visit at once.
  gameObject().SetActive(false);
  gameObject().SetActive(true);
  if (onDoneLeaving) onDoneLeaving();
}

// An agent without a path stands where it was sent; one that is still planning has not
// arrived.
bool CustomerNPC::ReachedDestination() const {
  // Without a usable agent a point counts as reached, so the customer still goes through its
  // states instead of waiting for ever.
  if (!agent || !agent->isActiveAndEnabled()) return true;
  if (agent->pathPending()) return false;
  const float remaining = agent->hasPath() ? agent->remainingDistance() : 0.0f;
  return remaining <= stopDistance;
}

void CustomerNPC::HeadFor(const engine::Transform& point) {
  if (!agent) return;
  // Off the mesh no destination is set. The warning is given once per customer, not once per
  // visit, as ResetNPC does not clear warnedOffMesh_.
  if (!agent->isOnNavMesh()) {
    if (!warnedOffMesh_) {
      engine::Log::Warning(fmt::format("CustomerNPC '{}' is off the navigation mesh; it stays where it is",
                                       gameObject().name()));
    }
    warnedOffMesh_ = true;
    return;
  }
  agent->SetDestination(point.position());
}

// The callers set exactly one of the four, so each call also switches the previous pose off.
void CustomerNPC::SetAnim(bool walk, bool talk, bool idle, bool pwalk) {
  if (!animator) return;
  animator->SetBool("walk", walk);
  animator->SetBool("talk", talk);
  animator->SetBool("idle", idle);
  animator->SetBool("pwalk", pwalk);
}

void CustomerNPC::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("agent", agent);
  inspector.Field("animator", animator);
  inspector.Field("player", player);
  inspector.Field("rotateSpeed", rotateSpeed);
  inspector.Field("waypoints", waypoints);
  inspector.Field("shopCounter", shopCounter);
  inspector.Field("AfterReciveDestination", AfterReciveDestination);
  inspector.Field("order.pizza", order.pizza);
  inspector.Field("order.soda", order.soda);
  inspector.Field("CustomerImage.picture", CustomerImage.picture);
  engine::DescribeColor(inspector, "CustomerImage.color", CustomerImage.color);
  inspector.Field("orderPanelPrefab", orderPanelPrefab);
  inspector.Field("orderPanelParent", orderPanelParent);
  inspector.Field("orderPanel", orderPanel_);
  inspector.Field("stopDistance", stopDistance);
  inspector.Field("talkTime", talkTime);
  inspector.Field("currentPoint", currentPoint_);
  inspector.Field("currentDifficulty", currentDifficulty_);
  inspector.Field("pizzaReceived", pizzaReceived_);
  inspector.Field("talkTimer", talkTimer_);
  inspector.Field("orderCounter", orderCounter);
  inspector.Field("counterStandPoint", counterStandPoint);
  inspector.Field("handTransform", handTransform);
  inspector.Field("handPizzaDistance", handPizzaDistance);
  // The difference between a total and the matching order field is what has been served this
  // visit: totalPizza 3 with order.pizza 1 means two.
  inspector.Field("totalPizza", totalPizza);
  inspector.Field("totaldrink", totaldrink);
  inspector.Field("_state", _state);
}

}  // namespace game

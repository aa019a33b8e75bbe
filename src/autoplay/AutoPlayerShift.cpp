// The automatic player's shift: the first customer, who completes the tutorial, then the plan
// loop that serves everyone after, one job a turn.
#include <fmt/format.h>

#include <algorithm>

#include "autoplay/AutoPlayer.h"
#include "customers/CustomerNPC.h"
#include "engine/core/World.h"
#include "guidance/TutorialArrow.h"
#include "game/Services.h"
#include "kitchen/PizzaHolder.h"
#include "progress/PlayerPreferenceManager.h"

namespace autoplay {
namespace {

namespace shop = scenes::shop;
using NPCState = game::CustomerNPC::NPCState;

// The first customer walks in from the street while the first pizza is made; one who has not
// come by this long after has gone astray.
constexpr float kLongestFirstWalk = 120;
// Pizzas begun beyond what the orders on show still owe, so the oven never waits for the
// next order to show before the next pizza is begun.
constexpr int kPizzasAhead = 1;
// A turn with nothing to do waits this long before it looks again.
constexpr float kIdleLook = 0.25f;
// The customers are counted again this often, as the spawner sends more in.
constexpr float kRecountCustomers = 1;

std::string Counted(int count, const char* one, const char* many) {
  return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace

void AutoPlayer::Update() {
  WatchTheCounters();
  const double minutes = (world().time().timeExact() - startedAt_) / 60;
  if (int(tally_.objectCounts().size()) < int(minutes)) tally_.CountObjects(int(world().AllObjects().size()));
}

void AutoPlayer::WatchTheCounters() {
  const float now = world().time().time();
  if (customersCountedAt_ < 0 || now - customersCountedAt_ >= kRecountCustomers) {
    customersCountedAt_ = now;
    customers_.clear();
    for (game::CustomerNPC* customer : world().FindObjectsOfType<game::CustomerNPC>()) customers_.emplace_back(customer);
  }
  for (const engine::Ref<game::CustomerNPC>& customer : customers_) {
    if (!customer) continue;
    const bool waiting = customer->state() == NPCState::IdleAfterTalk;
    if (!tally_.Watch(customer.Get(), waiting, world().time().timeExact())) continue;
    if (customer->state() != NPCState::Leaving) continue;
    tally_.Served();
    Note(fmt::format("{} left {} served: {} and {}", customer->name(),
                     customer->shopCounter ? customer->shopCounter->gameObject().name() : std::string("its counter"),
                     Counted(customer->totalPizza, "pizza", "pizzas"), Counted(customer->totaldrink, "soda", "sodas")));
  }
}

engine::Routine AutoPlayer::ServeTheFirstCustomer() {
  if (!failure_.empty()) co_return;
  const float since = world().time().time();
  std::optional<WaitingOrder> order;
  while (!(order = NextToServe()) && world().time().time() - since <= kLongestFirstWalk) {
    co_await engine::NextFrame{};
  }
  if (!order) {
    Fail("no customer came to a counter");
    co_return;
  }
  co_await HandOver(*order);
  Expect(!tutorial_->tutorialActive, "the tutorial went on after the first box was handed over");
  Note("handed the first box over at " + order->counter + ": the tutorial is complete");
}

engine::Routine AutoPlayer::WorkTheShift() {
  while (failure_.empty() && !ShiftIsOver()) co_await DoTheNextJob();
  if (failure_.empty()) Note("the shift is over");
}

std::optional<std::string> AutoPlayer::FreeDrink() const {
  const game::PlayerPreferenceManager* preferences = game::Services::Preferences();
  return preferences ? kitchen_->FreeDrink(*preferences) : std::nullopt;
}

bool AutoPlayer::ShiftIsOver() const { return world().time().timeExact() - startedAt_ >= shiftSeconds; }

// The oven is the slowest station, so it comes first; then the customer at the head of the
// line; then the next pizza, while the orders on show want more than is under way.
engine::Routine AutoPlayer::DoTheNextJob() {
  const KitchenView& kitchen = *kitchen_;
  if (kitchen.OvenIsDone()) {
    if (const auto salePan = kitchen.FreeSalePan()) {
      co_await TakeOutOnto(*salePan);
      co_return;
    }
  }
  if (kitchen.OvenIsFree()) {
    if (const auto pan = kitchen.FinishedMakingPan()) {
      co_await BakeFrom(*pan);
      co_return;
    }
  }
  if (const auto order = NextToServe()) {
    const auto salePan = kitchen.LoadedSalePan();
    if (order->pizzas > 0 && salePan && kitchen.BoxOnTheStack()) {
      co_await BoxAndServe(*salePan, *order);
      co_return;
    }
    // With every drink slot taken, only the drink that completes the order goes over.
    const bool drinkFits = order->roomForADrink || (order->pizzas == 0 && order->sodas == 1);
    const auto drink = FreeDrink();
    if (order->sodas > 0 && drink && drinkFits) {
      co_await FetchADrinkFor(*order, *drink);
      co_return;
    }
  }
  int owed = 0;
  for (const WaitingOrder& order : OrdersOnShow()) owed += order.pizzas;
  const auto pan = kitchen.EmptyMakingPan();
  if (pan && kitchen.DoughOnTheTray() && kitchen.PizzasUnderWay() < owed + kPizzasAhead) {
    co_await MakeAPizzaOn(*pan);
    co_return;
  }
  co_await engine::WaitForSeconds{kIdleLook};
}

engine::Routine AutoPlayer::MakeAPizzaOn(int pan) {
  const std::string panName = shop::Numbered(shop::kMakingPan, pan);
  const auto dough = kitchen_->DoughOnTheTray();
  if (!dough) co_return;
  co_await Use(*dough, Action::Pick, 0.5f);
  Expect(hands_->HasPizza(), "the dough stayed on the tray");
  co_await Use(panName, Action::Drop, 0.7f);
  Expect(!hands_->HasPizza(), "the dough stayed in the hands");
  for (std::string_view ingredient : {shop::kSauce, shop::kCheese, shop::kToppings}) {
    co_await Use(std::string(ingredient), Action::Pick, 0.4f);
    co_await Use(panName, Action::Task, 0.8f);
  }
  Expect(kitchen_->FinishedMakingPan().has_value(), "the pizza on " + panName + " did not come together");
}

engine::Routine AutoPlayer::BakeFrom(int pan) {
  co_await Use(shop::Numbered(shop::kMakingPan, pan), Action::Pick, 0.6f);
  Expect(hands_->HasPizza(), "the pizza did not come off the making pan");
  co_await Use(std::string(shop::kOven), Action::Drop, 0.5f);
  Expect(kitchen_->OvenIsBaking(), "the oven did not start baking");
}

engine::Routine AutoPlayer::TakeOutOnto(int salePan) {
  co_await Use(std::string(shop::kOven), Action::Pick, 0.5f);
  Expect(hands_->HasPizza(), "the baked pizza stayed in the oven");
  co_await Use(shop::Numbered(shop::kSalePan, salePan), Action::Drop, 0.6f);
  Expect(!hands_->HasPizza(), "the baked pizza stayed in the hands");
}

engine::Routine AutoPlayer::BoxAndServe(int salePan, WaitingOrder order) {
  const auto box = kitchen_->BoxOnTheStack();
  if (!box) co_return;
  co_await Use(*box, Action::Pick, 0.5f);
  Expect(hands_->HasPizzaBox(), "the box stayed on the stack");
  co_await Use(shop::Numbered(shop::kSalePan, salePan), Action::Drop, 0.2f);
  co_await WaitForPackedBox();
  co_await HandOver(std::move(order));
}

engine::Routine AutoPlayer::FetchADrinkFor(WaitingOrder order, std::string drink) {
  co_await Use(drink, Action::Pick, 0.5f);
  Expect(hands_->HasColdDrink(), drink + " stayed in the fridge");
  co_await HandOver(std::move(order));
}

// Puts what the hands hold down on the order's counter: a drink goes first, a box after.
engine::Routine AutoPlayer::HandOver(WaitingOrder order) {
  if (!failure_.empty() || !order.customer) co_return;
  const bool drink = hands_->HasColdDrink();
  // A completed order makes way for the customer's next one only at the exit, so the
  // counts read after the tap are still this order's.
  const game::CustomerNPC::Order before = order.customer->order;
  co_await Use(order.counter, Action::Drop, 0.3f);
  if (!failure_.empty() || !order.customer) co_return;
  const game::CustomerNPC::Order after = order.customer->order;
  if (drink) {
    Expect(after.soda < before.soda, "the drink was not taken at " + order.counter);
    tally_.DeliveredSoda();
  } else {
    Expect(!hands_->HasPizzaBox(), "the box was not handed over at " + order.counter);
    tally_.DeliveredPizza();
  }
}

std::vector<WaitingOrder> AutoPlayer::OrdersOnShow() const {
  std::vector<WaitingOrder> orders;
  for (const engine::Ref<game::CustomerNPC>& customer : customers_) {
    if (!customer) continue;
    if (auto order = ReadOrderPanel(*customer)) orders.push_back(std::move(*order));
  }
  return orders;
}

std::optional<WaitingOrder> AutoPlayer::NextToServe() const {
  std::optional<WaitingOrder> next;
  double longest = -1;
  const double now = world().time().timeExact();
  // An order that wants a soda the till cannot pay for waits until it can.
  const bool drinksToHand = FreeDrink().has_value();
  for (WaitingOrder& order : OrdersOnShow()) {
    if (order.pizzas == 0 && order.sodas == 0) continue;
    if (order.sodas > 0 && !drinksToHand) continue;
    const double waited = tally_.WaitOf(order.customer.Get(), now);
    if (waited > longest) {
      longest = waited;
      next = std::move(order);
    }
  }
  return next;
}

}  // namespace autoplay

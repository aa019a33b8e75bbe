/*
 * Takes a customer through its whole visit: the order it draws, the talk at the counter, the panel
 * that counts the order down, the payment and the start of the next visit. The fixture joins a
 * registry, a counter and the customer in one world and installs the preferences that hold the
 * coins. An order is drawn when the customer's object becomes active, so a test reaches a later
 * visit by switching the object off and on.
 */
#include <gtest/gtest.h>

#include <string>

#include "customers/CustomerNPC.h"
#include "customers/OrderCounter.h"
#include "customers/orderdata.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "scene/GamePLayManager.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;
using State = CustomerNPC::NPCState;

// A customer without legs (no agent: every point counts as reached) in a scene with the
// registry's panel set-up and double-reward button.
class CustomerNPCTest : public ::testing::Test {
 protected:
  // The registry is filled in before the customer is built, because the customer's panel already
  // exists under orderPanelParent when this constructor ends.
  CustomerNPCTest() {
    Services::ResetForTests();
    Services::Install(preferences);
    registry =
        engine::ObjectBuilder(world, "Registry").Add<GamePLayManager>().Finish().GetComponent<GamePLayManager>();
    registry->orderPanelParent = world.CreateGameObject("OrderPanels").transform();
    registry->orderPanelPrefab = &PanelTemplate();
    registry->pizzaClaimButton = &world.CreateGameObject("DoubleRewardButton");
    registry->pizzaClaimButton->SetActive(false);
    counter = &world.CreateGameObject("Counter").AddComponent<OrderCounter>();
    customer = engine::ObjectBuilder(world, "Customer").Add<CustomerNPC>([this](CustomerNPC& c) {
                  c.orderCounter = counter;
                  c.CustomerImage = {"circle", {1, 0, 0, 1}};
                }).Finish().GetComponent<CustomerNPC>();
    counter->AddCustomer(*customer);
  }

  orderdata& PanelTemplate() {
    engine::GameObject& panel = world.CreateGameObject("orderdata");
    auto& data = panel.AddComponent<orderdata>();
    data.npcImage = world.CreateGameObject("Portrait", &panel.transform()).AddComponent<engine::Image>();
    data.pizzaText = world.CreateGameObject("Pizza", &panel.transform()).AddComponent<engine::Text>();
    engine::GameObject& sodaRow = world.CreateGameObject("SodaRow", &panel.transform());
    data.SodaText = world.CreateGameObject("Soda", &sodaRow.transform()).AddComponent<engine::Text>();
    panel.SetActive(false);
    return data;
  }

  void Seconds(double seconds) {
    // The small margin keeps rounding in the summed frame times from adding a frame: 0.2 seconds
    // is 12 steps, not 13.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }
  void NextVisit() {
    customer->gameObject().SetActive(false);
    customer->gameObject().SetActive(true);
  }

  // Members are destroyed in reverse order, so the world and the preferences service in it go
  // before the prefs and the store behind them.
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  PlayerPreferenceManager& preferences =
      world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, world.wallClock()));
  GamePLayManager* registry = nullptr;
  OrderCounter* counter = nullptr;
  CustomerNPC* customer = nullptr;
};

// Each visit's order comes from the next row; many seeds cover every count a row allows.
TEST(CustomerOrderSizeTest, EachVisitDrawsFromItsRowOfTheTable) {
  struct Row {
    int visit, pizzasMin, pizzasMax, sodasMin, sodasMax;
  };
  // Bounds are inclusive. The sixth row repeats the fifth, since visits past the end of the table
  // keep using its last row.
  const Row rows[] = {{1, 1, 1, 0, 0}, {2, 1, 2, 0, 0}, {3, 2, 2, 0, 1},
                      {4, 2, 3, 1, 2}, {5, 3, 3, 2, 3}, {6, 3, 3, 2, 3}};
  for (int seed = 0; seed < 40; ++seed) {
    engine::World world;
    world.random().InitState(seed);
    CustomerNPC& customer = world.CreateGameObject("Customer").AddComponent<CustomerNPC>();
    for (const Row& row : rows) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", visit " + std::to_string(row.visit));
      // The first order was drawn when the component was added, so visit 1 needs no switching.
      if (row.visit > 1) {
        customer.gameObject().SetActive(false);
        customer.gameObject().SetActive(true);
      }
      EXPECT_GE(customer.order.pizza, row.pizzasMin);
      EXPECT_LE(customer.order.pizza, row.pizzasMax);
      EXPECT_GE(customer.order.soda, row.sodasMin);
      EXPECT_LE(customer.order.soda, row.sodasMax);
      EXPECT_EQ(customer.totalPizza, customer.order.pizza);
      EXPECT_EQ(customer.totaldrink, customer.order.soda);
    }
  }
}

TEST_F(CustomerNPCTest, TheCustomerTalksThreeSecondsThenShowsItsPanelAndMarksTheCounter) {
  ASSERT_TRUE(customer->orderPanel());
  const orderdata& panel = *customer->orderPanel();
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(panel.transform().parent(), registry->orderPanelParent.Get());
  EXPECT_EQ(panel.npcImage->sprite, "circle");
  EXPECT_EQ(panel.pizzaText->text, "Pizza: 1/1");
  EXPECT_FALSE(panel.SodaText->transform().parent()->gameObject().activeSelf());
  // Cleared by hand so that the true expected below must come from the end of the talk and not
  // from the set-up.
  counter->isOccupied = false;

  world.Step(kFrame);
  EXPECT_EQ(customer->state(), State::Talking);
  // With the frame above this makes 2.92 seconds, just short of three; the next 0.2 go past it.
  Seconds(2.9);
  EXPECT_EQ(customer->state(), State::Talking);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  Seconds(0.2);
  EXPECT_EQ(customer->state(), State::IdleAfterTalk);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_TRUE(counter->isOccupied);
}

TEST_F(CustomerNPCTest, AnOrderCountsDownAndItsPanelMovesToTheFront) {
  NextVisit();
  NextVisit();  // the third visit: two pizzas
  world.CreateGameObject("OtherPanel", registry->orderPanelParent.Get());
  const orderdata& panel = *customer->orderPanel();
  ASSERT_EQ(customer->order.pizza, 2);
  // Sodas come first in GetOrder, so this hands over one pizza. The text shows the total, which
  // stays at 2, and then what is still owed.
  customer->GetOrder(0, 1);
  EXPECT_EQ(panel.pizzaText->text, "Pizza: 2/1");
  EXPECT_EQ(panel.transform().GetSiblingIndex(), 0);
  EXPECT_EQ(preferences.Coins(), 0);
  customer->GetOrder(0, 1);
  EXPECT_EQ(panel.pizzaText->text, "Pizza: 2/0");
}

// The counter's hand-over calls back into the completion step; it pays once, offers the
// double reward once, and the panel is gone half a second later.
TEST_F(CustomerNPCTest, ACompletedOrderPaysOnceOffersTheDoubleRewardAndPlaysOutItsPanel) {
  customer->GetOrder(0, 1);
  EXPECT_EQ(preferences.Coins(), 20);
  EXPECT_EQ(customer->state(), State::Leaving);
  EXPECT_TRUE(registry->pizzaClaimButton->activeSelf());
  customer->PizzaRecived();
  EXPECT_EQ(preferences.Coins(), 20);
  // Kept from before the next frame, in which the customer already starts a new visit; the
  // reference reads false once the panel is destroyed.
  const engine::Ref<orderdata> panel = customer->orderPanel();
  Seconds(0.45);
  EXPECT_TRUE(panel);
  Seconds(0.1);
  EXPECT_FALSE(panel) << "destroyed when the tween completes";
}

TEST_F(CustomerNPCTest, AtTheExitTheCustomerStartsItsNextVisitAtOnceAndFreesItsCounter) {
  int freed = 0;
  customer->onDoneLeaving = [&freed] { ++freed; };
  customer->GetOrder(0, 1);
  // One frame is enough because the exit counts as reached at once.
  world.Step(kFrame);
  EXPECT_EQ(customer->state(), State::Walking);
  EXPECT_TRUE(customer->gameObject().activeSelf());
  EXPECT_EQ(freed, 1);
  // The served order would read 1 in total and 0 owed, so equal numbers mean that a new one was
  // drawn.
  EXPECT_EQ(customer->totalPizza, customer->order.pizza) << "a fresh order";
}

}  // namespace
}  // namespace game

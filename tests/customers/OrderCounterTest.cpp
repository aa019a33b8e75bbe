/*
 * Follows served items from the counter to its customer and back. ServeOrder passes the counts to
 * the customer, which takes them off its order; when nothing is owed, twenty coins are paid and
 * the counter becomes free. The fixture's tests set the order by hand and so do not depend on the
 * random draw, which the last test checks by itself.
 */
#include <gtest/gtest.h>

#include "customers/CustomerNPC.h"
#include "customers/OrderCounter.h"
#include "support/LogCapture.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {
namespace {

class OrderCounterTest : public ::testing::Test {
 protected:
  OrderCounterTest() {
    Services::ResetForTests();
    Services::Install(preferences);
    engine::GameObject& body = world.CreateGameObject("Customer");
    customer = &body.AddComponent<CustomerNPC>();
    customer->handTransform = world.CreateGameObject("Hand", &body.transform()).transform();
    counter = &world.CreateGameObject("Counter").AddComponent<OrderCounter>();
    // Customer and counter must know each other: serving goes one way and the completed order
    // comes back the other.
    customer->orderCounter = counter;
    counter->AddCustomer(*customer);
  }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  PlayerPreferenceManager& preferences =
      world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, world.wallClock()));
  CustomerNPC* customer = nullptr;
  OrderCounter* counter = nullptr;
};

TEST_F(OrderCounterTest, EachServedBoxRaisesTheNextBoxAndCountsTheOrderDown) {
  // An order is written pizzas first, but ServeOrder takes sodas first, so this serves one of two
  // pizzas.
  customer->order = {2, 0};
  counter->ServeOrder(0, 1);
  EXPECT_FLOAT_EQ(counter->pizzaDistance, 0.10f);
  EXPECT_EQ(customer->order.pizza, 1);
  EXPECT_TRUE(counter->isOccupied);
}

TEST_F(OrderCounterTest, ACompletedOrderPaysTwentyCoinsOnceAndFreesTheCounter) {
  customer->order = {1, 0};
  counter->ServeOrder(0, 1);
  EXPECT_EQ(preferences.Coins(), 20);
  EXPECT_FALSE(counter->isOccupied);
  EXPECT_FLOAT_EQ(counter->pizzaDistance, 0.05f);
  // Both ways into completion are called again, and neither may pay a second time.
  customer->PizzaRecived();
  counter->orderCompleted();
  EXPECT_EQ(preferences.Coins(), 20);
}

TEST_F(OrderCounterTest, MoreThanOwedLeavesTheCountsAtZero) {
  customer->order = {1, 1};
  test::LogCapture log;
  customer->GetOrder(1, 0);
  // The second soda is one more than owed: the count goes 1, 0, 0 and not to -1.
  customer->GetOrder(1, 0);
  EXPECT_EQ(customer->order.soda, 0);
  EXPECT_EQ(customer->order.pizza, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Order Updated: Pizza=1, Soda=0"));
}

TEST_F(OrderCounterTest, WithoutAHandTheServedItemsStayOnTheCounter) {
  customer->handTransform = nullptr;
  customer->order = {1, 0};
  // An empty entry is enough, as the test looks at the length of the list.
  counter->servedPizzaBoxes.push_back(nullptr);
  counter->ServeOrder(0, 1);
  EXPECT_FALSE(counter->isOccupied);
  EXPECT_EQ(counter->servedPizzaBoxes.size(), 1u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(CustomerOrderTest, TheFirstOrderIsOnePizzaAndTheFifthAndLaterAreThreePizzasWithSodas) {
  engine::World world;
  CustomerNPC& customer = world.CreateGameObject("Customer").AddComponent<CustomerNPC>();
  EXPECT_EQ(customer.order.pizza, 1);
  EXPECT_EQ(customer.order.soda, 0);
  for (int visit = 2; visit <= 8; ++visit) {
    customer.gameObject().SetActive(false);
    customer.gameObject().SetActive(true);
    // Visits 2 to 4 are passed through just to advance the count of visits.
    if (visit < 5) continue;
    EXPECT_EQ(customer.order.pizza, 3) << "visit " << visit;
    EXPECT_GE(customer.order.soda, 2);
    EXPECT_LE(customer.order.soda, 3);
    EXPECT_EQ(customer.totaldrink, customer.order.soda);
  }
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <string>

#include "customers/CustomerNPC.h"
#include "customers/NPCSpawner.h"
#include "customers/OrderCounter.h"
#include "support/LogCapture.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

// Four characters, four routes of three points and four counters in matching order.
class NPCSpawnerTest : public ::testing::Test {
 protected:
  NPCSpawnerTest() {
    spawner = engine::ObjectBuilder(world, "Spawner")
                  .Add<NPCSpawner>([this](NPCSpawner& s) {
                    for (int i = 0; i < 4; ++i) {
                      const std::string n = std::to_string(i);
                      s.npcPrefabs.push_back(
                          &engine::ObjectBuilder(world, "Customer" + n).Add<CustomerNPC>().Inactive().Finish());
                      engine::GameObject& counter =
                          engine::ObjectBuilder(world, "Counter" + n).Add<OrderCounter>().Finish();
                      world.CreateGameObject("Stand" + n, &counter.transform());
                      s.shopCounter.push_back(counter.transform());
                      WaypointGroup route{"Route" + n, {}};
                      for (int p = 0; p < 3; ++p) {
                        engine::GameObject& point = world.CreateGameObject("Point" + n + std::to_string(p));
                        point.transform().SetPosition({float(i), 0, float(p)});
                        route.waypoints.push_back(point.transform());
                      }
                      s.waypointGroups.push_back(route);
                    }
                  })
                  .Finish()
                  .GetComponent<NPCSpawner>();
  }

  int Customers() const { return int(world.FindObjectsOfType<CustomerNPC>().size()); }
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }

  engine::World world;
  NPCSpawner* spawner = nullptr;
};

TEST_F(NPCSpawnerTest, CustomersArriveEveryFiveSecondsUntilFourAreThere) {
  spawner->Spawn();
  EXPECT_EQ(Customers(), 1);
  Seconds(4.9);
  EXPECT_EQ(Customers(), 1);
  Seconds(0.2);
  EXPECT_EQ(Customers(), 2);
  Seconds(10);
  EXPECT_EQ(Customers(), 4);
  Seconds(20);
  EXPECT_EQ(Customers(), 4);
  EXPECT_TRUE(spawner->npcPrefabs.empty());
}

TEST_F(NPCSpawnerTest, ACustomerGetsItsRouteCounterAndStandingSpot) {
  spawner->SpawnNPC();
  CustomerNPC& customer = *world.FindObjectsOfType<CustomerNPC>().front();
  ASSERT_EQ(customer.waypoints.size(), 3u);
  ASSERT_TRUE(customer.orderCounter);
  EXPECT_EQ(customer.orderCounter->CustomerNPC.Get(), &customer);
  EXPECT_TRUE(customer.orderCounter->isOccupied);
  EXPECT_EQ(customer.AfterReciveDestination, customer.waypoints.back());
  EXPECT_EQ(customer.counterStandPoint.Get(), customer.shopCounter->GetChild(0));
  EXPECT_EQ(customer.transform().position(), customer.waypoints.front()->position());
  EXPECT_EQ(spawner->shopCounter.size(), 3u);

  customer.onDoneLeaving();
  EXPECT_EQ(spawner->shopCounter.size(), 4u);
  EXPECT_EQ(spawner->shopCounter.back(), customer.shopCounter) << "the counter is free again";
}

TEST_F(NPCSpawnerTest, WithoutAFreeCounterAnAttemptChangesNothing) {
  spawner->shopCounter.clear();
  test::LogCapture log;
  spawner->SpawnNPC();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No free counters available!"));
  EXPECT_EQ(spawner->npcPrefabs.size(), 4u);
  EXPECT_EQ(spawner->waypointGroups.size(), 4u);
  EXPECT_EQ(Customers(), 0);
}

}  // namespace
}  // namespace game

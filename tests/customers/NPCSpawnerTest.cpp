/*
 * Checks how the spawner hands out characters, routes and counters, how often it does so and what
 * it logs when its lists are wrong. Spawn opens the shop, with one customer at once and further
 * ones on a timer, while SpawnNPC makes a single attempt. A counter leaves the free list when a
 * customer gets it and returns through that customer's onDoneLeaving. The tests start from the
 * same valid scene and change what they need.
 */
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
                    // The lists are matched by index, so route i must lead to counter i. The
                    // templates are inactive, which keeps them out of the number Customers()
                    // returns.
                    for (int i = 0; i < 4; ++i) {
                      const std::string n = std::to_string(i);
                      s.npcPrefabs.push_back(
                          &engine::ObjectBuilder(world, "Customer" + n).Add<CustomerNPC>().Inactive().Finish());
                      engine::GameObject& counter =
                          engine::ObjectBuilder(world, "Counter" + n).Add<OrderCounter>().Finish();
                      // The first child of a counter is the spot where its customer stands.
                      world.CreateGameObject("Stand" + n, &counter.transform());
                      s.shopCounter.push_back(counter.transform());
                      WaypointGroup route{"Route" + n, {}};
                      for (int p = 0; p < 3; ++p) {
                        engine::GameObject& point = world.CreateGameObject("Point" + n + std::to_string(p));
                        // Route i runs along z at x = i, so Point21 lies at (2, 0, 1) and no two
                        // routes start at the same place.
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
  // 4.9 and 5.1 seconds lie on either side of the first interval. Ten more go past 10 and 15,
  // which bring the third and fourth customer.
  Seconds(0.2);
  EXPECT_EQ(Customers(), 2);
  Seconds(10);
  EXPECT_EQ(Customers(), 4);
  Seconds(20);
  EXPECT_EQ(Customers(), 4);
  // A spawn uses up its template, so four customers empty the list.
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

  // Called here in place of the customer's own departure; the counter goes back to the end of the
  // free list.
  customer.onDoneLeaving();
  EXPECT_EQ(spawner->shopCounter.size(), 4u);
  EXPECT_EQ(spawner->shopCounter.back(), customer.shopCounter) << "the counter is free again";
}

TEST_F(NPCSpawnerTest, WithoutAFreeCounterAnAttemptChangesNothing) {
  spawner->shopCounter.clear();
  test::LogCapture log;
  spawner->SpawnNPC();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No free counters available!"));
  // A failed attempt must use up neither a template nor a route, or later customers would find too
  // few.
  EXPECT_EQ(spawner->npcPrefabs.size(), 4u);
  EXPECT_EQ(spawner->waypointGroups.size(), 4u);
  EXPECT_EQ(Customers(), 0);
}

TEST_F(NPCSpawnerTest, OpeningTheShopTwiceSpawnsTwiceAsOftenUpToTheSameLimit) {
  spawner->Spawn();
  spawner->Spawn();
  // Each call brings its own first customer and its own timer, so one interval later two more
  // arrive together.
  EXPECT_EQ(Customers(), 2);
  Seconds(5.1);
  EXPECT_EQ(Customers(), 4);
  Seconds(20);
  EXPECT_EQ(Customers(), 4);
}

// A scene set up wrong: one warning says what is missing and the shop goes on.
struct BadSetUp {
  const char* name;
  void (*spoil)(engine::World& world, NPCSpawner& spawner);
  const char* warning;
};

class NPCSpawnerBadSetUpTest : public NPCSpawnerTest, public ::testing::WithParamInterface<BadSetUp> {};

TEST_P(NPCSpawnerBadSetUpTest, WarnsOnceAndGoesOn) {
  // Spoiled before the first frame so that the spawner starts with the broken lists.
  GetParam().spoil(world, *spawner);
  test::LogCapture log;
  Seconds(kFrame);  // the spawner starts, as the scene does long before the shop opens
  spawner->Spawn();
  // Long enough for several more intervals, in which a warning repeated at each attempt would be
  // counted again.
  Seconds(30);
  int warnings = 0;
  for (const engine::LogLine& line : log.Lines()) warnings += line.level == engine::LogLevel::Warning;
  EXPECT_EQ(warnings, 1) << GetParam().name;
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, GetParam().warning)) << GetParam().name;
}

// NoRoutes empties the counters too, so that the lists still match in length and the mismatch
// warning does not come on top.
INSTANTIATE_TEST_SUITE_P(
    Spawner, NPCSpawnerBadSetUpTest,
    ::testing::Values(
        BadSetUp{"NoTemplates", [](engine::World&, NPCSpawner& s) { s.npcPrefabs.clear(); },
                 "NPCSpawner: no customer template or route left to spawn with"},
        BadSetUp{"NoRoutes", [](engine::World&, NPCSpawner& s) { s.waypointGroups.clear(); s.shopCounter.clear(); },
                 "NPCSpawner: no customer template or route left to spawn with"},
        BadSetUp{"MismatchedLists",
                 [](engine::World&, NPCSpawner& s) {
                   s.waypointGroups.pop_back();
                   // Three routes are enough for three customers; with a limit of 4 the spawner
                   // could run out of routes and warn a second time.
                   s.maxNPCs = 3;
                 },
                 "NPCSpawner: 3 routes but 4 counters; route i leads to counter i"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NPCSpawnerTest, ACustomerMissingPartsOfItsSetUpSaysWhichAndWalksOn) {
  // With the same entry in each slot, the names in the warnings do not depend on which one is
  // picked.
  for (engine::Ref<engine::GameObject>& npc : spawner->npcPrefabs) npc = spawner->npcPrefabs.front();
  spawner->waypointGroups.assign(4, WaypointGroup{"Empty", {}});
  spawner->shopCounter.assign(4, world.CreateGameObject("BareCounter").transform());
  test::LogCapture log;
  spawner->SpawnNPC();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NPCSpawner: route 'Empty' of 'Customer0(Clone)' has no waypoints"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NPCSpawner: counter 'BareCounter' of 'Customer0(Clone)' has no OrderCounter"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NPCSpawner: counter 'BareCounter' of 'Customer0(Clone)' has no standing spot"));
  EXPECT_EQ(Customers(), 1);
}

}  // namespace
}  // namespace game

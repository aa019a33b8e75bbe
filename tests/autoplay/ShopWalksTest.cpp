#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "autoplay/ShopReach.h"
#include "autoplay/ShopWalks.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "kitchen/SelectableItem.h"
#include "scenes/ShopTestWorld.h"

namespace autoplay {
namespace {

using engine::Vector3;
using scenes::test::ShopWorld;

// The whole shop is built once; these tests only plan walks in it.
class ShopWalksTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shop = new ShopWorld(); }
  static void TearDownTestSuite() {
    delete shop;
    shop = nullptr;
  }

  static PlayerRig Player() { return *FindPlayer(shop->world); }
  static Vector3 BackDoor() { return Player().body->transform().position(); }
  static const engine::NavMesh& Mesh() { return engine::Navigation::Of(shop->world).navMesh(); }

  static inline ShopWorld* shop = nullptr;
};

// The player walks on the customers' mesh, so it must be baked for a body at least as
// wide and as tall as the player's, climbing no higher than the player steps.
TEST_F(ShopWalksTest, TheCustomersMeshIsBakedForABodyAsLargeAsThePlayers) {
  const engine::NavMeshBuildSettings& baked = engine::Navigation::Of(shop->world).settings;
  const engine::CharacterController& body = *Player().feet;
  EXPECT_GE(baked.agentRadius, body.radius + body.skinWidth);
  EXPECT_GE(baked.agentHeight, body.height);
  EXPECT_LE(baked.agentMaxClimb, body.stepOffset);
}

// From where the night starts, every item's standing place can be walked to: the mesh
// reaches close enough to each, and the way ends exactly there.
TEST_F(ShopWalksTest, EveryItemsStandingPlaceCanBeWalkedToFromTheBackDoor) {
  const PlayerRig player = Player();
  const Vector3 start = BackDoor();
  for (auto* item : shop->world.FindObjectsOfType<game::SelectableItem>()) {
    const auto spot = StandingSpotFor(shop->world, player, item->gameObject(), start);
    ASSERT_TRUE(spot) << item->name();
    const std::vector<Vector3> way = PlanWalk(shop->world, start, *spot);
    ASSERT_FALSE(way.empty()) << item->name();
    EXPECT_EQ(way.back(), *spot) << item->name();
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
      EXPECT_TRUE(Mesh().FindNearest(way[i], {0.01f, 0.5f, 0.01f})) << item->name() << " corner " << i;
    }
  }
}

// Counter1's desk stands between the kitchen and the customers' side, 1.3 m across x
// and 0.6 m across z around (-4.2, 1.0). A way past it keeps the body clear of it.
TEST_F(ShopWalksTest, AWayPastACounterKeepsTheBodyClearOfIt) {
  const Vector3 from{-4.2f, 0, -1.0f};
  const Vector3 to{-4.2f, 0, 2.5f};
  const std::vector<Vector3> way = PlanWalk(shop->world, from, to);
  ASSERT_GE(way.size(), 2u) << "the straight line runs through the desk";
  EXPECT_EQ(way.back(), to);
  const float bodyRadius = 0.33f;
  Vector3 at = from;
  for (const Vector3& next : way) {
    for (float along = 0; along <= 1; along += 0.05f) {
      const Vector3 point = at + (next - at) * along;
      const float outX = std::max(std::abs(point.x + 4.2f) - 0.65f, 0.0f);
      const float outZ = std::max(std::abs(point.z - 1.0f) - 0.3f, 0.0f);
      ASSERT_GE(std::hypot(outX, outZ), bodyRadius - 0.01f) << "at (" << point.x << ", " << point.z << ")";
    }
    at = next;
  }
}

TEST_F(ShopWalksTest, NoWayToOrFromWhereTheMeshDoesNotReach) {
  struct Case {
    const char* what;
    Vector3 from;
    Vector3 to;
  };
  const Vector3 inside{-2.0f, 0, -2.5f};
  const std::vector<Case> cases = {
      {"into the alley, behind the back door", inside, {-7.0f, 0, -1.65f}},
      {"into the worktop", inside, {-1.0f, 0, -4.65f}},
      {"a metre outside the right wall", inside, {7.2f, 0, 0}},
      {"from inside the fridge", {5.6f, 0, -2.9f}, inside},
  };
  for (const Case& walk : cases) {
    EXPECT_TRUE(PlanWalk(shop->world, walk.from, walk.to).empty()) << walk.what;
  }
  EXPECT_FALSE(PlanWalk(shop->world, inside, BackDoor()).empty()) << "while the way back to the door is there";
}

}  // namespace
}  // namespace autoplay

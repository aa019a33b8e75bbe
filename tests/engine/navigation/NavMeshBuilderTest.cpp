/*
 * Lays out small scenes of floor and obstacle boxes, bakes a navigation mesh from them and probes
 * the result with nearest-point and path queries. The base fixture owns the world and creates the
 * objects; a change to an object reaches the mesh only through the next bake, so a test builds,
 * bakes and then asks. Tables of cases drive the headroom, slope and bad-scene tests, and the last
 * of these also expect a warning in the captured log. The expected distances rest on a margin of
 * 0.5 m that the mesh keeps from obstacles and from the floor's edges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NavigationFixture.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace engine::test {
namespace {

class NavMeshBuilderTest : public NavigationFixture {
 public:
  const NavMesh& mesh() { return navigation().navMesh(); }

  // On the mesh itself, not only near it.
  bool IsOnMesh(const Vector3& point) {
    // The search may slide sideways to a nearby edge, so a hit counts only within 1 cm of the
    // point in x and z. Height is left out of that check, which lets callers pass y = 0 for a
    // surface a little above or below it.
    const auto found = mesh().FindNearest(point, {0.2f, 1.0f, 0.2f});
    return found && Flat(found->position, point) < 0.01f;
  }
};

struct PointCase {
  Vector3 point;
  bool onMesh;
};

TEST_F(NavMeshBuilderTest, ObstacleCutsTheFloorWithTheAgentRadiusAsMargin) {
  Floor({0, 0, 0}, {20, 0.2f, 20});
  Obstacle({0, 0, 0}, {4, 1, 4});
  Bake();
  // The obstacle's side is at 2 and the floor's edge at 10, so with the margin the mesh runs from
  // 2.5 to 9.5. The points nearest those limits sit 0.2 m either side: 2.3 and 9.7 are off, 2.7
  // and 9.3 are on.
  const PointCase cases[] = {
      {{0, 0, 0}, false},    {{1.9f, 0, 0}, false},  {{2.3f, 0, 0}, false}, {{0, 0, -2.3f}, false},
      {{2.7f, 0, 0}, true},  {{0, 0, -2.7f}, true},  {{6, 0, 6}, true},     {{9.3f, 0, 0}, true},
      {{9.7f, 0, 0}, false}, {{0, 0, -9.7f}, false}, {{12, 0, 0}, false},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(IsOnMesh(c.point), c.onMesh) << c.point.x << ", " << c.point.z;
  }
}

TEST_F(NavMeshBuilderTest, AgentsStandAtTheFloorsTrueHeight) {
  // The height given is that of the top face, so this box is centred at 1.35. The query starts at
  // 2, half a metre above the floor, so the height it returns must come from the floor and not
  // from the point.
  Floor({0, 1.5f, 0}, {10, 0.3f, 10});
  Bake();
  const auto found = mesh().FindNearest({1, 2, 1}, {1, 1, 1});
  ASSERT_TRUE(found);
  EXPECT_NEAR(found->position.y, 1.5f, 0.01f);
}

TEST_F(NavMeshBuilderTest, PathGoesAroundTheObstacle) {
  Floor({0, 0, 0}, {20, 0.2f, 20});
  Obstacle({0, 0, 0}, {4, 1, 4});
  Bake();
  const auto path = mesh().FindPath({-6, 0, 0}, {6, 0, 0});
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->complete);
  // Round the 5 m square of obstacle and margin: 4.30 + 5 + 4.30, not the straight 12.
  EXPECT_GT(path->Length(), 13.4f);
  EXPECT_LT(path->Length(), 14.0f);
  // A corner is inside the blocked square only if both coordinates are small, hence the "or". The
  // square reaches 2.5 from the centre; 2.4 leaves 0.1 of tolerance.
  for (const Vector3& corner : path->corners) {
    EXPECT_TRUE(std::abs(corner.x) > 2.4f || std::abs(corner.z) > 2.4f)
        << corner.x << ", " << corner.z;
  }
}

TEST_F(NavMeshBuilderTest, ObstacleLowEnoughToStepOnStillBlocks) {
  Floor({0, 0, 0}, {20, 0.2f, 20});
  Obstacle({0, 0, 0}, {4, 0.1f, 4});
  Bake();
  // The point is on the obstacle's top, and the search reaches the floor 0.1 below as well, so
  // neither surface may carry mesh here.
  EXPECT_FALSE(IsOnMesh({0, 0.1f, 0}));
}

TEST_F(NavMeshBuilderTest, NoFloorIsLeftInsideATallObstacle) {
  Floor({0, 0, 0}, {20, 0.2f, 20});
  Obstacle({0, 0, 0}, {3, 3, 3});
  Bake();
  // With the margin the hole reaches 2 m from the centre, beyond the 1 m searched sideways, so
  // floor around the obstacle cannot be what is found.
  EXPECT_FALSE(mesh().FindNearest({0, 0, 0}, {1, 3, 1}));
}

TEST_F(NavMeshBuilderTest, WallThinnerThanACellStillDividesTheFloor) {
  Floor({0, 0, 0}, {20, 0.2f, 10});
  // Longer than the floor is wide, 12 against 10, so there is no way round its ends. A divided
  // floor still gives a path, but one marked as not complete.
  Obstacle({0, 0, 0}, {0.02f, 2, 12});
  Bake();
  const auto path = mesh().FindPath({-3, 0, 0}, {3, 0, 0});
  ASSERT_TRUE(path);
  EXPECT_FALSE(path->complete);
}

TEST_F(NavMeshBuilderTest, TurnedObstacleBlocksAlongItsOwnAxes) {
  Floor({0, 0, 0}, {20, 0.2f, 20});
  // The quarter turn lays the 6 m side along z: the box then blocks to 3.5 in z and 1.0 in x,
  // margin included. If the turn were ignored, both expectations below would swap.
  Obstacle({0, 0, 0}, {6, 1, 1}).transform().SetEulerAngles({0, 90, 0});
  Bake();
  EXPECT_FALSE(IsOnMesh({0, 0, 2.5f}));
  EXPECT_TRUE(IsOnMesh({2.5f, 0, 0}));
}

struct ShelfCase {
  // Height of the obstacle's underside; it is 0.5 thick.
  float bottom;
  bool floorUnderneath;
};

class ShelfTest : public NavMeshBuilderTest, public ::testing::WithParamInterface<ShelfCase> {};

TEST_P(ShelfTest, FloorUnderAnObstacleIsWalkableOnlyWithHeadroom) {
  Floor({0, 0, 0}, {20, 0.2f, 20});
  Obstacle({0, GetParam().bottom, 0}, {4, 0.5f, 4});
  Bake();
  EXPECT_EQ(IsOnMesh({0, 0, 0}), GetParam().floorUnderneath);
}

// At 2.5 there is room to stand below and at 1.0 there is not. At -1.0 the box ends at -0.5, under
// the floor's own underside at -0.2, so it takes nothing away.
INSTANTIATE_TEST_SUITE_P(Headroom, ShelfTest,
                         ::testing::Values(ShelfCase{2.5f, true}, ShelfCase{1.0f, false},
                                           ShelfCase{-1.0f, true}));

struct SlopeCase {
  float degrees;
  bool walkable;
};

class SlopeTest : public NavMeshBuilderTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, RampsUpToTheSlopeLimitAreFloor) {
  Floor({0, 0, 0}, {6, 0.2f, 6}).transform().SetEulerAngles({GetParam().degrees, 0, 0});
  // Calls the bake directly, since the steep cases expect it to fail and the fixture's Bake()
  // asserts success.
  EXPECT_EQ(navigation().Bake(), GetParam().walkable);
  EXPECT_EQ(IsOnMesh({0, 0, 0}), GetParam().walkable);
}

// The limit must lie between 40 and 60 degrees, whichever way the ramp leans. At 180 the box is
// upside down, and the face that now points up has to count as floor.
INSTANTIATE_TEST_SUITE_P(Slopes, SlopeTest,
                         ::testing::Values(SlopeCase{0, true}, SlopeCase{30, true},
                                           SlopeCase{-40, true}, SlopeCase{60, false},
                                           SlopeCase{90, false}, SlopeCase{180, true}));

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct SceneCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  void (*build)(NavMeshBuilderTest&);
  bool baked;
  // Any fragment of the logged line will do; it is expected even when the bake succeeds.
  const char* warning;
};

class BadSceneTest : public NavMeshBuilderTest, public ::testing::WithParamInterface<SceneCase> {
 public:
  void Build() { GetParam().build(*this); }
};

TEST_P(BadSceneTest, BakesWhatItCanAndSaysWhatItLeftOut) {
  Build();
  EXPECT_EQ(navigation().Bake(), GetParam().baked);
  EXPECT_EQ(mesh().empty(), !GetParam().baked);
  EXPECT_TRUE(Logged(LogLevel::Warning, GetParam().warning)) << GetParam().warning;
}

void NothingAtAll(NavMeshBuilderTest&) {}
void OnlyAnObstacle(NavMeshBuilderTest& t) { t.Obstacle({0, 0, 0}, {1, 1, 1}); }
void FloorWithoutWidth(NavMeshBuilderTest& t) { t.Floor({0, 0, 0}, {0, 0.2f, 10}); }
void FloorScaledFlat(NavMeshBuilderTest& t) {
  t.Floor({0, 0, 0}, {10, 0.2f, 10}).transform().SetLocalScale({1, 1, 0});
}
void FloorNowhere(NavMeshBuilderTest& t) {
  t.Floor({0, 0, 0}, {10, 0.2f, 10}).center = {kNaN, 0, 0};
}
void FloorOfNoSize(NavMeshBuilderTest& t) {
  t.Floor({0, 0, 0}, {10, 0.2f, 10}).size = {kNaN, 0.2f, 10};
}
// Two margins of 0.5 m need more than the 0.6 m there is, so nothing remains.
void FloorTooSmall(NavMeshBuilderTest& t) { t.Floor({0, 0, 0}, {0.6f, 0.2f, 0.6f}); }
void FullFloor(NavMeshBuilderTest& t) { t.Floor({0, 0, 0}, {10, 0.2f, 10}); }
void FloorCovered(NavMeshBuilderTest& t) {
  FullFloor(t);
  t.Obstacle({0, 0, 0}, {12, 1, 12});
}
void ObstacleWithoutVolume(NavMeshBuilderTest& t) {
  FullFloor(t);
  t.Obstacle({0, 0, 0}, {1, 0, 1});
}
void ObstacleNowhere(NavMeshBuilderTest& t) {
  FullFloor(t);
  t.Obstacle({0, 0, 0}, {1, 1, 1}).center = {0, kNaN, 0};
}
// 10'000 cells over 1e20 m squared means cells about 1e18 m wide. The scene must report the
// coarser cells and fail, not ask for a huge grid.
void FloorOfAGalaxy(NavMeshBuilderTest& t) {
  t.Floor({0, 0, 0}, {1e20f, 0.2f, 1e20f});
  t.navigation().settings.maxCells = 10'000;
}
// Each floor's bounds fit in a float, but together they run from -2.5e38 to 2.5e38, and that span
// of 5e38 overflows to infinity.
void FloorsFarApart(NavMeshBuilderTest& t) {
  t.Floor({-2e38f, 0, 0}, {1e38f, 0.2f, 1e38f});
  t.Floor({2e38f, 0, 0}, {1e38f, 0.2f, 1e38f}, "Far");
}
// The sizes are finite but their products are not: 1e30 squared is past the float range. The
// obstacle must still count as covering the whole floor.
void ObstacleOfAGalaxy(NavMeshBuilderTest& t) {
  FullFloor(t);
  t.Obstacle({0, 0, 0}, {1e30f, 1e30f, 1e30f});
}
void CellsOfNoSize(NavMeshBuilderTest& t) {
  FullFloor(t);
  t.navigation().settings.cellSize = 0;
}
void FloorsMilesApart(NavMeshBuilderTest& t) {
  FullFloor(t);
  t.Floor({0, 1000, 0}, {10, 0.2f, 10}, "High");
}

// 'Floor' and 'Obstacle' in the warnings are the fixture's default object names; changing those
// defaults breaks these rows.
const SceneCase kScenes[] = {
    {"NoSurface", NothingAtAll, false, "there is no NavMeshSurface"},
    {"OnlyObstacles", OnlyAnObstacle, false, "there is no NavMeshSurface"},
    {"FloorWithoutWidth", FloorWithoutWidth, false, "NavMeshSurface on 'Floor' has no area"},
    {"FloorScaledFlat", FloorScaledFlat, false, "NavMeshSurface on 'Floor' has no area"},
    {"FloorNowhere", FloorNowhere, false, "NavMeshSurface on 'Floor' has no area"},
    {"FloorOfNoSize", FloorOfNoSize, false, "NavMeshSurface on 'Floor' has no area"},
    {"FloorTooSmall", FloorTooSmall, false, "no floor is wide, flat and clear enough"},
    {"FloorCovered", FloorCovered, false, "no floor is wide, flat and clear enough"},
    {"ObstacleWithoutVolume", ObstacleWithoutVolume, true,
     "NavMeshObstacle on 'Obstacle' has no area or volume"},
    {"ObstacleNowhere", ObstacleNowhere, true,
     "NavMeshObstacle on 'Obstacle' has no area or volume"},
    {"FloorOfAGalaxy", FloorOfAGalaxy, false, "baked with cells of"},
    {"FloorsFarApart", FloorsFarApart, false, "the floors are too far apart"},
    {"ObstacleOfAGalaxy", ObstacleOfAGalaxy, false, "no floor is wide, flat and clear enough"},
    {"CellsOfNoSize", CellsOfNoSize, false, "settings are not positive finite numbers"},
    {"FloorsMilesApart", FloorsMilesApart, false, "the floors span more than"},
};

INSTANTIATE_TEST_SUITE_P(Scenes, BadSceneTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshBuilderTest, FailedBakeEmptiesTheMeshAndASecondBakeRestoresIt) {
  NavMeshSurface& floor = Floor({0, 0, 0}, {10, 0.2f, 10});
  Bake();
  // Takes effect at the next bake. That bake fails and must drop the earlier mesh, so that no path
  // is found over a floor that is gone.
  floor.size = {0, 0, 0};
  EXPECT_FALSE(navigation().Bake());
  EXPECT_TRUE(mesh().empty());
  EXPECT_FALSE(mesh().FindPath({0, 0, 0}, {1, 0, 1}));
  floor.size = {10, 0.2f, 10};
  EXPECT_TRUE(navigation().Bake());
  EXPECT_TRUE(IsOnMesh({0, 0, 0}));
}

TEST_F(NavMeshBuilderTest, OnlyActiveObjectsAreBakedAndABakeFollowsTheirChanges) {
  Floor({0, 0, 0}, {20, 0.2f, 20});
  NavMeshObstacle& obstacle = Obstacle({0, 0, 0}, {4, 1, 4});
  obstacle.gameObject().SetActive(false);
  Bake();
  EXPECT_TRUE(IsOnMesh({0, 0, 0}));
  obstacle.gameObject().SetActive(true);
  EXPECT_TRUE(IsOnMesh({0, 0, 0})) << "the mesh changes only when baked";
  Bake();
  EXPECT_FALSE(IsOnMesh({0, 0, 0}));
  // The y of 0.5 is half the box's height, which keeps it standing on the floor.
  obstacle.transform().SetPosition({5, 0.5f, 5});
  Bake();
  EXPECT_TRUE(IsOnMesh({0, 0, 0}));
  EXPECT_FALSE(IsOnMesh({5, 0, 5}));
}

TEST_F(NavMeshBuilderTest, FloorTooLargeForTheGridIsBakedWithCoarserCells) {
  Floor({0, 0, 0}, {100, 0.2f, 100});
  // 100 by 100 m in 100'000 cells leaves at least 0.1 m² for each, so cells of about 0.32 m or
  // more.
  navigation().settings.maxCells = 100'000;
  Bake();
  EXPECT_TRUE(Logged(LogLevel::Warning, "baked with cells of"));
  EXPECT_TRUE(IsOnMesh({40, 0, -40}));
}

TEST_F(NavMeshBuilderTest, SamplePositionFindsTheNearestFloorWithinReach) {
  Floor({0, 0, 0}, {10, 0.2f, 10});
  Bake();
  const auto near = navigation().SamplePosition({3, 0.5f, 3}, 1);
  ASSERT_TRUE(near);
  EXPECT_NEAR(near->y, 0, 0.01f);
  EXPECT_FALSE(navigation().SamplePosition({7, 0, 0}, 1)) << "the floor ends at 4.5";
  // A NaN reach or point must give no result.
  EXPECT_FALSE(navigation().SamplePosition({0, 0, 0}, kNaN));
  EXPECT_FALSE(navigation().SamplePosition({kNaN, 0, 0}, 1));
}

}  // namespace
}  // namespace engine::test

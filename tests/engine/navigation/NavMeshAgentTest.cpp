/*
 * Walks agents over a small baked floor and checks where they end up, which way they face, what
 * they report about their path and when they count as part of the crowd. SetDestination only
 * accepts or refuses a target; the path itself arrives when a frame steps the crowd, so tests step
 * once before they rely on it. RunUntil steps until a condition holds, and its optional last
 * callback samples the agent on the way, which lets a test judge the route as well as the end.
 * Lanes at z = 6 and z = -6 pass clear of the counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "NavigationFixture.h"

namespace engine::test {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A 20 m square floor with a 4 m square counter in the middle.
class NavMeshAgentTest : public NavigationFixture {
 public:
  // The bake comes last because it has to take in both the floor and the counter. The counter
  // reaches 2 m from the centre, and the walkable area starts about 2.5 m out.
  void SetUp() override {
    Floor({0, 0, 0}, {20, 0.2f, 20});
    Obstacle({0, 0, 0}, {4, 1, 4}, "Counter");
    Bake();
  }

  // Sets off and waits for the path.
  NavMeshAgent& Walker(const Vector3& from, const Vector3& to, std::string name = "Agent") {
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function must return a
    // reference.
    NavMeshAgent& agent = Agent(from, std::move(name));
    EXPECT_TRUE(agent.SetDestination(to));
    Frames(1);
    return agent;
  }

  // Reads the transform, not the agent's simulated nextPosition; the two part when updatePosition
  // is off.
  Vector3 Position(const NavMeshAgent& agent) { return agent.transform().position(); }
};

TEST_F(NavMeshAgentTest, WalksAroundTheCounterAndStopsAtItsDestination) {
  NavMeshAgent& agent = Agent({-6, 0, 0});
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
  bool enteredCounter = false;
  const bool arrived = RunUntil([&] { return Arrived(agent); }, 10,
                                [&] {
                                  const Vector3 at = Position(agent);
                                  // Both axes have to be inside at once, as passing the counter at
                                  // x = 0 is fine while z stays outside. The 2.3 m limit lies
                                  // between the counter's side at 2 m and the walkable edge near
                                  // 2.5 m, which leaves room for rounding to cells.
                                  enteredCounter |= std::abs(at.x) < 2.3f && std::abs(at.z) < 2.3f;
                                });
  ASSERT_TRUE(arrived);
  EXPECT_FALSE(enteredCounter);
  EXPECT_LT(Flat(Position(agent), {6, 0, 0}), 0.05f);
  EXPECT_NEAR(Position(agent).y, 0, 0.01f);
  const Vector3 stop = Position(agent);
  Frames(30);
  EXPECT_LT(glm::distance(Position(agent), stop), 0.01f);
  EXPECT_LT(glm::length(agent.velocity()), 0.05f);
  EXPECT_TRUE(agent.hasPath()) << "arriving keeps the path, so the distance stays readable";
}

TEST_F(NavMeshAgentTest, RemainingDistanceIsInfiniteWithoutAPathThenFollowsIt) {
  NavMeshAgent& agent = Agent({-6, 0, 0});
  EXPECT_EQ(agent.remainingDistance(), kInfinity);
  agent.SetDestination({6, 0, 0});
  EXPECT_EQ(agent.remainingDistance(), kInfinity) << "unknown while the path is pending";
  Frames(1);
  // The straight line is 12 m. Around the counter's corners at about 2.5 m it is 4.3 + 5 + 4.3, or
  // 13.6 m. The tolerance also covers the step the agent takes in the frame its path arrives.
  const float pathLength = navigation().navMesh().FindPath({-6, 0, 0}, {6, 0, 0})->Length();
  EXPECT_NEAR(agent.remainingDistance(), pathLength, 0.3f);
  EXPECT_GT(agent.remainingDistance(), 13) << "around the counter, not through it";
  float previous = agent.remainingDistance();
  bool shrinking = true;
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10,
                       [&] {
                         shrinking &= agent.remainingDistance() <= previous + 0.01f;
                         previous = agent.remainingDistance();
                       }));
  EXPECT_TRUE(shrinking);
  EXPECT_EQ(agent.remainingDistance(), 0);
}

// Adds only the parameter interface, because the fixture already has the test base class and
// TestWithParam would bring in a second one.
class StoppingDistanceTest : public NavMeshAgentTest,
                             public ::testing::WithParamInterface<float> {};

TEST_P(StoppingDistanceTest, HaltsWithinTheStoppingDistance) {
  NavMeshAgent& agent = Agent({-6, 0, 6});
  agent.stoppingDistance = GetParam();
  agent.SetDestination({6, 0, 6});
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
  Frames(60);
  EXPECT_LT(glm::length(agent.velocity()), 0.05f);
  EXPECT_LE(agent.remainingDistance(), GetParam());
  // For 2.0 the agent must rest between 1.2 and 2.0 m away. For 0 and 0.5 this lower bound is
  // negative, so only the upper bound above decides.
  EXPECT_GE(agent.remainingDistance(), GetParam() - 0.8f) << "braking overshoots a little";
}

INSTANTIATE_TEST_SUITE_P(Distances, StoppingDistanceTest, ::testing::Values(0.0f, 0.5f, 2.0f));

TEST_F(NavMeshAgentTest, PathIsPendingUntilTheCrowdHasPlannedIt) {
  NavMeshAgent& agent = Agent({-6, 0, 0});
  ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
  EXPECT_TRUE(agent.pathPending());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.velocity(), Vectors::zero);
  Frames(1);
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  EXPECT_GT(Position(agent).x, -6) << "it sets off in the frame its path arrives";
  EXPECT_NEAR(agent.destination().x, 6, 0.01f);
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndResumes) {
  NavMeshAgent& agent = Walker({-6, 0, 0}, {6, 0, 0});
  Frames(30);
  agent.isStopped = true;
  Frames(60);
  EXPECT_LT(glm::length(agent.velocity()), 0.01f);
  const Vector3 halted = Position(agent);
  const float remaining = agent.remainingDistance();
  Frames(30);
  EXPECT_LT(glm::distance(Position(agent), halted), 0.01f);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_NEAR(agent.remainingDistance(), remaining, 0.01f);
  // Shows that the agent halted on the way and had not simply arrived.
  EXPECT_GT(remaining, 1);
  agent.isStopped = false;
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
}

TEST_F(NavMeshAgentTest, DisablingDropsThePathAndEnablingStartsAfreshAtTheTransform) {
  NavMeshAgent& agent = Walker({-6, 0, 0}, {6, 0, 0});
  Frames(30);
  // Disabling takes the agent out of the crowd at once, without a frame in between, and its path
  // goes with it.
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_EQ(agent.remainingDistance(), kInfinity);
  EXPECT_EQ(navigation().agentCount(), 0);
  EXPECT_FALSE(agent.SetDestination({6, 0, 0}));
  EXPECT_TRUE(Logged(LogLevel::Error,
                     "NavMeshAgent.SetDestination on 'Agent': the agent is not "
                     "enabled and active"));
  // Moved while disabled, so enabling has to read the transform again and not return to where the
  // agent left the crowd.
  agent.transform().SetPosition({-6, 0, 6});
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.pathPending());
  EXPECT_LT(Flat(agent.nextPosition(), {-6, 0, 6}), 0.01f);
  Frames(30);
  EXPECT_LT(Flat(Position(agent), {-6, 0, 6}), 0.01f) << "no path, no walk";
  EXPECT_TRUE(agent.SetDestination({6, 0, 6}));
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
}

// A customer resets itself by switching its agent off and on and setting off again at once.
TEST_F(NavMeshAgentTest, OffAndOnInOneFrameTakesANewDestinationAtOnce) {
  NavMeshAgent& agent = Walker({-6, 0, 0}, {6, 0, 0});
  Frames(30);
  agent.SetEnabled(false);
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.SetDestination({-6, 0, -6}));
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
  EXPECT_LT(Flat(Position(agent), {-6, 0, -6}), 0.05f);
}

// Like a customer: on every enable it switches its agent off and on and sets off at once,
// though it comes before the agent on its object.
class Restarter : public Behaviour {
 public:
  Vector3 target{6, 0, -6};
  // Holds the result of the latest restart, so the test can tell a refused destination from a slow
  // walk.
  bool accepted = false;

  void OnEnable() override {
    auto* agent = GetComponent<NavMeshAgent>();
    // The test adds this behaviour before the agent, so an enable in between finds no agent to
    // restart.
    if (!agent) return;
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    accepted = agent->SetDestination(target);
  }
};

TEST_F(NavMeshAgentTest, BehaviourBeforeTheAgentCanRestartItWhenTheObjectComesBack) {
  GameObject& customer = world.CreateGameObject("Customer");
  customer.transform().SetPosition({-6, 0, -6});
  Restarter& restarter = customer.AddComponent<Restarter>();
  NavMeshAgent& agent = customer.AddComponent<NavMeshAgent>();
  customer.SetActive(false);
  customer.SetActive(true);
  EXPECT_TRUE(restarter.accepted);
  // The agent is enabled by the restarter and also by its object coming back, yet it must join the
  // crowd only once.
  EXPECT_EQ(navigation().agentCount(), 1);
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
  EXPECT_LT(Flat(Position(agent), restarter.target), 0.05f);
}

TEST_F(NavMeshAgentTest, DestroyedAgentLeavesTheCrowd) {
  NavMeshAgent& agent = Walker({-6, 0, 6}, {6, 0, 6});
  NavMeshAgent& other = Walker({-6, 0, -6}, {6, 0, -6}, "Other");
  world.Destroy(agent.gameObject());
  Frames(1);
  EXPECT_EQ(navigation().agentCount(), 1);
  // Destroys only the component, where the first call destroyed the whole object; both ways must
  // free the place in the crowd.
  world.Destroy(other);
  Frames(1);
  EXPECT_EQ(navigation().agentCount(), 0);
}

TEST_F(NavMeshAgentTest, AgentOfAnInactiveObjectLeavesTheCrowd) {
  NavMeshAgent& standing = Agent({0, 0, 6}, "Standing");
  Frames(1);
  standing.gameObject().SetActive(false);
  EXPECT_EQ(navigation().agentCount(), 0);
  // Walks straight through where the inactive one stands.
  NavMeshAgent& walker = Walker({-8, 0, 6}, {8, 0, 6}, "Walker");
  // Largest sideways distance from the lane at z = 6. An agent still in the crowd at {0, 0, 6}
  // would stand right in the way and could push the walker off it.
  float drift = 0;
  ASSERT_TRUE(RunUntil([&] { return Arrived(walker); }, 10,
                       [&] { drift = std::max(drift, std::abs(Position(walker).z - 6)); }));
  EXPECT_LT(drift, 0.05f);
  EXPECT_LT(Flat(Position(standing), {0, 0, 6}), 0.01f);
  standing.gameObject().SetActive(true);
  EXPECT_EQ(navigation().agentCount(), 2);
  EXPECT_TRUE(standing.isOnNavMesh());
  EXPECT_FALSE(standing.hasPath());
}

TEST_F(NavMeshAgentTest, DestinationsAwayFromTheMeshAreRefusedAndThePathKept) {
  NavMeshAgent& agent = Walker({-6, 0, 6}, {6, 0, 6});
  // One point is beyond the floor's edge, one is 8 m above it and one is not a number. Each must
  // be refused without touching the path already being walked.
  for (const Vector3& away : {Vector3(50, 0, 50), Vector3(0, 8, 6), Vector3(kNaN, 0, 0)}) {
    EXPECT_FALSE(agent.SetDestination(away));
  }
  EXPECT_TRUE(Logged(LogLevel::Warning,
                     "NavMeshAgent.SetDestination on 'Agent': (50, 0, 50) is "
                     "not near the navigation mesh"));
  EXPECT_TRUE(agent.hasPath());
  EXPECT_NEAR(agent.destination().x, 6, 0.01f);
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
}

TEST_F(NavMeshAgentTest, DestinationInsideTheCounterSnapsToItsEdge) {
  NavMeshAgent& agent = Agent({-6, 0, 6});
  // The counter ends at z = 2, so 1.9 lies just inside it. The destination becomes the nearest
  // walkable point, near z = 2.5, and the agent arrives there and not at the point asked for.
  ASSERT_TRUE(agent.SetDestination({0, 0, 1.9f}));
  EXPECT_NEAR(agent.destination().z, 2.5f, 0.2f) << "within a cell of the margin";
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
  EXPECT_NEAR(Position(agent).z, 2.5f, 0.2f);
}

TEST_F(NavMeshAgentTest, AgentPlacedAwayFromTheMeshStaysOffItUntilWarped) {
  NavMeshAgent& agent = Agent({50, 0, 50});
  EXPECT_TRUE(Logged(LogLevel::Warning,
                     "NavMeshAgent on 'Agent' at (50, 0, 50) is not close "
                     "enough to the navigation mesh"));
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({6, 0, 6}));
  EXPECT_TRUE(Logged(LogLevel::Error, "the agent is not on the navigation mesh"));
  EXPECT_EQ(agent.remainingDistance(), kInfinity);
  Frames(10);
  // Compared exactly, because an agent off the mesh must not write to its transform at all.
  EXPECT_EQ(Position(agent), Vector3(50, 0, 50));
  EXPECT_FALSE(agent.Warp({70, 0, 70}));
  EXPECT_TRUE(Logged(LogLevel::Warning, "NavMeshAgent.Warp on 'Agent': (70, 0, 70) is not near"));
  EXPECT_FALSE(agent.isOnNavMesh());
  // Starts 0.3 m above the floor; the warp accepts it and sets the agent down at height 0.
  ASSERT_TRUE(agent.Warp({-6, 0.3f, 6}));
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_LT(glm::distance(Position(agent), {-6, 0, 6}), 0.01f);
  EXPECT_TRUE(agent.SetDestination({6, 0, 6}));
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
}

TEST_F(NavMeshAgentTest, WarpDropsThePath) {
  NavMeshAgent& agent = Walker({-6, 0, 6}, {6, 0, 6});
  ASSERT_TRUE(agent.Warp({-6, 0, -6}));
  EXPECT_FALSE(agent.hasPath());
  Frames(30);
  EXPECT_LT(Flat(Position(agent), {-6, 0, -6}), 0.01f);
}

TEST_F(NavMeshAgentTest, MovingTheTransformTakesTheAgentAlongToItsDestination) {
  NavMeshAgent& agent = Walker({-6, 0, 6}, {6, 0, 6});
  Frames(10);
  // Unlike Warp, which drops the path, moving the transform keeps the destination, and the agent
  // plans on from its new place.
  agent.transform().SetPosition({6, 0, -6});
  Frames(1);
  // The tolerance leaves room for the walking done in the same frame.
  EXPECT_LT(Flat(agent.nextPosition(), {6, 0, -6}), 0.2f);
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
  EXPECT_LT(Flat(Position(agent), {6, 0, 6}), 0.05f);
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionTheTransformStaysWhileTheAgentWalks) {
  NavMeshAgent& agent = Agent({-6, 0, 6});
  agent.updatePosition = false;
  agent.SetDestination({6, 0, 6});
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
  // The simulated agent reaches the destination while the transform stays at the start, so arrival
  // must not be judged by the transform here.
  EXPECT_LT(Flat(agent.nextPosition(), {6, 0, 6}), 0.05f);
  EXPECT_LT(Flat(Position(agent), {-6, 0, 6}), 0.01f);
}

TEST_F(NavMeshAgentTest, TurnsTowardItsMovementAtItsAngularSpeed) {
  NavMeshAgent& agent = Agent({-8, 0, 6});
  agent.SetDestination({8, 0, 6});  // along +X; the agent faces +Z
  Frames(15);
  const float turned = Rotations::Angle(agent.transform().rotation(), kIdentity);
  EXPECT_GT(turned, 5);
  // At 120 degrees a second, 15 frames of 1/60 s allow 30 degrees, plus one for rounding. The 60
  // frames that follow are more than enough for the rest of the quarter turn.
  EXPECT_LE(turned, 120 * 15 / 60.0f + 1);
  Frames(60);
  EXPECT_GT(agent.transform().forward().x, 0.99f);
}

TEST_F(NavMeshAgentTest, WithoutUpdateRotationTheTransformKeepsItsRotation) {
  NavMeshAgent& agent = Agent({-8, 0, 6});
  agent.updateRotation = false;
  agent.SetDestination({8, 0, 6});
  Frames(60);
  // More than 2 m walked, so the unchanged rotation is not just that of an agent standing still.
  EXPECT_GT(Position(agent).x, -6);
  EXPECT_EQ(agent.transform().rotation(), kIdentity);
}

TEST_F(NavMeshAgentTest, NothingMovesWhileTimeStandsStill) {
  NavMeshAgent& agent = Agent({-6, 0, 6});
  agent.SetDestination({6, 0, 6});
  // Set before the first frame, so the path requested above stays pending until time runs again.
  world.time().SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(Position(agent), Vector3(-6, 0, 6));
  EXPECT_TRUE(agent.pathPending()) << "the crowd does not step at all";
  world.time().SetTimeScale(1);
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 10));
}

TEST_F(NavMeshAgentTest, CopyWalksOnItsOwn) {
  NavMeshAgent& original = Walker({-6, 0, 6}, {6, 0, 6});
  NavMeshAgent& copy = world.Instantiate(original);
  EXPECT_EQ(navigation().agentCount(), 2);
  EXPECT_TRUE(copy.isOnNavMesh());
  // The copy joins the crowd as an agent of its own but does not take over the original's path or
  // destination.
  EXPECT_FALSE(copy.hasPath());
  EXPECT_TRUE(original.hasPath());
  copy.SetDestination({-6, 0, -6});
  EXPECT_TRUE(RunUntil([&] { return Arrived(original) && Arrived(copy); }, 15));
  EXPECT_LT(Flat(Position(copy), {-6, 0, -6}), 0.05f);
}

TEST_F(NavMeshAgentTest, RebakeKeepsAgentsWalkingToTheirDestinations) {
  NavMeshAgent& agent = Walker({-6, 0, 6}, {6, 0, 6});
  Frames(30);
  // Covers x from -0.5 to 0.5 and z from 3 to 9, right across the lane, so the path planned before
  // the bake no longer works.
  Obstacle({0, 0, 6}, {1, 1, 6}, "Shelf");
  Bake();
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_TRUE(agent.pathPending()) << "planned again on the new mesh";
  bool enteredShelf = false;
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 15,
                       [&] {
                         const Vector3 at = Position(agent);
                         // The shelf's half sizes, 0.5 and 3 m, each widened by 0.3 m, which stays
                         // a little inside the margin the mesh keeps around obstacles.
                         enteredShelf |= std::abs(at.x) < 0.8f && std::abs(at.z - 6) < 3.3f;
                       }));
  EXPECT_FALSE(enteredShelf);
}

TEST_F(NavMeshAgentTest, AgentEnabledBeforeAnyBakeJoinsTheMeshWhenItIsBaked) {
  // A world of its own, because the fixture's already has a mesh.
  World fresh;
  GameObject& object = fresh.CreateGameObject("Early");
  object.transform().SetPosition({3, 0, 3});
  NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(Logged(LogLevel::Warning, "Early")) << "no mesh yet is no scene error";
  GameObject& floor = fresh.CreateGameObject("Floor");
  floor.AddComponent<NavMeshSurface>().size = {10, 0, 10};
  ASSERT_TRUE(Navigation::Of(fresh).Bake());
  // The bake itself takes in the waiting agent; no frame is stepped in between.
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_TRUE(agent.SetDestination({-3, 0, -3}));
}

TEST_F(NavMeshAgentTest, CrowdGrowsForManyAgentsWhoKeepTheirPaths) {
  NavMeshAgent& first = Walker({-8, 0, 8}, {8, 0, 8}, "First");
  std::vector<NavMeshAgent*> others;
  for (int i = 0; i < 48; ++i) {
    // Eight to a row, 2 m apart, with rows 1.2 m apart: i = 47 is column 7 of row 5, at x = 6 and
    // z = -2. The first agent sets off before these join, so it arrives only if its path survives
    // the growth.
    others.push_back(&Agent({-8.0f + float(i % 8) * 2, 0, -8.0f + float(i / 8) * 1.2f}));
  }
  EXPECT_EQ(navigation().agentCount(), 49);
  EXPECT_TRUE(std::all_of(others.begin(), others.end(),
                          [](const NavMeshAgent* agent) { return agent->isOnNavMesh(); }));
  EXPECT_TRUE(RunUntil([&] { return Arrived(first); }, 15));
}

TEST_F(NavMeshAgentTest, NonsenseSettingsGiveDefinedResults) {
  NavMeshAgent& frozen = Agent({-6, 0, 6}, "Frozen");
  frozen.speed = kNaN;
  frozen.SetDestination({6, 0, 6});
  NavMeshAgent& odd = Agent({-6, 0, -6}, "Odd");
  odd.radius = -1;
  odd.height = 0;
  odd.acceleration = kInfinity;
  odd.avoidancePriority = 500;
  odd.angularSpeed = kNaN;
  odd.stoppingDistance = -3;
  odd.SetDestination({6, 0, -6});
  Frames(120);
  // A speed that is not a number counts as none. For the other agent only a finite position and a
  // readable distance are asked, not that it arrives.
  EXPECT_LT(Flat(Position(frozen), {-6, 0, 6}), 0.01f) << "no speed, no walk";
  EXPECT_TRUE(Mathf::IsFinite(Position(odd)));
  EXPECT_FALSE(std::isnan(odd.remainingDistance()));
}

// Two customers meeting head-on in an aisle 2 m wide both get through.
TEST_F(NavigationFixture, TwoAgentsCrossingInACorridorBothArrive) {
  // The mesh keeps about 0.5 m from each edge, which leaves 2 m of the 3 m floor to walk on.
  Floor({0, 0, 0}, {20, 0.2f, 3});
  Bake();
  NavMeshAgent& east = Agent({-8, 0, 0}, "East");
  NavMeshAgent& west = Agent({8, 0, 0}, "West");
  east.SetDestination({8, 0, 0});
  west.SetDestination({-8, 0, 0});
  float closest = kInfinity;
  EXPECT_TRUE(RunUntil([&] { return Arrived(east) && Arrived(west); }, 20,
                       [&] {
                         closest = std::min(closest, Flat(east.transform().position(),
                                                          west.transform().position()));
                       }));
  EXPECT_GT(closest, 0.7f) << "they pass, not through each other";
}

// A lower number means a more important agent. The two values must differ, as the test expects
// exactly one side to give way.
struct PriorityCase {
  int east;
  int west;
};

class PriorityTest : public NavMeshAgentTest, public ::testing::WithParamInterface<PriorityCase> {};

// Head-on along one line: the more important agent keeps to it, the other steps aside.
TEST_P(PriorityTest, MoreImportantAgentKeepsItsLine) {
  NavMeshAgent& east = Agent({-9, 0, 6}, "East");
  NavMeshAgent& west = Agent({9, 0, 6}, "West");
  east.avoidancePriority = GetParam().east;
  west.avoidancePriority = GetParam().west;
  east.SetDestination({9, 0, 6});
  west.SetDestination({-9, 0, 6});
  float eastDrift = 0, westDrift = 0;
  ASSERT_TRUE(RunUntil([&] { return Arrived(east) && Arrived(west); }, 20,
                       [&] {
                         eastDrift =
                             std::max(eastDrift, std::abs(east.transform().position().z - 6));
                         westDrift =
                             std::max(westDrift, std::abs(west.transform().position().z - 6));
                       }));
  // With {10, 60} east matters more, so east may stray less than 0.1 m from z = 6 while west must
  // swerve more than 0.4 m.
  const bool eastMatters = GetParam().east < GetParam().west;
  EXPECT_LT(eastMatters ? eastDrift : westDrift, 0.1f);
  EXPECT_GT(eastMatters ? westDrift : eastDrift, 0.4f);
}

// Tries each side as the important one, then the widest gap used here and a gap of a single step:
// with {19, 18} west keeps its line.
INSTANTIATE_TEST_SUITE_P(Priorities, PriorityTest,
                         ::testing::Values(PriorityCase{10, 60}, PriorityCase{60, 10},
                                           PriorityCase{0, 99}, PriorityCase{19, 18}));

}  // namespace
}  // namespace engine::test

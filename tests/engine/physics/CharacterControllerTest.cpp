/*
 * Runs a capsule-shaped character through small physics scenes and checks where it ends, what it
 * touches and whether it is grounded. In most tests a small behaviour drives it: each world step
 * runs its update, which makes one move for walking and one for falling, and records what the test
 * later reads. Tests of a single move disable that behaviour first, or the steps would add moves
 * of their own. Many expected positions come from one sum: the face of the obstacle, less the
 * radius of 0.5, less a skin of 0.08.
 */
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "PhysicsTestScene.h"
#include "support/LogCapture.h"
#include "engine/physics/Distance.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Moves its controller the way the game's first-person movement does, every frame: the
// walk first, then the fall, with the gravity added here and the vertical speed pinned to
// -2 while on the ground.
class Walker : public Behaviour {
 public:
  Vector3 walkVelocity{0, 0, 0};
  float verticalSpeed = 0;
  CollisionFlags walkFlags = CollisionFlags::None;
  float lowestFeet = Mathf::Infinity;
  int framesOffGround = 0;

  void Update() override {
    auto& controller = *GetComponent<CharacterController>();
    const float frameTime = world().time().deltaTime();
    // Kept from the walk alone, as the fall's contact with the floor would otherwise hide whether
    // a wall was met.
    walkFlags = controller.Move(walkVelocity * frameTime);
    // Only a falling speed is pinned, so an upward one would survive. Without the pin, gravity
    // would pile up while standing. After the next line the speed on the ground is -2 - 20/60 =
    // -2.33, a fall of about 0.039 m a frame.
    if (controller.isGrounded() && verticalSpeed < 0) verticalSpeed = -2;
    verticalSpeed += -20 * frameTime;
    controller.Move({0, verticalSpeed * frameTime, 0});
    if (!controller.isGrounded()) ++framesOffGround;
    lowestFeet = std::min(lowestFeet, transform().position().y);
  }
};

class CharacterControllerTest : public ::testing::Test {
 protected:
  // The box is 1 m thick and centred at -0.5, which puts the ground at y = 0.
  CharacterControllerTest() : floor(scene.Box("floor", {0, -0.5f, 0}, {40, 1, 40})) {}

  // A player whose feet stand at `feet`: the capsule rises 2 m from there.
  CharacterController& MakePlayer(const Vector3& feet = {0, 0, 0}) {
    GameObject& body = world.CreateGameObject("player");
    controller = &body.AddComponent<CharacterController>();
    // Lifts the capsule by half its 2 m height, so that the object's position is the height of the
    // feet. The tests compare transform positions with ground heights on that basis.
    controller->center = {0, 1, 0};
    body.transform().SetPosition(feet);
    walker = &body.AddComponent<Walker>();
    return *controller;
  }

  void Walk(const Vector3& velocity, double seconds) {
    walker->walkVelocity = velocity;
    // Rounded, since a quotient a hair under a whole number would otherwise lose a frame: 0.3 s
    // must give 18.
    for (int frame = 0; frame < int(std::lround(seconds / kFrame)); ++frame) world.Step(kFrame);
  }

  Vector3 Feet() const { return controller->transform().position(); }

  // A ramp rising along +z from the floor at z = 2, `degrees` steep.
  void MakeRamp(float degrees) {
    const Quaternion tilt = Rotations::Euler(-degrees, 0, 0);
    const Vector3 lowTopEdge{0, 0, 2};
    // (0, 0.1, -5) is the low top edge seen from the box's centre. Subtracting it, once tilted,
    // puts that edge exactly at z = 2 on the floor for any slope.
    scene.Box("ramp", lowTopEdge - tilt * Vector3(0, 0.1f, -5), {6, 0.2f, 10}, tilt);
  }

  // Members are built in this order: the scene needs the world, and the floor is a box made by the
  // scene. Moving the floor above either would use it before it exists.
  World world;
  test::PhysicsTestScene scene{world};
  BoxCollider& floor;
  CharacterController* controller = nullptr;
  Walker* walker = nullptr;
};

TEST_F(CharacterControllerTest, WalksOnTheFloorAndIsGrounded) {
  MakePlayer({0, 0.5f, 0});
  Walk({0, 0, 5}, 1.0);
  EXPECT_NEAR(Feet().z, 5, 0.2f);
  EXPECT_NEAR(Feet().x, 0, 1e-4f);
  EXPECT_TRUE(controller->isGrounded());
  // Starts half a metre up, so this also covers the landing: the feet may not dip below the floor
  // in any frame.
  EXPECT_GE(walker->lowestFeet, 0);
  EXPECT_LE(Feet().y, 0.1f);
  EXPECT_FALSE(HasFlag(walker->walkFlags, CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, StopsAtAWallItWalksInto) {
  scene.Box("wall", {0, 1, 3}, {10, 2, 0.2f});  // its face at z = 2.9
  MakePlayer();
  Walk({0, 0, 5}, 2.0);
  // Face, less radius, less skin: 2.32, where free walking would have reached 10.
  EXPECT_NEAR(Feet().z, 2.9f - 0.5f - 0.08f, 0.01f);
  EXPECT_TRUE(HasFlag(walker->walkFlags, CollisionFlags::Sides));
  EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, SlidesAlongAWallMetAtAnAngle) {
  scene.Box("wall", {0, 1, 3}, {40, 2, 0.2f});
  MakePlayer();
  Walk({3, 0, 4}, 2.0);
  EXPECT_NEAR(Feet().z, 2.9f - 0.5f - 0.08f, 0.01f);
  // 3 m/s for 2 s gives the full 6 m in x, although z stopped at the wall.
  EXPECT_NEAR(Feet().x, 6, 0.2f);  // the part along the wall is kept whole
}

TEST_F(CharacterControllerTest, StopsInACornerWithoutJitter) {
  scene.Box("wall ahead", {0, 1, 3}, {10, 2, 0.2f});
  scene.Box("wall right", {3, 1, 0}, {0.2f, 2, 10});
  MakePlayer();
  Walk({4, 0, 4}, 2.0);
  const Vector3 settled = Feet();
  EXPECT_NEAR(settled.z, 2.32f, 0.01f);
  EXPECT_NEAR(settled.x, 2.32f, 0.01f);
  // Keeps pushing into the corner for another half second; being thrown between the two walls
  // would show as a shift.
  Walk({4, 0, 4}, 0.5);
  EXPECT_NEAR(glm::length(Feet() - settled), 0, 1e-3f);
}

TEST_F(CharacterControllerTest, NeverPassesThroughAThinWall) {
  scene.Box("sheet", {0, 1, 3}, {10, 4, 0.02f});
  struct Case {
    const char* what;
    float speed;
  };
  // At 600 m/s a frame covers 10 m, while the sheet is 2 cm thick. Testing only the end of each
  // move would put the capsule far beyond it, so the whole way has to be swept.
  for (const Case& c : {Case{"walking", 5}, Case{"running", 20}, Case{"thrown", 600}}) {
    SCOPED_TRACE(c.what);
    MakePlayer();
    Walk({0, 0, c.speed}, 0.5);
    EXPECT_LT(Feet().z, 3 - 0.01f - 0.5f + 1e-3f);
    world.Destroy(controller->gameObject());
  }
}

TEST_F(CharacterControllerTest, ClimbsAStepUpToTheStepOffsetButNotHigher) {
  struct Case {
    float stepHeight;
    bool climbs;
  };
  for (const Case& c : {Case{0.25f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(c.stepHeight);
    // The step's front is at z = 2 and it runs on to 12, so a walker that climbs is still on top
    // after 6 m.
    BoxCollider& step = scene.Box("step", {0, c.stepHeight / 2, 7}, {10, c.stepHeight, 10});
    MakePlayer();
    Walk({0, 0, 5}, 1.2);
    if (c.climbs) {
      EXPECT_GT(Feet().z, 4);
      EXPECT_NEAR(Feet().y, c.stepHeight, 0.1f);
      EXPECT_GE(Feet().y, c.stepHeight);
    } else {
      // Stopped at the step's front as at a wall, with the feet still on the floor.
      EXPECT_NEAR(Feet().z, 2 - 0.5f - 0.08f, 0.01f);
      EXPECT_LT(Feet().y, 0.1f);
    }
    EXPECT_TRUE(controller->isGrounded());
    world.Destroy(step.gameObject());
    world.Destroy(controller->gameObject());
    world.Step(kFrame);
  }
}

// A slim capsule meets a step with the flat of its side, not its round foot: it gets up
// only by rising by its step offset first.
TEST_F(CharacterControllerTest, ASlimCapsuleStepsUpByItsStepOffset) {
  struct Case {
    float stepHeight;
    bool climbs;
  };
  for (const Case& c : {Case{0.25f, true}, Case{0.35f, false}}) {
    SCOPED_TRACE(c.stepHeight);
    BoxCollider& step = scene.Box("step", {0, c.stepHeight / 2, 7}, {10, c.stepHeight, 10});
    MakePlayer();
    // The round foot is now only 0.1 m high, so the edge of a 0.25 m step meets the straight side.
    // The wide capsule above would meet it with its curve.
    controller->radius = 0.1f;
    controller->skinWidth = 0.01f;
    Walk({0, 0, 5}, 1.2);
    if (c.climbs) {
      EXPECT_GT(Feet().z, 4);
      EXPECT_NEAR(Feet().y, c.stepHeight, 0.02f);
    } else {
      EXPECT_NEAR(Feet().z, 2 - 0.1f - 0.01f, 0.01f);
    }
    world.Destroy(step.gameObject());
    world.Destroy(controller->gameObject());
    world.Step(kFrame);
  }
}

// Both are steeper than one frame's fall at the pinned speed: without keeping to the ground
// the walker would leave it at every step.
TEST_F(CharacterControllerTest, StaysOnTheGroundWalkingDownARampOrStairs) {
  // Height of the ramp 4 m past its foot, about 2.8, where the walker starts.
  const float top = 4 * std::tan(35 * Mathf::Deg2Rad);
  MakeRamp(35);
  for (int i = 0; i < 5; ++i) {
    const float height = 1 - 0.2f * float(i);
    // Five stairs going down toward -z, from 1 m high at z = 4 to 0.2 at z = 2. Each is as deep as
    // their spacing, so there are no gaps, and the landing joins the highest one at z = 4.25.
    scene.Box("stair", {10, height / 2, 4 - 0.5f * float(i)}, {4, height, 0.5f});
  }
  scene.Box("landing", {10, 0.5f, 5}, {4, 1, 1.5f});
  struct Case {
    const char* what;
    Vector3 start;
  };
  for (const Case& c : {Case{"ramp", {0, top + 0.1f, 6}}, Case{"stairs", {10, 1.1f, 5}}}) {
    SCOPED_TRACE(c.what);
    MakePlayer(c.start);
    // Lets the walker drop onto the surface first; the frames spent in the air are then cleared
    // from the count.
    Walk({0, 0, 0}, 0.2);
    walker->framesOffGround = 0;
    // On the ramp each frame goes 0.083 m forward and so 0.058 m down, more than the 0.039 m the
    // fall covers. A stair drops 0.2 at once.
    Walk({0, 0, -5}, 0.6);
    EXPECT_LT(Feet().z, c.start.z - 2.5f);
    EXPECT_LT(Feet().y, c.start.y - 0.5f);
    EXPECT_EQ(walker->framesOffGround, 0);
    world.Destroy(controller->gameObject());
    world.Step(kFrame);
  }
}

TEST_F(CharacterControllerTest, WalksUnderALowBeamInsteadOfSteppingIntoIt) {
  scene.Box("beam", {0, 2.3f, 3}, {10, 0.2f, 0.2f});  // 12 cm over its head
  MakePlayer();
  // Rising by a whole step offset, at least 0.25 m going by the step tests, would take the head
  // from 2.0 past the beam's underside at 2.2. Trying to step must not leave the walker stuck
  // there.
  Walk({0, 0, 5}, 1.0);
  EXPECT_GT(Feet().z, 4);
  EXPECT_LT(Feet().y, 0.1f);
}

TEST_F(CharacterControllerTest, WalksUpAGentleRampButNotASteepOne) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case& c : {Case{30, true}, Case{60, false}}) {
    SCOPED_TRACE(c.degrees);
    MakeRamp(c.degrees);
    MakePlayer();
    Walk({0, 0, 5}, 1.5);
    if (c.climbs) {
      const float surface = (Feet().z - 2) * std::tan(c.degrees * Mathf::Deg2Rad);
      EXPECT_GT(Feet().z, 5);
      EXPECT_GE(Feet().y, surface - 0.01f);
      // The round foot touches the slope uphill of its lowest point, so the feet ride above the
      // surface straight below: 0.58 / cos 30° - 0.5, about 0.17 with the skin.
      EXPECT_LE(Feet().y, surface + 0.2f);
      EXPECT_TRUE(controller->isGrounded());
    } else {
      EXPECT_LT(Feet().z, 2);
      EXPECT_LT(Feet().y, 0.1f);
    }
    world.Destroy(*world.Find("ramp"));
    world.Destroy(controller->gameObject());
    world.Step(kFrame);
  }
}

TEST_F(CharacterControllerTest, FallsUnderTheCallersGravityAndLands) {
  MakePlayer({0, 3, 0});
  Walk({0, 0, 0}, 0.3);
  EXPECT_FALSE(controller->isGrounded());  // 3 m take about 0.55 s at 20 m/s²
  // After 0.3 s it has fallen about 0.9 m, so it must still be near 2.
  EXPECT_GT(Feet().y, 1);
  Walk({0, 0, 0}, 1.0);
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_GE(Feet().y, 0);
  EXPECT_LE(Feet().y, 0.1f);
  EXPECT_NEAR(walker->verticalSpeed, -2 - 20 * float(kFrame), 1e-4f);  // pinned on the ground
}

TEST_F(CharacterControllerTest, WalksOffAnEdgeAndFalls) {
  scene.Box("table", {0, 1.5f, 0}, {2, 1, 2});  // its top at 2
  MakePlayer({0, 2.2f, 0});
  Walk({0, 0, 0}, 0.2);
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_NEAR(Feet().y, 2, 0.1f);
  // The table ends at z = 1, and 4.5 m of walking leaves time to fall the 2 m and land.
  Walk({0, 0, 3}, 1.5);
  EXPECT_GT(Feet().z, 3);
  EXPECT_LE(Feet().y, 0.1f);
  EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, GroundedStaysAsTheLastMoveLeftItUntilTheNextMove) {
  MakePlayer({0, 0.05f, 0});
  walker->SetEnabled(false);  // moves by hand
  // Asks for more than the 0.05 m of air below, so the move ends on the floor and sets the
  // grounded state.
  controller->Move({0, -0.1f, 0});
  ASSERT_TRUE(controller->isGrounded());
  floor.gameObject().SetActive(false);
  world.Step(kFrame);
  EXPECT_TRUE(controller->isGrounded());
  // With the floor inactive nothing is touched, and this move clears the state that the world step
  // had left alone.
  EXPECT_EQ(controller->Move({0, -0.1f, 0}), CollisionFlags::None);
  EXPECT_FALSE(controller->isGrounded());
  EXPECT_LT(Feet().y, 0);
}

TEST_F(CharacterControllerTest, MovesShorterThanTheMinimumAreIgnored) {
  MakePlayer();
  walker->SetEnabled(false);
  controller->Move({0, -0.1f, 0});
  const Vector3 before = Feet();
  EXPECT_EQ(controller->Move({0.0005f, 0, 0}), CollisionFlags::None);
  EXPECT_EQ(controller->Move({0, 0, 0}), CollisionFlags::None);
  EXPECT_EQ(Feet(), before);
  // An ignored move leaves the grounded state too; clearing it would make a standing character
  // seem to fall.
  EXPECT_TRUE(controller->isGrounded());
  // With no minimum, the same half millimetre is carried out.
  controller->minMoveDistance = 0;
  controller->Move({0.0005f, 0, 0});
  EXPECT_NEAR(Feet().x, 0.0005f, 1e-6f);
}

TEST_F(CharacterControllerTest, BadMovesLeaveItWhereItIsAndSaySo) {
  ::test::LogCapture log;
  MakePlayer({0, 0.5f, 0});
  walker->SetEnabled(false);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One bad component discards the whole displacement, the valid 1 m in z included.
  EXPECT_EQ(controller->Move({nan, 0, 1}), CollisionFlags::None);
  EXPECT_EQ(controller->Move({0, Mathf::Infinity, 0}), CollisionFlags::None);
  EXPECT_EQ(Feet(), Vector3(0, 0.5f, 0));
  controller->SetEnabled(false);
  controller->Move({0, 0, 1});
  EXPECT_EQ(Feet(), Vector3(0, 0.5f, 0));
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "CharacterController.Move called on inactive controller 'player'"));
  controller->SetEnabled(true);
  // Without a radius there is no capsule to sweep. Both moves are refused, but the warning comes
  // only once.
  controller->radius = 0;
  controller->Move({0, 0, 1});
  controller->Move({0, 0, 1});
  EXPECT_EQ(Feet(), Vector3(0, 0.5f, 0));
  int warnings = 0;
  for (const LogLine& line : log.Lines()) warnings += line.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 4);  // two bad displacements, the inactive call, the shape once
}

TEST_F(CharacterControllerTest, AMoveUpIntoACeilingStopsBelowItAndTouchesAbove) {
  scene.Box("ceiling", {0, 3, 0}, {4, 1, 4});  // its underside at 2.5
  MakePlayer();
  walker->SetEnabled(false);
  EXPECT_TRUE(HasFlag(controller->Move({0, 1, 0}), CollisionFlags::Above));
  // Of the 1 m asked for, 0.42 is possible: the head starts at 2 and stops one skin below 2.5.
  EXPECT_NEAR(Feet().y, 2.5f - 2 - 0.08f, 0.01f);
}

TEST_F(CharacterControllerTest, VelocityIsTheLastMovePerSecondOfTheFrame) {
  MakePlayer({0, 0.5f, 0});
  walker->SetEnabled(false);
  // Sets the frame time that the velocity is divided by: 0.5 m in 0.1 s is 5 m/s.
  world.Step(0.1);
  controller->Move({0.5f, 0, 0});
  test::ExpectNear(controller->velocity(), {5, 0, 0});
}

TEST_F(CharacterControllerTest, WhatItCarriesAndTriggersDoNotStopIt) {
  scene.Box("doorway", {0, 1, 2}, {4, 2, 0.2f}).isTrigger = true;
  MakePlayer();
  // A child of the player, its near face at z = 0.55, just 5 cm ahead of the capsule. If it
  // counted as an obstacle, the walker would stop almost at once.
  scene.Box("carried box", {0, 1, 0.8f}, {0.5f, 0.5f, 0.5f}, kIdentity, &controller->transform());
  Walk({0, 0, 5}, 1.0);
  EXPECT_GT(Feet().z, 4);
}

TEST_F(CharacterControllerTest, RaysMeetItsCapsuleButNotFromInside) {
  scene.Box("wall", {0, 1, 3}, {10, 2, 0.2f});
  MakePlayer();
  RaycastHit hit;
  ASSERT_TRUE(scene.physics().Raycast({0, 1, -5}, Vectors::forward, hit));
  EXPECT_EQ(hit.collider.Get(), controller);
  // From z = -5 to the capsule's surface at -0.5: the radius counts, the skin does not.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_EQ(scene.FirstHit({0, 1.6f, 0}, Vectors::forward), "wall");  // the eye inside it
}

TEST_F(CharacterControllerTest, RaysFindItWhereItMovedTo) {
  MakePlayer();
  Walk({0, 0, 5}, 0.5);
  RaycastHit hit;
  ASSERT_TRUE(scene.physics().Raycast({0, 1, -5}, Vectors::forward, hit));
  // The expected distance follows the feet, so a ray that still met the capsule at its starting
  // place would give 4.5 and fail.
  EXPECT_NEAR(hit.distance, Feet().z + 5 - 0.5f, 1e-3f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfWhatMovedIntoIt) {
  struct Case {
    const char* what;
    Vector3 center, size;
    float expectedZ;  // where the capsule ends: touching the face nearest its way out
  };
  // The door reaches 0.1 m into the capsule, which backs off to z = -0.1. The crate holds the
  // capsule's axis itself; its nearest face is at z = -0.2, so the way out leads there, to -0.7.
  const Case cases[] = {
      {"a door swung into its side", {0, 1, 0.6f}, {2, 2, 0.4f}, 0.4f - 0.5f},
      {"a crate around its middle", {0, 1, 0.3f}, {2, 4, 1}, -0.2f - 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePlayer();
    walker->SetEnabled(false);
    BoxCollider& intruder = scene.Box("intruder", c.center, c.size);
    // The push happens as part of a move, so a small sideways one is made to set it off.
    controller->Move({0.01f, 0, 0});
    EXPECT_NEAR(Feet().z, c.expectedZ, 2e-3f);
    EXPECT_NEAR(Feet().y, 0, 1e-3f);
    world.Destroy(intruder.gameObject());
    world.Destroy(controller->gameObject());
    world.Step(kFrame);
  }
}

TEST_F(CharacterControllerTest, CrossesTheSeamsOfATiledFloorWithoutCatching) {
  // Leaves the tiles as the only ground, their tops level at y = 0.
  floor.gameObject().SetActive(false);
  for (int x = -3; x <= 10; ++x) {
    for (int z = -3; z <= 10; ++z) {
      scene.Box("tile", {float(x), -0.5f, float(z)}, {1, 1, 1});
    }
  }
  MakePlayer();
  Walk({3, 0, 4}, 1.5);
  // The full 4.5 by 6 m: catching on the side of a tile at a seam would cost distance.
  EXPECT_NEAR(Feet().x, 4.5f, 0.2f);
  EXPECT_NEAR(Feet().z, 6, 0.2f);
  EXPECT_GE(walker->lowestFeet, 0);
  EXPECT_EQ(walker->framesOffGround, 0);
}

// A walk through clutter in every direction: whatever happens, the capsule never ends a
// move inside a solid and never becomes not-a-number.
TEST_F(CharacterControllerTest, NeverEndsAMoveInsideAnything) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> across(-6, 6), size(0.1f, 1.5f), angle(0, 360);
  // The floor is checked along with the clutter, so sinking into the ground fails as well.
  std::vector<Collider*> clutter{&floor};
  for (int i = 0; i < 60; ++i) {
    const Vector3 place{across(random), size(random) * 0.5f, across(random)};
    if (i % 3 == 0) {
      clutter.push_back(&scene.Sphere("ball", place, size(random) * 0.5f));
    } else if (i % 3 == 1) {
      clutter.push_back(&scene.Capsule("post", place, size(random) * 0.3f, 3, 1));
    } else {
      // The tilt stays within 45 degrees, while the heading may be any.
      clutter.push_back(&scene.Box("crate", place, {size(random), size(random), size(random)},
                                   Rotations::Euler(angle(random) / 8, angle(random), 0)));
    }
  }
  // Starts above the clutter, so it does not begin inside a solid.
  MakePlayer({0, 5, 0});
  for (int leg = 0; leg < 20; ++leg) {
    const float heading = angle(random) * Mathf::Deg2Rad;
    walker->walkVelocity = Vector3(std::sin(heading), 0, std::cos(heading)) * 6.0f;
    for (int frame = 0; frame < 15; ++frame) {
      world.Step(kFrame);
      ASSERT_TRUE(Mathf::IsFinite(Feet()));
      // Built anew from the transform after each step, so the check measures the real capsule
      // where it now stands, without help from the controller's own contact results.
      const RoundedSegment capsule = MakeWorldShape(controller->geometry(),
                                                    controller->transform())->segment;
      for (Collider* solid : clutter) {
        const auto shape = MakeWorldShape(solid->geometry(), solid->transform());
        // A negative gap is an overlap; up to 2 mm is tolerated.
        ASSERT_GE(Separate(capsule, *shape).gap, -2e-3f)
            << solid->name() << " on leg " << leg << " frame " << frame;
      }
    }
  }
}

}  // namespace
}  // namespace engine

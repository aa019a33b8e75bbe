/*
 * Drives CustomerPose through the animator's bools and measures the result on the pivots: how far
 * limbs reach forward, how far they turn from rest, and how high the body stands. The figure is
 * built in code from bare transforms, so no model is needed. Only chooses the parameter, and Run
 * steps the world and samples after every frame, which lets a test keep the extremes of a movement
 * rather than one instant. Poses blend over time, so tests of a settled pose run some frames
 * first, while others measure the blend itself.
 */
#include "scenes/shop/CustomerPose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"

namespace scenes::test {
namespace {

using engine::Transform;
using engine::Vector3;
using shop::CustomerPose;

constexpr double kFrame = 1.0 / 60;
// Only walks this list, so a parameter missing from it would never be switched off between poses.
constexpr std::array<const char*, 4> kParameters = {"walk", "talk", "idle", "pwalk"};

// How far a hanging limb reaches to the front: the sine of its forward swing.
float Reach(const Transform& pivot) { return (pivot.localRotation() * Vector3(0, -1, 0)).z; }

// The angle has no sign: a limb 10 degrees back measures the same as one 10 degrees forward. Use
// Reach where direction matters.
float DegreesFromRest(const Transform& pivot) { return engine::Rotations::Angle(engine::kIdentity, pivot.localRotation()); }

// A bare figure: pivots with nothing hanging from them, posed by the animator's bools.
class CustomerPoseTest : public ::testing::Test {
 protected:
  CustomerPoseTest() : figure(Build(world)) {
    pose = figure.GetComponent<CustomerPose>();
    animator = figure.GetComponent<engine::Animator>();
  }

  // Static because it runs in the constructor's initializer list, before the pose and animator
  // members are set; it may use only the world it is given. Positions are local to the parent, so
  // the neck stands at 0.9 + 0.66 = 1.56 above the figure's root, and the hips sit exactly at the
  // body's height.
  static engine::GameObject& Build(engine::World& world) {
    engine::ObjectBuilder builder(world, "Figure");
    auto pivot = [&world](const std::string& name, Transform& parent, const Vector3& at) -> Transform& {
      engine::GameObject& object = world.CreateGameObject(name, &parent);
      object.transform().SetLocalPosition(at);
      return object.transform();
    };
    Transform& body = pivot("Body", builder.object().transform(), {0, 0.9f, 0});
    auto& animator = builder.object().AddComponent<engine::Animator>();
    for (const char* parameter : kParameters) animator.SetBool(parameter, false);
    auto& pose = builder.object().AddComponent<CustomerPose>();
    pose.animator = animator;
    pose.body = body;
    pose.neck = pivot("Neck", body, {0, 0.66f, 0});
    pose.leftShoulder = pivot("LeftShoulder", body, {-0.27f, 0.56f, 0});
    pose.rightShoulder = pivot("RightShoulder", body, {0.27f, 0.56f, 0});
    pose.leftHip = pivot("LeftHip", body, {-0.11f, 0, 0});
    pose.rightHip = pivot("RightHip", body, {0.11f, 0, 0});
    return builder.Finish();
  }

  // Only this parameter is set; "" sets none.
  void Only(const std::string& parameter) {
    // A name outside the list matches nothing and clears them all, which is how the empty string
    // gives the plain standing pose.
    for (const char* name : kParameters) animator->SetBool(name, parameter == name);
  }

  // Runs frames for `seconds`, calling `look` after each.
  void Run(double seconds, const std::function<void()>& look = {}) {
    // Rounded, not truncated: 0.3 s should be 18 frames, and a quotient a hair under 18 would
    // otherwise lose one. Run(0.77) gives 46 frames.
    for (int frame = 0; frame < int(std::lround(seconds / kFrame)); ++frame) {
      world.Step(kFrame);
      if (look) look();
    }
  }

  // Must stay declared above figure: members are initialised in declaration order, and Build needs
  // a finished world.
  engine::World world;
  engine::GameObject& figure;
  CustomerPose* pose = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(CustomerPoseTest, WalkingSwingsTheLegsInOppositePhaseEachAgainstItsArm) {
  Only("walk");
  Run(0.3);
  float widest = 0;
  Run(1.0, [&] {
    const float left = Reach(*pose->leftHip);
    EXPECT_NEAR(left, -Reach(*pose->rightHip), 1e-5f);
    // Near the vertical both reaches are close to zero and the sign of their product says little,
    // so only clear swings are compared.
    if (std::abs(left) > 0.1f) {
      EXPECT_LT(left * Reach(*pose->leftShoulder), 0) << "the left arm swings back as the left leg goes forward";
    }
    widest = std::max(widest, std::abs(left));
  });
  // Reach is a sine, so the widest one should be the sine of the swing angle: a swing of 30
  // degrees would give 0.5. The tolerance allows for frames that step past the exact peak.
  EXPECT_NEAR(widest, std::sin(pose->legSwing * engine::Mathf::Deg2Rad), 0.02f);
}

TEST_F(CustomerPoseTest, TheStrideGrowsOverTheBlendTime) {
  float early = 0;
  float late = 0;
  Only("walk");
  // Covers only the first six frames, while the blend into walking is still under way. The next
  // second is long enough to catch a full-sized swing.
  Run(0.1, [&] { early = std::max(early, std::abs(Reach(*pose->leftHip))); });
  Run(1.0, [&] { late = std::max(late, std::abs(Reach(*pose->leftHip))); });
  EXPECT_GT(late, 0.3f);
  EXPECT_LT(early, late / 2);
}

// Every change of parameter eases over several frames, mid-stride or mid-gesture: no pivot
// turns far from one frame to the next.
TEST_F(CustomerPoseTest, ChangingThePoseNeverPops) {
  struct Change {
    const char* from;
    const char* to;
  };
  const Change changes[] = {{"", "walk"}, {"walk", "idle"}, {"walk", "pwalk"}, {"pwalk", "talk"}, {"talk", ""}};
  for (const Change& change : changes) {
    SCOPED_TRACE(std::string(change.from) + " to " + change.to);
    Only(change.from);
    Run(0.77);
    Only(change.to);
    std::array<engine::Quaternion, 4> last{};
    const std::array<Transform*, 4> pivots = {pose->leftHip.Get(), pose->leftShoulder.Get(), pose->rightShoulder.Get(),
                                              pose->neck.Get()};
    // Taken after the parameter changed but before any frame has run, so the first comparison
    // spans the change itself, where a pop would show.
    for (std::size_t i = 0; i < pivots.size(); ++i) last[i] = pivots[i]->localRotation();
    float biggestTurn = 0;
    Run(0.5, [&] {
      for (std::size_t i = 0; i < pivots.size(); ++i) {
        // Keeps the largest turn of any pivot in a single frame, so one jerk is not averaged away
        // by smooth frames around it.
        biggestTurn = std::max(biggestTurn, engine::Rotations::Angle(last[i], pivots[i]->localRotation()));
        last[i] = pivots[i]->localRotation();
      }
    });
    EXPECT_LT(biggestTurn, 10.0f);
  }
}

// Each pose, reached from walking: what moves and where the arms are, measured over a
// second once the blend has settled.
TEST_F(CustomerPoseTest, EachParameterPosesItsOwnParts) {
  // The expected look of one parameter. An arm that swings with the walk counts as not forward,
  // because forward here means held out for the whole second.
  struct Case {
    const char* parameter;
    bool legsSwing;
    bool headMoves;
    bool leftArmForward;
    bool rightArmForward;
  };
  const Case cases[] = {
      {"walk", true, false, false, false},
      {"talk", false, true, false, true},
      {"pwalk", true, false, true, true},
      {"idle", false, false, false, false},
      {"", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("parameter '") + c.parameter + "'");
    // Starting each case from a walk means that the standing poses also have to bring moving limbs
    // back to rest within the 0.4 s that follow.
    Only("walk");
    Run(0.6);
    Only(c.parameter);
    Run(0.4);
    // Reach lies between -1 and 1, so starting the least at 1 and the most at -1 lets the first
    // sample replace both.
    float legLowest = 1, legHighest = -1, headTurn = 0;
    float leftArmLeast = 1, leftArmMost = -1, rightArmLeast = 1, rightArmMost = -1;
    Run(1.0, [&] {
      legLowest = std::min(legLowest, Reach(*pose->leftHip));
      legHighest = std::max(legHighest, Reach(*pose->leftHip));
      headTurn = std::max(headTurn, DegreesFromRest(*pose->neck));
      leftArmLeast = std::min(leftArmLeast, Reach(*pose->leftShoulder));
      leftArmMost = std::max(leftArmMost, Reach(*pose->leftShoulder));
      rightArmLeast = std::min(rightArmLeast, Reach(*pose->rightShoulder));
      rightArmMost = std::max(rightArmMost, Reach(*pose->rightShoulder));
    });
    EXPECT_EQ(legHighest - legLowest > 0.5f, c.legsSwing) << legLowest << " to " << legHighest;
    if (!c.legsSwing) {
      // Practically exact, not just small: the blend out of walking has to end at rest instead of
      // creeping towards it.
      EXPECT_FLOAT_EQ(DegreesFromRest(*pose->leftHip), 0) << "standing straight";
    }
    EXPECT_EQ(headTurn > 3, c.headMoves) << headTurn;
    // Held forward means forward all the time, not reaching there on the swing.
    EXPECT_EQ(leftArmLeast > 0.3f, c.leftArmForward) << leftArmLeast;
    EXPECT_EQ(rightArmLeast > 0.3f, c.rightArmForward) << rightArmLeast;
    // An arm neither swinging nor held out hangs straight down.
    auto hangs = [](float least, float most) { return std::abs(least) < 0.01f && std::abs(most) < 0.01f; };
    // Each arm is judged on its own, since talking holds out the right arm while the left one
    // hangs.
    EXPECT_EQ(hangs(leftArmLeast, leftArmMost), !c.legsSwing && !c.leftArmForward);
    EXPECT_EQ(hangs(rightArmLeast, rightArmMost), !c.legsSwing && !c.rightArmForward);
  }
}

TEST_F(CustomerPoseTest, StandingTheHipsBreatheAtTheirHeightAndWalkingDropsThemAsTheLegsSpread) {
  Only("idle");
  Run(2.0, [&] { EXPECT_NEAR(pose->body->localPosition().y, 0.9f, pose->breathLift + 1e-5f); });
  Only("walk");
  Run(0.5);
  Run(1.0, [&] {
    // Reach is the sine of the leg's angle, so this is its cosine, the share of the leg's length
    // that still points down. With a reach of 0.6 it is 0.8, and hips that stand at 0.9 drop to
    // 0.72.
    const float legsDown = std::sqrt(1 - Reach(*pose->leftHip) * Reach(*pose->leftHip));
    EXPECT_NEAR(pose->body->localPosition().y, 0.9f * legsDown, 1e-4f) << "the feet stay on the floor";
  });
}

TEST_F(CustomerPoseTest, AStoppedClockFreezesThePose) {
  Only("walk");
  Run(0.45);
  world.time().SetTimeScale(0);
  Run(kFrame);  // the new scale applies from the next frame
  const engine::Quaternion hip = pose->leftHip->localRotation();
  const engine::Quaternion arm = pose->rightShoulder->localRotation();
  // Changing the pose while time stands still checks the blend as well as the stride: if the blend
  // ran on unscaled time, the arms would start to move forward.
  Only("pwalk");
  Run(0.5);
  // Compared exactly, since a frame of zero length should leave the rotation untouched.
  EXPECT_EQ(pose->leftHip->localRotation(), hip);
  EXPECT_EQ(pose->rightShoulder->localRotation(), arm);
}

TEST_F(CustomerPoseTest, ACopyPosesItsOwnLimbs) {
  // The pose holds references to its pivots and animator. In the copy they must point at the
  // copy's own parts, or the second figure would move the first one's limbs.
  engine::GameObject& copy = world.Instantiate(figure);
  auto* copiedPose = copy.GetComponent<CustomerPose>();
  ASSERT_NE(copiedPose, nullptr);
  for (const engine::Ref<Transform>* pivot : {&copiedPose->body, &copiedPose->neck, &copiedPose->leftShoulder,
                                              &copiedPose->rightShoulder, &copiedPose->leftHip, &copiedPose->rightHip}) {
    ASSERT_TRUE(*pivot);
    EXPECT_TRUE((*pivot)->IsChildOf(copy.transform())) << (*pivot)->gameObject().name();
  }
  // With the original's animator here, the copy would follow the wrong figure's parameters even
  // with its own limbs.
  EXPECT_EQ(copiedPose->animator.Get(), copy.GetComponent<engine::Animator>());

  Only("idle");
  // Only reaches the original's animator, so the copy's parameters are set by hand.
  copy.GetComponent<engine::Animator>()->SetBool("idle", false);
  copy.GetComponent<engine::Animator>()->SetBool("walk", true);
  float copyStride = 0;
  float originalStride = 0;
  Run(1.0, [&] {
    copyStride = std::max(copyStride, DegreesFromRest(*copiedPose->leftHip));
    originalStride = std::max(originalStride, DegreesFromRest(*pose->leftHip));
  });
  EXPECT_GT(copyStride, 10);
  // Exactly zero is fair because the original has never walked, so no blend is left over to move
  // its leg.
  EXPECT_EQ(originalStride, 0) << "the original stands";
}

}  // namespace
}  // namespace scenes::test

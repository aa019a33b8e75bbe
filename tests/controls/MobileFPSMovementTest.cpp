/*
 * Steps a small world at 60 frames a second and checks where the player's body ends up.
 * MovementScene builds the stick, the floor and the body; a test then steers, by holding the stick
 * or moving a simulated finger over it, runs frames and compares the body's position with a
 * distance worked out by hand. Falling is checked mostly through the height lost in one frame,
 * which shows the speed at that moment.
 */
#include "controls/MobileFPSMovement.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60;
constexpr float kFrameF = float(kFrame);
// The joystick's base: 200 pixels square with its lower-left corner at (100, 100).
constexpr Vector2 kStickCentre{200, 200};
constexpr Vector2 kStickFullForward{200, 300};

// A floor 40 m across with its top at y = 0, a joystick on the screen and the player's body
// standing on the floor at `feet`.
class MovementScene {
 public:
  explicit MovementScene(Vector3 feet = {0, 0, 0}) {
    engine::UiSystem::Of(world).SetScreenSize(1280, 720);
    engine::GameObject& canvas = world.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& base = world.CreateGameObject("Joystick", &canvas.transform());
    engine::RectTransform& rect = engine::RectTransformOf(base);
    // With anchors and pivot at the lower-left corner, anchoredPosition places that same corner,
    // so the centre lies at 100 + 200 / 2 = 200 on both axes.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {100, 100};
    rect.sizeDelta = {200, 200};
    base.AddComponent<engine::Image>();
    joystick = &base.AddComponent<engine::Joystick>();

    floor = &engine::ObjectBuilder(world, "Floor")
                 .At({0, -0.5f, 0})
                 .Add<engine::BoxCollider>([](engine::BoxCollider& box) { box.size = {40, 1, 40}; })
                 .Finish();

    // Comes after the joystick and adds the CharacterController before the movement, because the
    // movement's set-up function picks up both.
    body = &engine::ObjectBuilder(world, "Player")
                .At(feet)
                .Add<engine::CharacterController>(
                    [](engine::CharacterController& c) { c.center = {0, 1, 0}; })
                .Add<MobileFPSMovement>([this](MobileFPSMovement& m) {
                  m.moveJoystick = joystick;
                  m.controller = m.GetComponent<engine::CharacterController>();
                })
                .Finish()
                .transform();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  Vector3 Feet() const { return body->position(); }
  // How far the body drops in the next frame.
  float NextFrameDrop() {
    const float before = Feet().y;
    Frames(1);
    return before - Feet().y;
  }

  engine::World world;
  engine::Input& input = engine::Input::Of(world);
  engine::Joystick* joystick = nullptr;
  engine::GameObject* floor = nullptr;
  engine::Transform* body = nullptr;
};

TEST(MobileFPSMovementTest, WalksAlongTheBodysOwnAxesAtFullSpeed) {
  struct Case {
    const char* what;
    Vector2 deflection;
    float yaw;  // of the body, degrees
    Vector3 direction;
  };
  // A yaw of 90 degrees turns the body's forward from +z to +x and its right from +x to -z, as the
  // last two rows expect.
  const Case cases[] = {
      {"forward", {0, 1}, 0, {0, 0, 1}},
      {"right", {1, 0}, 0, {1, 0, 0}},
      {"backward", {0, -1}, 0, {0, 0, -1}},
      {"forward with the body turned right", {0, 1}, 90, {1, 0, 0}},
      {"right with the body turned right", {1, 0}, 90, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovementScene scene;
    scene.body->SetEulerAngles({0, c.yaw, 0});
    scene.joystick->Hold(c.deflection, 1.0f);
    // 60 frames are one second, so a speed of 5 covers 5 units and the body stays on the floor,
    // which reaches 20 from its centre.
    scene.Frames(60);
    const Vector3 walked = scene.Feet() * Vector3(1, 0, 1);
    const Vector3 expected = c.direction * 5.0f;
    EXPECT_NEAR(walked.x, expected.x, 0.1f);
    EXPECT_NEAR(walked.z, expected.z, 0.1f);
  }
}

TEST(MobileFPSMovementTest, StandingPinsTheFallSoWalkingOffStartsFromMinusTwo) {
  MovementScene scene;
  scene.Frames(120);
  EXPECT_NEAR(scene.Feet().y, 0, 0.1f) << "the floor holds the body";
  // Without the floor the body is in the air at once. The drop should be (2 + 20 / 60) / 60 =
  // 0.039; had gravity piled up over two seconds of standing, the speed would be about 40 and the
  // drop about 0.67.
  scene.floor->SetActive(false);
  // From -2 with one frame of gravity added, not from two seconds of it.
  EXPECT_NEAR(scene.NextFrameDrop(), (2 + 20 * kFrameF) * kFrameF, 1e-4f);
}

TEST(MobileFPSMovementTest, FallsAtTwentyUnitsPerSecondSquared) {
  // The numbers 1 to 60 add up to 1830, so the fall is 20 * 1830 / 3600 = 10.17 and the body is
  // still well above the floor after a second.
  MovementScene scene({0, 20, 0});
  scene.Frames(60);
  // Frame k falls 20 k dt dt.
  const float expected = 20 * kFrameF * kFrameF * (60 * 61 / 2);
  EXPECT_NEAR(20 - scene.Feet().y, expected, 1e-3f);
}

struct ReturnCase {
  const char* what;
  std::function<void(engine::World&)> leave;
  std::function<void(engine::World&)> comeBack;
};

// The two notifications have opposite senses: leaving is true for pause but false for focus.
const ReturnCase kReturns[] = {
    {"pause and resume", [](engine::World& w) { w.SendApplicationPause(true); },
     [](engine::World& w) { w.SendApplicationPause(false); }},
    {"focus lost and regained", [](engine::World& w) { w.SendApplicationFocus(false); },
     [](engine::World& w) { w.SendApplicationFocus(true); }},
};

TEST(MobileFPSMovementTest, LeavingTheAppKeepsTheJoystickAndComingBackLetsItGo) {
  for (const ReturnCase& c : kReturns) {
    SCOPED_TRACE(c.what);
    MovementScene scene;
    scene.input.FingerDown(1, kStickCentre);
    scene.Frames(1);
    scene.input.FingerMove(1, kStickFullForward);
    scene.Frames(1);
    ASSERT_NEAR(scene.joystick->Vertical(), 1, 1e-4f);

    c.leave(scene.world);
    EXPECT_NEAR(scene.joystick->Vertical(), 1, 1e-4f) << "leaving does nothing";
    // No frame runs between the notification and the check, so the stick must be released within
    // the notification itself.
    c.comeBack(scene.world);
    EXPECT_EQ(scene.joystick->deflection(), Vector2(0, 0));

    // The finger the phone swallowed no longer steers.
    const float z = scene.Feet().z;
    // Still the old finger, with no new touch. A stick that followed it would stand at 90 of 100
    // pixels forward and carry the body far past the tolerance in ten frames.
    scene.input.FingerMove(1, kStickFullForward + Vector2(0, -10));
    scene.Frames(10);
    EXPECT_NEAR(scene.Feet().z, z, 1e-4f);
  }
}

TEST(MobileFPSMovementTest, ComingBackStartsTheFallFromRest) {
  for (const ReturnCase& c : kReturns) {
    SCOPED_TRACE(c.what);
    MovementScene scene({0, 100, 0});
    scene.Frames(30);
    c.leave(scene.world);
    c.comeBack(scene.world);
    // After 30 frames the body falls at 10 units per second, so without a restart this frame would
    // drop about 31 * 20 / 3600 = 0.17. From rest it drops 20 / 3600 = 0.0056.
    EXPECT_NEAR(scene.NextFrameDrop(), 20 * kFrameF * kFrameF, 1e-4f);
  }
}

}  // namespace
}  // namespace game

/*
 * Checks how dragging a finger, or moving the captured mouse, turns the player's view. LookScene
 * puts a look area over the right half of the screen, and its finger helpers queue one input event
 * and step one frame, so that each gesture has been handled before the next begins. Sideways
 * motion turns the body and upward motion tilts the camera, which is the body's child. ExpectView
 * compares the total turn since the start, not the change since the last check.
 */
#include "controls/MobileFPSLook.h"

#include <gtest/gtest.h>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Rotations::AngleAxis;
using engine::Vector2;
using engine::Vectors::right;
using engine::Vectors::up;

// Inside and outside the look area, which is the right half of a 1280x720 screen.
constexpr Vector2 kInLook{900, 300};
// The look area begins at x = 640, so 200 lies well to its left.
constexpr Vector2 kOutOfLook{200, 300};

// With the default sensitivity of 0.2 degrees per pixel.
constexpr float kDegreesPerPixel = 0.2f;

// A body with the camera on it and a look area over the right half of the screen.
class LookScene {
 public:
  LookScene() {
    engine::UiSystem::Of(world).SetScreenSize(1280, 720);
    engine::GameObject& canvas = world.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = world.CreateGameObject("LookPanel", &canvas.transform());
    engine::RectTransform& rect = engine::RectTransformOf(panel);
    // The anchors span x from 0.5 to 1 and the full height. With no size added, that is 640 to
    // 1280 pixels across and 0 to 720 up.
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    lookPanel = &panel;

    body = &world.CreateGameObject("Player").transform();
    // The transform is kept, not the component, since the tests read only the camera's rotation.
    look = &engine::ObjectBuilder(world, "PlayerCamera", body)
                .Add<MobileFPSLook>([&](MobileFPSLook& l) {
                  l.player = body;
                  l.lookPanel = &rect;
                })
                .Finish()
                .GetComponent<MobileFPSLook>()->transform();
  }

  // Input that is queued takes effect only when a frame is stepped.
  void Frame() { world.Step(1.0 / 60); }
  void Down(int finger, Vector2 at) {
    input.FingerDown(finger, at);
    Frame();
  }
  void MoveTo(int finger, Vector2 at) {
    input.FingerMove(finger, at);
    Frame();
  }
  void Up(int finger, Vector2 at) {
    input.FingerUp(finger, at);
    Frame();
  }

  // Degrees between the actual and the expected turn.
  float YawError(float yaw) const {
    return engine::Rotations::Angle(body->rotation(), AngleAxis(yaw, up));
  }
  // Uses the local rotation, so the body's turn, which the camera inherits, does not count as
  // pitch.
  float PitchError(float pitch) const {
    return engine::Rotations::Angle(look->localRotation(), AngleAxis(pitch, right));
  }
  // The angle between two rotations has no sign, so one upper bound catches an error either way.
  void ExpectView(float yaw, float pitch) const {
    EXPECT_LT(YawError(yaw), 0.01f) << "yaw " << yaw;
    EXPECT_LT(PitchError(pitch), 0.01f) << "pitch " << pitch;
  }

  engine::World world;
  // Initialised from world, so world must stay declared above it.
  engine::Input& input = engine::Input::Of(world);
  engine::Transform* body = nullptr;
  engine::Transform* look = nullptr;
  engine::GameObject* lookPanel = nullptr;
};

// Inherits the scene, so each test gets a new one and can call its helpers directly.
class MobileFPSLookTest : public ::testing::Test, public LookScene {};

TEST_F(MobileFPSLookTest, DraggingRightTurnsTheBodyAndDraggingUpTiltsTheCameraUp) {
  Down(1, kInLook);
  // 50 pixels right give 50 * 0.2 = 10 degrees of yaw, and 100 up give a pitch of -20.
  MoveTo(1, kInLook + Vector2(50, 100));
  // Up the screen lowers the pitch, which looks up; the body alone turns.
  ExpectView(50 * kDegreesPerPixel, -100 * kDegreesPerPixel);
  // Going 50 pixels back undoes the yaw, while the pitch stays because the height has not changed.
  MoveTo(1, kInLook + Vector2(0, 100));
  ExpectView(0, -100 * kDegreesPerPixel);
}

TEST_F(MobileFPSLookTest, AFingerThatTouchesDownOutsideNeverTurnsTheView) {
  Down(1, kOutOfLook);
  // Sliding into the area does not make it a look finger; where it touched down decides.
  MoveTo(1, kInLook);
  MoveTo(1, kInLook + Vector2(80, 80));
  ExpectView(0, 0);
}

TEST_F(MobileFPSLookTest, TheLookFingerKeepsTurningOutsideTheLookArea) {
  Down(1, kInLook);
  MoveTo(1, kOutOfLook);
  // 200 - 900 = -700 pixels, which is -140 degrees; the ten pixels more below make it -142.
  const float dx = kOutOfLook.x - kInLook.x;
  ExpectView(dx * kDegreesPerPixel, 0);
  MoveTo(1, kOutOfLook + Vector2(-10, 0));
  ExpectView((dx - 10) * kDegreesPerPixel, 0);
}

TEST_F(MobileFPSLookTest, ASecondFingerIsIgnoredEvenAfterTheFirstLifts) {
  Down(1, kInLook);
  Down(2, kInLook + Vector2(100, 0));
  MoveTo(2, kInLook + Vector2(150, 0));
  ExpectView(0, 0);

  // Lifting the first finger does not hand the look to the second, which has to lift and touch
  // down again before it counts.
  Up(1, kInLook);
  MoveTo(2, kInLook + Vector2(200, 0));
  ExpectView(0, 0);

  Up(2, kInLook + Vector2(200, 0));
  Down(2, kInLook);
  MoveTo(2, kInLook + Vector2(10, 0));
  ExpectView(10 * kDegreesPerPixel, 0);
}

TEST_F(MobileFPSLookTest, ACancelledLookFingerFreesTheLook) {
  Down(1, kInLook);
  // Cancelled without a finger up. If the look still waited for finger 1, finger 3 would turn
  // nothing; instead its 25 pixels left give -5 degrees.
  input.FingerCancel(1);
  Frame();
  Down(3, kInLook);
  MoveTo(3, kInLook + Vector2(-25, 0));
  ExpectView(-25 * kDegreesPerPixel, 0);
}

TEST_F(MobileFPSLookTest, TheCapturedMouseTurnsTheViewAsADragWould) {
  // Two motions within one frame add up: 30 + 20 = 50 pixels across and 100 up.
  input.LookMoved({30, 0});
  input.LookMoved({20, 100});
  Frame();
  ExpectView(50 * kDegreesPerPixel, -100 * kDegreesPerPixel);
  SCOPED_TRACE("the motion counts once");
  Frame();
  ExpectView(50 * kDegreesPerPixel, -100 * kDegreesPerPixel);
}

TEST_F(MobileFPSLookTest, AFingerThatLandsOnAPanelOverTheLookAreaIsThePanels) {
  // Made after the look panel under the same parent, so it lies on top of it.
  engine::GameObject& menu = world.CreateGameObject("Menu", lookPanel->transform().parent());
  engine::RectTransform& rect = engine::RectTransformOf(menu);
  rect.anchoredPosition = {260, 0};  // 900 x 360 at its centre
  // Covers x from 800 to 1000 and y from 260 to 460, so kInLook at (900, 300) falls on it.
  rect.sizeDelta = {200, 200};
  menu.AddComponent<engine::Image>();
  Down(1, kInLook);
  MoveTo(1, kInLook + Vector2(300, 0));
  ExpectView(0, 0);
  Up(1, kInLook + Vector2(300, 0));
  SCOPED_TRACE("beside the panel the look is free, across it too");
  // Touches down at x = 1100, beside the menu, and drags left to its right edge at 1000: -100
  // pixels, or -20 degrees.
  Down(1, kInLook + Vector2(200, 0));
  MoveTo(1, kInLook + Vector2(100, 0));
  ExpectView(-100 * kDegreesPerPixel, 0);
}

TEST_F(MobileFPSLookTest, AHiddenLookAreaTakesNeitherFingersNorTheMouse) {
  lookPanel->SetActive(false);
  Down(1, kInLook);
  MoveTo(1, kInLook + Vector2(40, 0));
  // The mouse needs no position inside the area, yet hiding the area must stop it too.
  input.LookMoved({40, 40});
  Frame();
  ExpectView(0, 0);
}

TEST(MobileFPSLookLimitTest, ThePitchStopsAtItsLimitsWithNoStoredOvershoot) {
  struct Case {
    const char* what;
    float dragY;  // pixels, far past the limit
    float limit;  // degrees
  };
  const Case cases[] = {{"dragging down looks down", -1000, 75},
                        {"dragging up looks up", 1000, -75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, so the pitch starts from 0 both times.
    LookScene scene;
    scene.Down(1, kInLook);
    scene.MoveTo(1, kInLook + Vector2(0, c.dragY));
    scene.ExpectView(0, c.limit);
    // Drags the same distance again while already at the limit; 2000 pixels would be 400 degrees
    // if they were stored.
    scene.MoveTo(1, kInLook + Vector2(0, c.dragY * 2));
    scene.ExpectView(0, c.limit);
    // Ten pixels back count at once.
    const float back = c.dragY > 0 ? -10.0f : 10.0f;
    scene.MoveTo(1, kInLook + Vector2(0, c.dragY * 2 + back));
    // Back from -75 by ten pixels gives -75 + 2 = -73, and from 75 it gives 73. With a stored
    // overshoot the view would still stand at the limit.
    scene.ExpectView(0, c.limit - back * kDegreesPerPixel);
  }
}

}  // namespace
}  // namespace game

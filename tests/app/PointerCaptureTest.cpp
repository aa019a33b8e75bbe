/*
 * Plays the mouse against the desktop test scene and checks when a click captures the pointer,
 * what releases it, and how far captured motion turns the view. Clicks, keys and motion go in
 * through the scene's helpers, frames run, and the result is read from the capture state and the
 * camera's angles. Stored sensitivity and inversion are changed between frames in the same way.
 */
#include "app/PointerCapture.h"

#include <gtest/gtest.h>

#include "DesktopTestScene.h"
#include "app/ControlSettings.h"

namespace {

using engine::Key;
using engine::Vector2;

constexpr Vector2 kGameView{900, 500};
constexpr float kDegreesPerPixel = 0.2f;  // the look's own sensitivity

class PointerCaptureTest : public ::testing::Test, public test::DesktopTestScene {
 protected:
  void Look(Vector2 windowMotion) {
    mouse.Moved(kGameView, windowMotion);
    Frame();
  }
  // The camera's tilt in degrees, -180 to 180.
  float Pitch() const {
    // The angle comes back as 0 to 360, so a camera 2 degrees above level reads 358 and becomes -2
    // here.
    const float pitch = engine::Rotations::EulerAngles(look->transform().localRotation()).x;
    return pitch > 180 ? pitch - 360 : pitch;
  }
};

TEST_F(PointerCaptureTest, AClickOnTheGameViewCapturesAndTheMouseThenTurnsTheView) {
  Click(kGameView);
  ASSERT_TRUE(mouse.captured());
  EXPECT_FLOAT_EQ(Yaw(), 0) << "the capturing click turns nothing";
  Look({50, 0});
  EXPECT_NEAR(Yaw(), 50 * kDegreesPerPixel, 1e-3f);
}

TEST_F(PointerCaptureTest, AClickOnAnInterfaceElementIsTheElementsAndCapturesNothing) {
  int clicks = 0;
  ActionButton(scenes::shop::ActionButton::Task, clicks);
  Click(CentreOf("TaskButton"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(mouse.captured());
}

TEST_F(PointerCaptureTest, EscapeFreesThePointerForTheMenuAndClosingTheMenuTakesItBack) {
  Click(kGameView);
  Tap(Key::Escape);
  ASSERT_TRUE(menu.isOpen());
  EXPECT_FALSE(mouse.captured());
  // With the pointer free, the same motion that turns the view while captured must turn nothing.
  Look({50, 0});
  EXPECT_FLOAT_EQ(Yaw(), 0);
  Click(CentreOf("ResumeButton"));
  EXPECT_FALSE(menu.isOpen());
  EXPECT_TRUE(mouse.captured());
  Tap(Key::Escape);
  Tap(Key::Escape);
  EXPECT_TRUE(mouse.captured()) << "Esc closes the menu too";
}

TEST_F(PointerCaptureTest, LosingFocusOrARightClickLetsGoUntilTheNextClick) {
  const std::pair<const char*, void (platform::MouseRouter::*)()> releases[] = {
      {"focus lost", &platform::MouseRouter::FocusLost},
      {"right click", &platform::MouseRouter::RightDown},
  };
  for (const auto& [what, release] : releases) {
    SCOPED_TRACE(what);
    Click(kGameView);
    ASSERT_TRUE(mouse.captured());
    (mouse.*release)();
    // The second frame shows that the release lasts and is not undone by the next update.
    Frame();
    Frame();
    EXPECT_FALSE(mouse.captured());
    EXPECT_FALSE(capture.wanted());
  }
  Click(kGameView);
  EXPECT_TRUE(mouse.captured());
}

TEST_F(PointerCaptureTest, AViewThatHidesTheControlsLetsGoWhileItIsShown) {
  Click(kGameView);
  lookArea->SetActive(false);  // a security camera's view
  Frame();
  EXPECT_FALSE(mouse.captured());
  // A click while the controls are hidden captures nothing, yet showing them again takes the
  // pointer back without another click.
  Click(kGameView);
  EXPECT_FALSE(mouse.captured());
  lookArea->SetActive(true);
  Frame();
  EXPECT_TRUE(mouse.captured());
}

TEST_F(PointerCaptureTest, TheStoredSensitivityAndInversionScaleAndFlipTheLook) {
  struct Case {
    const char* what;
    float sensitivity;
    int invertY;
    float expectedPitch;  // degrees, for the mouse pushed 10 units away; below 0 looks up
  };
  // Ten units at 0.2 degrees each give 2 degrees at sensitivity 1 and 5 at 2.5. The stored 0.01 is
  // held at a floor of 0.2, which gives 0.4.
  const Case cases[] = {
      {"as stored by default", 1, 0, -10 * kDegreesPerPixel},
      {"faster", 2.5f, 0, -25 * kDegreesPerPixel},
      {"inverted", 1, 1, 10 * kDegreesPerPixel},
      {"beyond the slowest", 0.01f, 0, -2 * kDegreesPerPixel},
  };
  Click(kGameView);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs.SetFloat(app::kLookSensitivityKey, c.sensitivity);
    prefs.SetInt(app::kInvertYKey, c.invertY);
    Frame();
    ASSERT_NEAR(Pitch(), 0, 1e-3f);
    Look({0, -10});
    EXPECT_NEAR(Pitch(), c.expectedPitch, 1e-3f);
    Look({0, 10});  // back to level, for the next case
  }
}

}  // namespace

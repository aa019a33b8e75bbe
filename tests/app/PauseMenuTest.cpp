#include <gtest/gtest.h>

#include <string>

#include "app/PauseMenu.h"

#include "DesktopTestScene.h"
#include "app/ControlSettings.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Key;

class PauseMenuTest : public ::testing::Test {
 protected:
  void Tap(Key key) {
    engine::Input::Of(world).KeyChanged(key, true);
    world.Step(1.0 / 60);
    engine::Input::Of(world).KeyChanged(key, false);
    world.Step(1.0 / 60);
  }
  engine::Button& MenuButton(const char* name) {
    return *world.Find(name)->GetComponent<engine::Button>();
  }

  test::LogCapture log;  // the settings warn that this world stores no volumes
  engine::World world;
  app::PauseMenu menu{world};
};

TEST_F(PauseMenuTest, EscapeStopsGameTimeAndGivesBackTheScaleTheGameHad) {
  world.time().SetTimeScale(0.3f);
  Tap(Key::Escape);
  ASSERT_TRUE(menu.isOpen());
  EXPECT_EQ(world.time().timeScale(), 0);
  ASSERT_NE(world.Find("MusicSlider"), nullptr);
  EXPECT_NE(world.Find("SoundSlider")->GetComponent<engine::Slider>(), nullptr);
  Tap(Key::Escape);
  EXPECT_FALSE(menu.isOpen());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.3f);
  Tap(Key::Escape);
  MenuButton("ResumeButton").Press();
  EXPECT_FALSE(menu.isOpen());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.3f);
}

TEST_F(PauseMenuTest, QuitEndsTheGame) {
  menu.Open();
  menu.Open();
  MenuButton("QuitButton").Press();
  world.Step(1.0 / 60);
  EXPECT_TRUE(world.hasQuit());
  menu.Open();
  EXPECT_FALSE(menu.isOpen()) << "nothing to pause after the end";
}

TEST_F(PauseMenuTest, TheMenuOutlivesSceneLoads) {
  world.scenes().Register("Next", [](engine::World&) {});
  menu.Open();
  menu.Close();
  world.scenes().LoadScene("Next");
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  menu.Open();
  EXPECT_TRUE(menu.isOpen());
}

// The keys' rows, with keys that last the test.
class PauseMenuKeysTest : public ::testing::Test {
 protected:
  void Tap(Key key) {
    engine::Input::Of(world).KeyChanged(key, true);
    world.Step(1.0 / 60);
    engine::Input::Of(world).KeyChanged(key, false);
    world.Step(1.0 / 60);
  }
  engine::Button& MenuButton(const char* name) { return *world.Find(name)->GetComponent<engine::Button>(); }
  std::string Caption(const char* name) {
    return world.Find(name)->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text;
  }
  std::string Message() { return world.Find("KeyMessage")->GetComponent<engine::Text>()->text; }

  test::LogCapture log;
  engine::World world;
  app::ControlKeys keys{engine::Input::Of(world), ""};
  app::PauseMenu keyMenu{world, nullptr, &keys};
};

TEST_F(PauseMenuKeysTest, ARowTakesTheNextKeyRefusesOneInUseAndResetBringsBackTheDefaults) {
  keyMenu.Open();
  EXPECT_EQ(Caption("KeyForTask"), "E");
  EXPECT_EQ(Caption("KeyForWalkForward"), "W");
  MenuButton("KeyForTask").Press();
  EXPECT_EQ(Caption("KeyForTask"), "...");
  Tap(Key::F);
  EXPECT_EQ(Message(), "F already does Pick");
  EXPECT_EQ(Caption("KeyForTask"), "E");
  EXPECT_TRUE(keyMenu.isOpen());
  MenuButton("KeyForTask").Press();
  Tap(Key::Escape);
  EXPECT_EQ(Message(), "Escape already does Pause") << "Esc while waiting is a key like any other";
  EXPECT_TRUE(keyMenu.isOpen());
  MenuButton("KeyForPause").Press();
  Tap(Key::P);
  EXPECT_EQ(keys.bindings().KeyOf(app::KeyAction::Pause), Key::P);
  MenuButton("KeyForWalkLeft").Press();
  Tap(Key::J);
  EXPECT_EQ(engine::Input::Of(world).walkKeys().left, Key::J);
  Tap(Key::Escape);
  EXPECT_TRUE(keyMenu.isOpen()) << "Esc no longer pauses";
  Tap(Key::P);
  EXPECT_FALSE(keyMenu.isOpen());
  keyMenu.Open();
  MenuButton("ResetKeysButton").Press();
  EXPECT_EQ(keys.bindings(), app::KeyBindings());
  EXPECT_EQ(Caption("KeyForPause"), "Escape");
  Tap(Key::Escape);
  EXPECT_FALSE(keyMenu.isOpen());
}

TEST_F(PauseMenuKeysTest, TheControllersStartPausesAndEndsAWaitForAKey) {
  Tap(Key::PadStart);
  ASSERT_TRUE(keyMenu.isOpen());
  MenuButton("KeyForDrop").Press();
  Tap(Key::PadStart);
  EXPECT_TRUE(keyMenu.isOpen()) << "it ends the wait first";
  EXPECT_EQ(Caption("KeyForDrop"), "Space");
  Tap(Key::PadStart);
  EXPECT_FALSE(keyMenu.isOpen());
}

class PauseMenuOverTheGameTest : public ::testing::Test, public test::DesktopTestScene {
 protected:
  // The ends of a slider's track, a little inside.
  std::pair<engine::Vector2, engine::Vector2> TrackOf(const char* slider) {
    scene.LayoutNow();
    const engine::Rect track = engine::FindRectTransform(*scene.world.Find(slider))->screenRect();
    const float y = track.center().y;
    return {{track.xMin() + 4, y}, {track.xMax() - 4, y}};
  }
  engine::Slider& SliderNamed(const char* name) { return *scene.world.Find(name)->GetComponent<engine::Slider>(); }
  std::string SwitchCaption(const char* name) {
    return scene.world.Find(name)->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text;
  }
};

TEST_F(PauseMenuOverTheGameTest, ADragAcrossASliderMovesTheSliderAndNotTheView) {
  menu.Open();
  for (const char* name : {"MusicSlider", "LookSensitivitySlider"}) {
    SCOPED_TRACE(name);
    const auto [left, right] = TrackOf(name);
    Drag(left, right);
    EXPECT_GT(SliderNamed(name).normalizedValue(), 0.95f);
    EXPECT_FLOAT_EQ(Yaw(), 0);
  }
  Drag({100, 100}, {400, 100});
  EXPECT_FLOAT_EQ(Yaw(), 0) << "the backdrop takes a drag beside the panel";
  EXPECT_FALSE(capture.wanted()) << "and a click on it captures nothing";
  menu.Close();
  Drag({100, 100}, {400, 100});
  EXPECT_GT(Yaw(), 1) << "with the menu shut the same drag turns the view";
}

TEST_F(PauseMenuOverTheGameTest, TheWalkingKeysDoNotReachTheStickUnderTheMenu) {
  engine::GameObject& base = scene.Box("Stick", {60, 60}, {240, 240});
  base.AddComponent<engine::Image>();
  auto& stick = base.AddComponent<engine::Joystick>();
  input.KeyChanged(Key::W, true);
  Frame();
  ASSERT_EQ(stick.deflection(), engine::Vector2(0, 1));
  menu.Open();
  Frame();
  EXPECT_EQ(stick.deflection(), engine::Vector2(0, 0));
  menu.Close();
  Frame();
  EXPECT_EQ(stick.deflection(), engine::Vector2(0, 1)) << "the key still held counts again";
}

TEST_F(PauseMenuOverTheGameTest, TheControlRowsShowAndStoreTheirSettings) {
  prefs.SetFloat(app::kLookSensitivityKey, 2);
  prefs.SetInt(app::kAntiAliasingKey, 0);
  menu.Open();
  EXPECT_FLOAT_EQ(SliderNamed("LookSensitivitySlider").value(), 2);
  EXPECT_EQ(SwitchCaption("InvertYSwitch"), "Off");
  EXPECT_EQ(SwitchCaption("AntiAliasingSwitch"), "Off");
  Click(CentreOf("InvertYSwitch"));
  Click(CentreOf("AntiAliasingSwitch"));
  EXPECT_EQ(prefs.GetInt(app::kInvertYKey), 1);
  EXPECT_EQ(prefs.GetInt(app::kAntiAliasingKey), 1);
  EXPECT_EQ(SwitchCaption("InvertYSwitch"), "On");
  Click(CentreOf("InvertYSwitch"));
  EXPECT_EQ(prefs.GetInt(app::kInvertYKey), 0);
  SliderNamed("LookSensitivitySlider").SetValue(0);
  EXPECT_FLOAT_EQ(prefs.GetFloat(app::kLookSensitivityKey), 0.2f) << "kept in its range";
  menu.Close();
  prefs.DeleteKey(app::kAntiAliasingKey);
  menu.Open();
  EXPECT_EQ(SwitchCaption("AntiAliasingSwitch"), "On") << "on unless stored off";
}

}  // namespace

/*
 * Drives the pause menu as a player would, with keys, button presses and mouse drags, and checks
 * the game time, settings and key bindings that result. The first two fixtures use a bare world,
 * the second adding key bindings; the other two put the menu over the desktop scene, where layout
 * and the view beneath matter. Widgets are looked up by name at each use, because what can be
 * found depends on the page that is open. Input takes effect in a world step, so key and mouse
 * helpers step after each change.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/PauseMenu.h"

#include "DesktopTestScene.h"
#include "app/ControlSettings.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/ComfortSettings.h"
#include "support/LogCapture.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Key;

// Members are built in this order and destroyed in reverse: the log must be listening before the
// menu is built, and the world must outlive the menu that refers to it.
class PauseMenuTest : public ::testing::Test {
 protected:
  // The press and the release each get a frame of their own; with both in one frame, the step
  // would start with the key already up again.
  void Tap(Key key) {
    engine::Input::Of(world).KeyChanged(key, true);
    world.Step(1.0 / 60);
    engine::Input::Of(world).KeyChanged(key, false);
    world.Step(1.0 / 60);
  }
  // Nothing is checked for null, so call this only while the page that holds the button is open.
  engine::Button& MenuButton(const char* name) {
    return *world.Find(name)->GetComponent<engine::Button>();
  }

  test::LogCapture log;  // the settings warn that this world stores no volumes
  engine::World world;
  app::PauseMenu menu{world};
};

// 0.3 is used instead of 1 so that a menu which merely set the scale back to 1 would fail. Closing
// by key and closing by the Resume button must both restore it.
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
  // Opening a menu that is already open must leave it working, so Quit is pressed after a second
  // Open.
  menu.Open();
  MenuButton("QuitButton").Press();
  world.Step(1.0 / 60);
  EXPECT_TRUE(world.hasQuit());
  menu.Open();
  EXPECT_FALSE(menu.isOpen()) << "nothing to pause after the end";
}

TEST_F(PauseMenuTest, TheMenuOutlivesSceneLoads) {
  world.scenes().Register("Next", [](engine::World&) {});
  // Opened and closed once before the load, so that anything the menu made in the first scene has
  // been through the change when it is opened again in the next.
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
  // The caption is the text on the button's child named Label, not on the button itself.
  std::string Caption(const char* name) {
    return world.Find(name)->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text;
  }
  std::string Message() { return world.Find("KeyMessage")->GetComponent<engine::Text>()->text; }

  test::LogCapture log;
  engine::World world;
  // The keys are built before the menu and destroyed after it, as the menu is handed a pointer to
  // them. The null beside that pointer means this menu gets no preferences.
  app::ControlKeys keys{engine::Input::Of(world), ""};
  app::PauseMenu keyMenu{world, nullptr, &keys};
};

// The order of the steps matters. Escape is refused while it still belongs to Pause; once Pause
// has moved to P, Escape does nothing and P closes the menu. A refused key ends the wait and
// leaves the row as it was, so Task shows E again after F is turned down. Reset must then undo
// both changes, Pause and WalkLeft.
TEST_F(PauseMenuKeysTest, ARowTakesTheNextKeyRefusesOneInUseAndResetBringsBackTheDefaults) {
  keyMenu.Open();
  EXPECT_EQ(world.Find("KeyForTask"), nullptr) << "the keys have a page of their own";
  MenuButton("KeysButton").Press();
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
  // A new walking key must reach the input's own walk keys at once, not just the stored bindings.
  EXPECT_EQ(engine::Input::Of(world).walkKeys().left, Key::J);
  Tap(Key::Escape);
  EXPECT_TRUE(keyMenu.isOpen()) << "Esc no longer pauses";
  Tap(Key::P);
  EXPECT_FALSE(keyMenu.isOpen());
  keyMenu.Open();
  MenuButton("KeysButton").Press();
  MenuButton("ResetKeysButton").Press();
  EXPECT_EQ(keys.bindings(), app::KeyBindings());
  EXPECT_EQ(Caption("KeyForPause"), "Escape");
  Tap(Key::Escape);
  EXPECT_FALSE(keyMenu.isOpen());
}

// The first Start during a wait is used up by ending it, with Drop still on Space; only the next
// one closes the menu.
TEST_F(PauseMenuKeysTest, TheControllersStartPausesAndEndsAWaitForAKey) {
  Tap(Key::PadStart);
  ASSERT_TRUE(keyMenu.isOpen());
  MenuButton("KeysButton").Press();
  MenuButton("KeyForDrop").Press();
  Tap(Key::PadStart);
  EXPECT_TRUE(keyMenu.isOpen()) << "it ends the wait first";
  EXPECT_EQ(Caption("KeyForDrop"), "Space");
  Tap(Key::PadStart);
  EXPECT_FALSE(keyMenu.isOpen());
}

// Two ways of leaving the keys page are covered: Back, after which Q must not be bound to Pick,
// and closing the whole menu, after which it must open on the settings again.
TEST_F(PauseMenuKeysTest, BackLeavesTheKeysWithAWaitGivenUpAndTheMenuOpensOnItsSettings) {
  keyMenu.Open();
  MenuButton("KeysButton").Press();
  MenuButton("KeyForPick").Press();
  MenuButton("KeysBackButton").Press();
  EXPECT_NE(world.Find("MusicSlider"), nullptr);
  Tap(Key::Q);
  EXPECT_EQ(keys.bindings().KeyOf(app::KeyAction::Pick), Key::F) << "no longer waiting";
  MenuButton("KeysButton").Press();
  keyMenu.Close();
  keyMenu.Open();
  EXPECT_NE(world.Find("MusicSlider"), nullptr);
  EXPECT_EQ(world.Find("KeysBackButton"), nullptr);
}

class PauseMenuOverTheGameTest : public ::testing::Test, public test::DesktopTestScene {
 protected:
  // The ends of a slider's track, a little inside.
  std::pair<engine::Vector2, engine::Vector2> TrackOf(const char* slider) {
    // The layout is brought up to date first, as the rectangle read next depends on it. A track
    // from x 100 to 300 gives the points 104 and 296.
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
  // This drag starts beside the panel. It is repeated with the menu shut, where it must turn the
  // body, which shows that the zeros before came from the menu and not from a look area that never
  // worked.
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
  // The stick must be seen moving first, or the zero under the menu would prove nothing. W is
  // never released in this test: the menu holds back its effect, not the key's state.
  ASSERT_EQ(stick.deflection(), engine::Vector2(0, 1));
  menu.Open();
  Frame();
  EXPECT_EQ(stick.deflection(), engine::Vector2(0, 0));
  menu.Close();
  Frame();
  EXPECT_EQ(stick.deflection(), engine::Vector2(0, 1)) << "the key still held counts again";
}

TEST_F(PauseMenuOverTheGameTest, TheControlRowsShowAndStoreTheirSettings) {
  // Stored before the menu opens, so the rows must show these values and not their defaults.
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
  // 0 lies below the lowest sensitivity, so 0.2 is stored in its place.
  SliderNamed("LookSensitivitySlider").SetValue(0);
  EXPECT_FLOAT_EQ(prefs.GetFloat(app::kLookSensitivityKey), 0.2f) << "kept in its range";
  menu.Close();
  prefs.DeleteKey(app::kAntiAliasingKey);
  menu.Open();
  EXPECT_EQ(SwitchCaption("AntiAliasingSwitch"), "On") << "on unless stored off";
}

// The menu at each text size, in windows from the smallest a desktop gives it to a wide one.
class PauseMenuTextSizeTest : public PauseMenuOverTheGameTest {
 protected:
  // The constructor's body runs once the members exist, so preferences is ready to install. The
  // destructor's body runs before they go, so the services are reset while it is still alive.
  PauseMenuTextSizeTest() { game::Services::Install(preferences); }
  ~PauseMenuTextSizeTest() override { game::Services::ResetForTests(); }

  // What of the open page lies outside the panel, or the panel outside the window.
  std::string OutOfPlace() {
    // Gives the names of the misplaced objects, each after a space, so a failed check shows which
    // they are; an empty string means that everything fits.
    scene.LayoutNow();
    const engine::GameObject& panel = *scene.world.Find("PauseMenu/Panel");
    const engine::Rect bounds = engine::FindRectTransform(panel)->screenRect();
    const engine::Rect screen{0, 0, float(scene.ui().screen().width), float(scene.ui().screen().height)};
    std::string out = Inside(bounds, screen) ? "" : " Panel";
    OutOf(panel.transform(), bounds, out);
    return out;
  }
  // Goes down the whole tree and measures each object against the panel, not against its own
  // parent. A hidden object is skipped together with all that is under it.
  static void OutOf(const engine::Transform& parent, const engine::Rect& bounds, std::string& out) {
    for (const engine::Transform* child : parent.children()) {
      if (!child->gameObject().activeInHierarchy()) continue;
      if (!Inside(engine::FindRectTransform(child->gameObject())->screenRect(), bounds)) {
        out += " " + child->gameObject().name();
      }
      OutOf(*child, bounds, out);
    }
  }
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    // Half a pixel is allowed for rounding: against an edge at 100, an inner edge at 99.6 passes
    // and one at 99.4 does not.
    const float slack = 0.5f;
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
  }

  // The text size is stored through gamePrefs, apart from the inherited prefs that the menu is
  // given. This store hides the inherited one of the same name. The tests open keyMenu, which has
  // the key bindings its keys page needs, and leave the inherited menu shut.
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs gamePrefs{store};
  game::PlayerPreferenceManager& preferences = scene.world.AddService(
      std::make_unique<game::PlayerPreferenceManager>(gamePrefs, scene.world.wallClock()));
  app::ControlKeys controlKeys{input, ""};
  app::PauseMenu keyMenu{scene.world, &prefs, &controlKeys};
};

TEST_F(PauseMenuTextSizeTest, EveryPageFitsTheWindowAndGrowsWithTheTextSize) {
  const std::pair<int, int> windows[] = {{800, 600}, {1280, 720}, {2560, 1080}};
  for (const auto& [width, height] : windows) {
    scene.ui().SetScreenSize(width, height);
    float smallestPanel = 0;
    for (int step = 0; step < int(game::kTextScales.size()); ++step) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " at step " + std::to_string(step));
      // The size is stored while the menu is shut, so each round opens it afresh at the new step.
      game::StoreTextSizeStep(gamePrefs, step);
      keyMenu.Open();
      Frame();
      EXPECT_EQ(OutOfPlace(), "") << "settings page";
      const float panel = engine::FindRectTransform(*scene.world.Find("PauseMenu/Panel"))->screenRect().height;
      // The first step is the measure for the others in the same window: a panel 400 high must be
      // 500 high at a scale of 1.25, give or take a pixel.
      if (step == 0) smallestPanel = panel;
      EXPECT_NEAR(panel, smallestPanel * game::kTextScales[std::size_t(step)], 1);
      scene.world.Find("KeysButton")->GetComponent<engine::Button>()->Press();
      EXPECT_EQ(OutOfPlace(), "") << "keys page";
      keyMenu.Close();
    }
  }
}

TEST_F(PauseMenuTextSizeTest, TheTextSizeSwitchRegrowsTheOpenMenuAtOnce) {
  keyMenu.Open();
  Frame();
  // Finds the panel anew on each call, so the second reading is right even if the switch replaced
  // the panel.
  const auto height = [this] {
    scene.LayoutNow();
    return engine::FindRectTransform(*scene.world.Find("PauseMenu/Panel"))->screenRect().height;
  };
  const float before = height();
  scene.world.Find("TextSizeSwitch")->GetComponent<engine::Button>()->Press();
  Frame();
  EXPECT_NEAR(height(), before * 1.25f, 0.5f);
  EXPECT_EQ(SwitchCaption("TextSizeSwitch"), "125%");
}

TEST_F(PauseMenuTextSizeTest, TheSubtitlesSwitchIsColouredAsTheOthersAre) {
  // Colours are compared with a neighbour in the same state instead of fixed values, so a new
  // palette does not break the test. With nothing stored, anti-aliasing is on and the inverted
  // look is off, which gives one neighbour for each state.
  const auto colour = [this](const char* name) { return scene.world.Find(name)->GetComponent<engine::Image>()->color; };
  keyMenu.Open();
  Frame();
  ASSERT_EQ(SwitchCaption("SubtitlesSwitch"), "On");
  EXPECT_EQ(colour("SubtitlesSwitch"), colour("AntiAliasingSwitch")) << "both on";
  scene.world.Find("SubtitlesSwitch")->GetComponent<engine::Button>()->Press();
  Frame();
  EXPECT_EQ(SwitchCaption("SubtitlesSwitch"), "Off");
  EXPECT_EQ(colour("SubtitlesSwitch"), colour("InvertYSwitch")) << "both off";
}

}  // namespace

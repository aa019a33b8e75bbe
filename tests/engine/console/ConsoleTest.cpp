/*
 * Runs console scripts against a real World and an in-memory preference store, and compares the
 * printed lines and the exit code. A script goes line by line through ScriptRunner to the Console,
 * whose commands act on the world or the preferences and print through a callback into the output
 * list. Commands that need time to pass make the runner call back to step the world by a sixtieth
 * of a second. A script that ends or quits returns 0; a command that cannot run prints one error
 * and ends it with 2.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/console/Console.h"
#include "engine/console/EngineCommands.h"
#include "engine/console/PrefCommands.h"
#include "engine/console/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {

// A component with one field of each kind that inspect has to print: whole number, float, text and
// reference. The quotes in the label check that text is escaped.
struct Pan : Behaviour {
  int pizzaState = 2;
  float cookTime = 0.5f;
  std::string label = "say \"hi\"";
  Ref<GameObject> target;
  // The order of these calls is the order in which inspect prints the fields.
  void Describe(FieldVisitor& inspector) override {
    inspector.Field("pizzaState", pizzaState);
    inspector.Field("cookTime", cookTime);
    inspector.Field("label", label);
    inspector.Field("target", target);
  }
};

class ConsoleTest : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, so the store exists before the
  // preferences that use it, and the output list before the console that writes to it.
  ConsoleTest() : prefs(store), console([this](std::string_view line) { output.emplace_back(line); }) {
    RegisterEngineCommands(console, world);
    RegisterPrefCommands(console, prefs);
  }

  // Runs a script the way the headless runner does; returns its exit code.
  int Run(const std::string& script) {
    // World, preferences and output live in the fixture, so a second Run in the same test
    // continues where the first one stopped.
    std::istringstream input(script);
    ScriptRunner runner(
        console, [this] { world.Step(1.0 / 60); }, 1.0 / 60, [this] { return world.hasQuit(); });
    return runner.Run(input);
  }

  World world;
  MemoryPrefsStore store;
  PlayerPrefs prefs;
  std::vector<std::string> output;
  Console console;
};

TEST_F(ConsoleTest, PrefCommandsPrintTypedValues) {
  EXPECT_EQ(Run("pref set COINS int 5\n"
                "pref set VOLUME float 0.5\n"
                "pref set NAME string \"Night shift\"\n"
                "pref get COINS\npref get VOLUME\npref get NAME\npref get NOPE\n"
                "pref delete COINS\npref get COINS\n"),
            0);
  EXPECT_EQ(output, (std::vector<std::string>{"COINS = int 5", "VOLUME = float 0.5",
                                              "NAME = string \"Night shift\"", "NOPE absent",
                                              "COINS absent"}));
}

TEST_F(ConsoleTest, SaveReachesTheStoreAndResetEmptiesIt) {
  Run("pref set A int 1\n");
  // Setting a preference changes only PlayerPrefs; the store sees it after a save. Reset, by
  // contrast, empties the store without one.
  EXPECT_TRUE(store.entries().empty()) << "unsaved";
  Run("pref save\n");
  EXPECT_EQ(store.entries().size(), 1u);
  Run("pref reset\n");
  EXPECT_TRUE(store.entries().empty());
}

TEST_F(ConsoleTest, CommandsThatCannotRunEndTheScriptWithCodeTwo) {
  // Time limits are counted in frames: 200000 s at 60 frames a second is 12,000,000, over the
  // limit of 10,000,000. For 1e308 the product overflows a double, so its message names no frame
  // count. An unknown name longer than 40 bytes is cut there and its full length is added.
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"dance\n", "error: unknown command 'dance'"},
      {"wait\n", "error: usage: wait SECONDS"},
      {"wait soon\n", "error: wait needs a number of seconds, not 'soon'"},
      {"frames -1\n", "error: frames needs a whole number, not '-1'"},
      {"pref set A int 99999999999\n", "error: '99999999999' is not a 32-bit whole number"},
      {"pref set A double 1\n", "error: unknown preference type 'double' (int, float or string)"},
      {"inspect Shop/Oven\n", "error: no object 'Shop/Oven'"},
      {"scene Nowhere\n", "error: no scene named 'Nowhere'"},
      {"timescale -1\n", "error: timescale needs a number of at least 0, not '-1'"},
      {"frames 1000000000000\n", "error: frames '1000000000000' is too many: at most 10000000 at a time"},
      {"frames 10000001\n", "error: frames '10000001' is too many: at most 10000000 at a time"},
      {"frames 1.5\n", "error: frames needs a whole number, not '1.5'"},
      {"wait 1e308\n", "error: wait '1e308' is too long: at most 10000000 frames at a time"},
      {"wait -1e308\n", "error: wait needs a number of seconds, not '-1e308'"},
      {"wait 200000\n", "error: waiting 200000 s takes 12000000 frames of 0.0166667 s: at most 10000000 at a time"},
      // Garbage is shown cut short and escaped, never echoed raw.
      {"\x1b[2J\x01\xff\n", "error: unknown command '\\x1b[2J\\x01\\xff'"},
      {"0123456789012345678901234567890123456789ABCDEFGHIJ\n",
       "error: unknown command '0123456789012345678901234567890123456789... (50 bytes)'"},
  };
  for (const auto& c : cases) {
    output.clear();
    // The appended echo would add a second line if the script went on after the error, so the
    // output size of one below proves that it stopped.
    EXPECT_EQ(Run(std::string(c.script) + "echo never\n"), 2) << c.script;
    ASSERT_EQ(output.size(), 1u) << c.script;
    EXPECT_EQ(output[0], c.error);
  }
}

TEST_F(ConsoleTest, CommentsBlankLinesAndQuit) {
  // The comment after echo is removed together with the space before it, and quit ends the script
  // with code 0 before the last line.
  EXPECT_EQ(Run("# a comment\n\n   \necho one # trailing\nquit\necho two\n"), 0);
  EXPECT_EQ(output, (std::vector<std::string>{"one"}));
}

TEST_F(ConsoleTest, NumbersPrintInTheirShortestForm) {
  // 0.3 has no exact binary form; printing the stored value in full would show a tail of extra
  // digits.
  Run("timescale 0.3\n");
  EXPECT_EQ(output, (std::vector<std::string>{"timescale = 0.3"}));
}

TEST_F(ConsoleTest, WaitAndFramesLetGameTimePass) {
  Run("wait 0.5\n");
  EXPECT_EQ(world.time().frameCount(), 30);
  Run("frames 3\ntimescale 0\nwait 1\n");
  // 30 frames, then 3, then 60 more for the second wait. Waiting counts frames of real length, so
  // it ends even at a time scale of 0. Game time stops at 33/60 = 0.55 s while unscaled time
  // reaches 93/60 = 1.55 s.
  EXPECT_EQ(world.time().frameCount(), 93);
  EXPECT_NEAR(world.time().time(), 0.55f, 1e-4f);
  EXPECT_NEAR(world.time().unscaledTime(), 1.55f, 1e-4f);
}

TEST_F(ConsoleTest, InspectPrintsEveryFieldUnderItsName) {
  GameObject& shop = world.CreateGameObject("Shop");
  GameObject& pan = world.CreateGameObject("Pan", &shop.transform());
  pan.transform().SetLocalPosition({1, 0.5f, -2});
  pan.AddComponent<Pan>().target = shop;
  // Switching the object off must not hide it from inspect or objects, and leaves the component's
  // own enabled flag true.
  pan.SetActive(false);
  EXPECT_EQ(Run("inspect Shop/Pan\nobjects Pan\n"), 0);
  const std::vector<std::string> expected = {
      "GameObject.name = \"Pan\"",
      "GameObject.tag = \"Untagged\"",
      "GameObject.layer = 0",
      "GameObject.activeSelf = false",
      "GameObject.activeInHierarchy = false",
      "Transform.position = (1, 0.5, -2)",
      "Transform.localPosition = (1, 0.5, -2)",
      "Transform.localEulerAngles = (0, 0, 0)",
      "Transform.localScale = (1, 1, 1)",
      "Pan.enabled = true",
      "Pan.pizzaState = 2",
      "Pan.cookTime = 0.5",
      "Pan.label = \"say \\\"hi\\\"\"",
      "Pan.target = Shop",
      "Shop/Pan inactive",
  };
  EXPECT_EQ(output, expected);
}

TEST_F(ConsoleTest, SceneCommandLoadsBeforeTheNextLine) {
  // Registering only stores the builder under its name; the oven appears when the scene command
  // loads it. The bare scene command prints the current scene and the known ones, whereas loading
  // prints nothing.
  world.scenes().Register("Game", [](World& w) { w.CreateGameObject("Oven"); });
  EXPECT_EQ(Run("scene\nscene Game\nscene\nobjects Oven\n"), 0);
  EXPECT_EQ(output, (std::vector<std::string>{"scene = Untitled", "scenes = Game", "scene = Game", "scenes = Game",
                                              "Oven active"}));
}

TEST_F(ConsoleTest, RayReportsWhatTheCameraOnScreenLooksAt) {
  // A missing camera is an error, but a ray that hits nothing, as at the end of this test, is a
  // normal answer with code 0.
  EXPECT_EQ(Run("ray\n"), 2);
  EXPECT_EQ(output.back(), "error: no camera is on");
  output.clear();
  GameObject& eye = world.CreateGameObject("Eye");
  eye.AddComponent<Camera>();
  GameObject& oven = world.CreateGameObject("Oven");
  oven.transform().SetPosition({0, 0, 3});
  oven.AddComponent<BoxCollider>();
  EXPECT_EQ(Run("ray\n"), 0);
  oven.SetActive(false);
  EXPECT_EQ(Run("ray\n"), 0);
  // The box is centred at z = 3 and is hit on its near face at 2.50. The distance of 2.20 puts the
  // start of the ray at z = 0.30, not at zero.
  EXPECT_EQ(output, (std::vector<std::string>{
                        "ray from Eye hits Oven at (0.00, 0.00, 2.50) distance 2.20",
                        "ray from Eye hits nothing"}));
}

}  // namespace
}  // namespace engine

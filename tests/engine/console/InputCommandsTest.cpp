/*
 * Drives the input commands (tap, drag, touch, stick, click and key) through scripts and checks
 * what game code sees of them. A Rig joins a canvas scene, a console and a script runner at 60
 * frames a second, while small recording components note the touches or stick deflection that
 * their Update reads in each frame. Commands differ in how they treat time, and the tests fix
 * this: tap and drag let frames pass until the finger has lifted, touch, key and stick leave
 * stepping to the script, and click acts without any frame.
 */
#include "engine/console/InputCommands.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/console/EngineCommands.h"
#include "engine/console/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

// The switch has no default, so a compiler can warn about a phase that is not handled; the final
// return serves values outside the enumeration.
const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

// Writes down every touch the frame's updates see, as "frame finger Phase x,y".
class TouchRecorder : public Behaviour {
 public:
  std::vector<std::string> seen;
  void Update() override {
    for (const Touch& touch : Input::Of(world()).touches()) {
      // One decimal place keeps the expected text readable and hides tiny float errors in
      // interpolated positions.
      seen.push_back(fmt::format("{} {} {} {:.1f},{:.1f}", world().time().frameCount(),
                                 touch.fingerId, PhaseName(touch.phase), touch.position.x,
                                 touch.position.y));
    }
  }
};

// Notes the deflection each frame's updates read.
class StickReader : public Behaviour {
 public:
  // Has to be set before the first frame, because Update follows it without a check.
  Ref<Joystick> stick;
  std::vector<Vector2> seen;
  void Update() override { seen.push_back(stick->deflection()); }
};

// A screen-sized canvas, the engine's and the input's commands, and scripts run at 60
// frames a second.
struct Rig {
  // The callback appends to output, which is declared before the console and therefore already
  // exists when the console is built.
  Rig() : console([this](std::string_view line) { output.emplace_back(line); }) {
    RegisterEngineCommands(console, world());
    RegisterInputCommands(console, world());
  }
  World& world() { return scene.world; }
  // Hands the runner a way to step the world, the frame length that turns seconds into frames, and
  // a check for quitting. The same Rig can run several scripts in a row, and frame counts and held
  // input carry over.
  int Run(const std::string& script) {
    std::istringstream input(script);
    ScriptRunner runner(
        console, [this] { world().Step(1.0 / 60); }, 1.0 / 60,
        [this] { return world().hasQuit(); });
    return runner.Run(input);
  }
  // The Image gives the pointer something to land on; a bare rectangle takes none. The listener
  // keeps a reference to the counter, so the counter must outlive any later click.
  Button& MakeButton(const std::string& name, Vector2 lowerLeft, Vector2 size, int& clicks,
                     Transform* parent = nullptr) {
    GameObject& object = scene.Box(name, lowerLeft, size, parent);
    object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  template <class T>
  T& Add(const std::string& name) {
    return world().CreateGameObject(name).AddComponent<T>();
  }

  test::UiTestScene scene;
  std::vector<std::string> output;
  Console console;
};

TEST(InputCommandsTest, TapIsSeenAsBeganThenEndedAndClicksWhatItHits) {
  Rig rig;
  int clicks = 0;
  rig.MakeButton("Play", {0, 0}, {100, 100}, clicks);
  TouchRecorder& recorder = rig.Add<TouchRecorder>("Recorder");
  EXPECT_EQ(rig.Run("tap 50 40\n"), 0);
  // The finger goes down in the first frame and lifts in the second, and the script moves on only
  // then.
  EXPECT_EQ(rig.world().time().frameCount(), 2);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1 0 Began 50.0,40.0", "2 0 Ended 50.0,40.0"}));
  EXPECT_EQ(clicks, 1);
}

TEST(InputCommandsTest, DragMovesEveryFrameAndHasLiftedWhenItsTimeIsUp) {
  Rig rig;
  TouchRecorder& recorder = rig.Add<TouchRecorder>("Recorder");
  EXPECT_EQ(rig.Run("drag 100 100 200 50 0.1\n"), 0);
  EXPECT_EQ(rig.world().time().frameCount(), 6);
  // 0.1 s is 6 frames: one to touch down, four to move and one to lift. The way is split over the
  // four moves, so x grows by 25 and y falls by 12.5 a frame, and the finger reaches its goal
  // before it lifts.
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{
                               "1 0 Began 100.0,100.0",
                               "2 0 Moved 125.0,87.5",
                               "3 0 Moved 150.0,75.0",
                               "4 0 Moved 175.0,62.5",
                               "5 0 Moved 200.0,50.0",
                               "6 0 Ended 200.0,50.0",
                           }));
}

TEST(InputCommandsTest, TapsAndDragsTakeAFingerThatIsFree) {
  Rig rig;
  TouchRecorder& recorder = rig.Add<TouchRecorder>("Recorder");
  // Touch passes no frame, so finger 0 is still waiting for its first frame when the tap starts.
  // Both begin together in frame 1, the tap with finger 1 because 0 is taken.
  EXPECT_EQ(rig.Run("touch down 0 5 5\ntap 10 10\n"), 0);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1 0 Began 5.0,5.0", "1 1 Began 10.0,10.0",
                                                     "2 0 Stationary 5.0,5.0",
                                                     "2 1 Ended 10.0,10.0"}));
}

TEST(InputCommandsTest, TouchReportsWhatOneFingerDoesForTheNextFrame) {
  Rig rig;
  TouchRecorder& recorder = rig.Add<TouchRecorder>("Recorder");
  // Changes to different fingers gather until a frame is run, and that frame reports them
  // together.
  EXPECT_EQ(rig.Run("touch down 2 10 10\ntouch down 3 20 20\nframes 1\n"
                    "touch move 2 15 10\ntouch up 3 20 20\nframes 1\n"),
            0);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1 2 Began 10.0,10.0", "1 3 Began 20.0,20.0",
                                                     "2 2 Moved 15.0,10.0", "2 3 Ended 20.0,20.0"}));
}

TEST(InputCommandsTest, StickHoldsTheJoystickForItsTimeOrUntilLetGo) {
  Rig rig;
  GameObject& base = rig.scene.Box("Stick", {100, 100}, {200, 200});
  base.AddComponent<Image>();
  Joystick& stick = base.AddComponent<Joystick>();
  StickReader& reader = rig.Add<StickReader>("Reader");
  reader.stick = stick;
  // 0.05 s is 3 frames. The stick command returns at once and its time runs out during the frames
  // that follow; had it waited itself, the reader would have noted 7 frames instead of 4.
  EXPECT_EQ(rig.Run("stick -0.5 1 0.05\nframes 4\n"), 0);
  // The point (-0.5, 1) is about 1.12 from the centre, outside the unit circle, so the joystick is
  // expected to report its direction at length 1, about (-0.45, 0.89).
  const Vector2 held = glm::normalize(Vector2(-0.5f, 1));
  EXPECT_EQ(reader.seen, (std::vector<Vector2>{held, held, held, {0, 0}}));
  EXPECT_EQ(rig.Run("stick 0 1\nwait 1\n"), 0);
  // Without a duration the stick stays held through the 60 frames of the wait, until a deflection
  // of 0 0 lets it go.
  EXPECT_EQ(stick.Vertical(), 1) << "held without a time";
  EXPECT_EQ(rig.Run("stick 0 0\n"), 0);
  EXPECT_FALSE(stick.isHeld());
}

TEST(InputCommandsTest, ClickPressesAndReleasesTheElementAtOnce) {
  Rig rig;
  int clicks = 0;
  GameObject& menu = rig.scene.Box("Menu", {0, 0}, {400, 400});
  Button& play = rig.MakeButton("Play", {100, 100}, {200, 80}, clicks, &menu.transform());
  GameObject& label = rig.scene.Place("Label", {.size = {50, 20}}, &play.transform());
  label.AddComponent<Image>().raycastTarget = false;  // a finger lands on the button below
  // The second click aims at the label, but as the label takes no pointers the press reaches the
  // button that holds it. Being inside the target counts as hitting it, so both clicks arrive.
  EXPECT_EQ(rig.Run("click Canvas/Menu/Play\nclick Canvas/Menu/Play/Label\n"), 0);
  EXPECT_EQ(clicks, 2);
  // Press and release happen within the command, so clicks are counted although no frame has run.
  EXPECT_EQ(rig.world().time().frameCount(), 0);
  EXPECT_TRUE(rig.output.empty());
}

TEST(InputCommandsTest, KeyPressesAndReleasesAKeyForTheNextFrame) {
  Rig rig;
  Input& input = Input::Of(rig.world());
  EXPECT_EQ(rig.Run("key W down\nframes 1\n"), 0);
  // The down and up states can be read after the frame in which they occurred. The lower-case w in
  // the second script shows that key names ignore case.
  EXPECT_TRUE(input.GetKeyDown(Key::W));
  EXPECT_EQ(rig.Run("key w up\nframes 1\n"), 0);
  EXPECT_TRUE(input.GetKeyUp(Key::W));
}

// What each error case finds: a plain object, a hidden element, one outside any canvas,
// one covered by another, and one where nothing takes pointers.
void BuildErrorScene(Rig& rig) {
  rig.world().CreateGameObject("Plain");
  rig.scene.Box("Hidden", {0, 0}, {50, 50}).SetActive(false);
  // It has a rectangle but no canvas above it, so click reports it as not shown, the same as a
  // hidden element.
  RectTransformOf(rig.world().CreateGameObject("Loose"));
  rig.scene.Box("Under", {100, 0}, {100, 100}).AddComponent<Image>();
  // Same rectangle as Under but created later, so it lies on top and takes the pointer first.
  rig.scene.Box("Cover", {100, 0}, {100, 100}).AddComponent<Image>();
  rig.scene.Box("Empty", {600, 600}, {10, 10});
}

TEST(InputCommandsTest, CommandsThatCannotRunSayWhy) {
  // Usage comes first: a wrong number of arguments is reported before any value is looked at.
  // Numbers must be finite, so nan and inf are refused like plain words. Finger errors depend on
  // the earlier lines of the same script, such as a second touch up for finger 5.
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"tap 1\n", "error: usage: tap X Y"},
      {"tap 1 y\n", "error: tap needs screen points in pixels, not 'y'"},
      {"drag 0 0 1 1\n", "error: usage: drag X1 Y1 X2 Y2 SECONDS"},
      {"drag 0 0 nan 1 1\n", "error: drag needs screen points in pixels, not 'nan'"},
      {"drag 0 0 1 1 0\n", "error: drag needs a positive number of seconds, not '0'"},
      {"touch down 1 1\n", "error: usage: touch down|move|up ID X Y"},
      {"touch press 0 1 1\n", "error: touch needs down, move or up, not 'press'"},
      {"touch down -1 1 1\n", "error: touch needs a finger id of 0 or more, not '-1'"},
      {"touch down 1 1 inf\n", "error: touch needs screen points in pixels, not 'inf'"},
      {"touch move 5 1 1\n", "error: finger 5 is not down"},
      {"touch down 5 1 1\nframes 1\ntouch up 5 1 1\ntouch up 5 1 1\n", "error: finger 5 is not down"},
      {"touch down 5 1 1\ntouch down 5 2 2\n", "error: finger 5 is already down"},
      // A drag of less than a frame lifts only after the script has moved on.
      {"drag 0 0 10 10 0.01\ntouch up 0 10 10\n", "error: finger 0 is being dragged"},
      {"stick 0\n", "error: usage: stick H V [SECONDS]"},
      {"stick 1.5 0\n", "error: stick needs deflections from -1 to 1, not '1.5'"},
      {"stick 0 -2\n", "error: stick needs deflections from -1 to 1, not '-2'"},
      {"stick 0 up\n", "error: stick needs deflections from -1 to 1, not 'up'"},
      {"stick 0 1 -1\n", "error: stick needs a positive number of seconds, not '-1'"},
      {"stick 0 1\n", "error: no joystick in the scene"},
      {"click\n", "error: usage: click PATH"},
      {"click Canvas/Nowhere\n", "error: no object 'Canvas/Nowhere'"},
      {"click Plain\n", "error: 'Plain' has no rectangle"},
      {"click Canvas/Hidden\n", "error: 'Canvas/Hidden' is not shown"},
      {"click Loose\n", "error: 'Loose' is not shown"},
      {"click Canvas/Under\n", "error: 'Canvas/Under' is covered by 'Canvas/Cover'"},
      {"click Canvas/Empty\n", "error: nothing at the centre of 'Canvas/Empty' takes pointers"},
      {"key W\n", "error: usage: key NAME down|up"},
      {"key Insert down\n", "error: unknown key 'Insert'"},
      {"key W sideways\n", "error: key needs down or up, not 'sideways'"},
  };
  for (const auto& c : cases) {
    // Names the script in any failure below, as the checks themselves show only codes and
    // messages.
    SCOPED_TRACE(c.script);
    // A new Rig for each case, so that a finger left down by one script cannot change the error of
    // the next.
    Rig rig;
    BuildErrorScene(rig);
    EXPECT_EQ(rig.Run(std::string(c.script) + "echo never\n"), 2);
    // Comparing the whole list also proves that the appended echo never ran and that nothing was
    // printed before the error.
    EXPECT_EQ(rig.output, std::vector<std::string>{c.error});
  }
}

}  // namespace
}  // namespace engine

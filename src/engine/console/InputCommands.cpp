/*
 * Lets console lines stand in for the player: touches, drags, the on-screen joystick, a gamepad,
 * keys and clicks on interface elements. Each command checks its words before it sends any input,
 * so a refused line presses nothing. The input then takes one of several routes: tap, touch, pad
 * and key report to Input, drag is handed to ScriptedTouches, stick sets the Joystick directly,
 * and click goes straight to the event system. Only tap and drag ask the caller to let time pass;
 * the others return at once.
 */
#include "engine/console/InputCommands.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedTouches.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

using Outcome = CommandOutcome;

// The numbers in `count` words from `first` on; `bad` names the first word that is none.
struct Numbers {
  // Holds just the numbers read before the bad word, so check ok() before indexing.
  std::vector<float> values;
  std::string bad;
  bool ok() const { return bad.empty(); }
};

// The words are indexed without a bounds check, so callers compare args.count() with their usage
// first.
Numbers ReadNumbers(const CommandArgs& args, int first, int count) {
  Numbers numbers;
  for (int i = first; i < first + count; ++i) {
    const auto value = CommandArgs::ParseFloat(args[i]);
    if (!value) {
      numbers.bad = args[i];
      return numbers;
    }
    numbers.values.push_back(*value);
  }
  return numbers;
}

Outcome NotAPoint(const std::string& command, const std::string& word) {
  return Outcome::Fail(command + " needs screen points in pixels, not " + Quote(word));
}

Outcome TapCommand(World& world, const CommandArgs& args) {
  if (args.count() != 2) return Outcome::Fail("usage: tap X Y");
  const Numbers point = ReadNumbers(args, 0, 2);
  if (!point.ok()) return NotAPoint("tap", point.bad);
  Input& input = Input::Of(world);
  const int finger = input.FreeFingerId();
  const Vector2 at(point.values[0], point.values[1]);
  // Down and up are both reported before any frame runs, and the two frames asked for below let
  // the game respond before the next command.
  input.FingerDown(finger, at);
  input.FingerUp(finger, at);
  return Outcome::AdvanceFrames(2);
}

Outcome DragCommand(World& world, const CommandArgs& args) {
  if (args.count() != 5) return Outcome::Fail("usage: drag X1 Y1 X2 Y2 SECONDS");
  const Numbers points = ReadNumbers(args, 0, 4);
  if (!points.ok()) return NotAPoint("drag", points.bad);
  const auto seconds = CommandArgs::ParseFloat(args[4]);
  // Zero is refused along with negatives, since the drag needs a span of time to move through.
  if (!seconds || *seconds <= 0) {
    return Outcome::Fail("drag needs a positive number of seconds, not " + Quote(args[4]));
  }
  const Vector2 from(points.values[0], points.values[1]);
  const Vector2 to(points.values[2], points.values[3]);
  // This only starts the drag. The outcome asks for the same number of seconds to pass, so the
  // finger travels while the caller advances the game.
  ScriptedTouches::Of(world).Drag(Input::Of(world).FreeFingerId(), from, to, *seconds);
  return Outcome::Advance(*seconds);
}

Outcome TouchCommand(World& world, const CommandArgs& args) {
  if (args.count() != 4) return Outcome::Fail("usage: touch down|move|up ID X Y");
  const std::string& action = args[0];
  if (action != "down" && action != "move" && action != "up") {
    return Outcome::Fail("touch needs down, move or up, not " + Quote(action));
  }
  const auto finger = CommandArgs::ParseInt(args[1]);
  if (!finger || *finger < 0) {
    return Outcome::Fail("touch needs a finger id of 0 or more, not " + Quote(args[1]));
  }
  const Numbers point = ReadNumbers(args, 2, 2);
  if (!point.ok()) return NotAPoint("touch", point.bad);

  Input& input = Input::Of(world);
  const std::string name = "finger " + args[1];
  // A finger that a drag is moving must not get a second source of positions.
  if (ScriptedTouches::Of(world).IsPlaying(*finger)) {
    return Outcome::Fail(name + " is being dragged");
  }
  // A finger must go down once, then move any number of times, then go up. The two checks keep
  // that order: a second "down" fails, and so does "move" or "up" for a finger that is not down.
  const bool down = input.IsFingerReportedDown(*finger);
  if (action == "down" && down) return Outcome::Fail(name + " is already down");
  if (action != "down" && !down) return Outcome::Fail(name + " is not down");

  const Vector2 at(point.values[0], point.values[1]);
  if (action == "down") input.FingerDown(*finger, at);
  else if (action == "move") input.FingerMove(*finger, at);
  else input.FingerUp(*finger, at);
  return Outcome::Done();
}

Outcome StickCommand(World& world, const CommandArgs& args) {
  if (args.count() != 2 && args.count() != 3) return Outcome::Fail("usage: stick H V [SECONDS]");
  const Numbers deflection = ReadNumbers(args, 0, 2);
  std::string bad = deflection.bad;
  // Starts from the word that failed to parse, if there was one; the loop is then skipped, which
  // matters because values would be too short to index. For "stick 0.5 2" both words parse, 0.5
  // passes, and 2 is over 1 and becomes the bad word.
  for (int i = 0; i < 2 && bad.empty(); ++i) {
    if (std::abs(deflection.values[std::size_t(i)]) > 1) bad = args[i];
  }
  if (!bad.empty()) return Outcome::Fail("stick needs deflections from -1 to 1, not " + Quote(bad));
  // Without a third word the stick is held with no time limit.
  float seconds = Mathf::Infinity;
  if (args.count() == 3) {
    const auto given = CommandArgs::ParseFloat(args[2]);
    if (!given || *given <= 0) {
      return Outcome::Fail("stick needs a positive number of seconds, not " + Quote(args[2]));
    }
    seconds = *given;
  }
  Joystick* joystick = world.FindObjectOfType<Joystick>();
  if (!joystick) return Outcome::Fail("no joystick in the scene");
  const Vector2 held(deflection.values[0], deflection.values[1]);
  // "stick 0 0" lets go of the stick, whereas "stick 0 0 2" holds it at the centre for two
  // seconds.
  if (held == Vector2(0, 0) && args.count() == 2) {
    joystick->Release();
  } else {
    joystick->Hold(held, seconds);
  }
  return Outcome::Done();
}

// The game controller as a player works it: a stick pushed (and left where it is until told
// again), or the controller unplugged.
Outcome PadCommand(World& world, const CommandArgs& args) {
  Input& input = Input::Of(world);
  // Tested before the general form, whose word count would reject it.
  if (args.count() == 1 && args[0] == "unplug") {
    input.PadUnplugged();
    return Outcome::Done();
  }
  if (args.count() != 3 || (args[0] != "left" && args[0] != "right")) {
    return Outcome::Fail("usage: pad left|right X Y, or pad unplug");
  }
  const Numbers position = ReadNumbers(args, 1, 2);
  if (!position.ok()) return Outcome::Fail("pad needs two numbers, not " + Quote(position.bad));
  // Reports the gamepad as the device in use before its stick moves.
  input.DeviceUsed(InputDevice::Gamepad);
  input.StickMoved(args[0] == "left" ? Stick::Left : Stick::Right, {position.values[0], position.values[1]});
  return Outcome::Done();
}

// Climbs from the object through its parents until it meets root or runs out. An object counts as
// part of its own subtree.
bool IsInSubtree(const GameObject& object, const GameObject& root) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    if (&at->gameObject() == &root) return true;
  }
  return false;
}

// A finger at the element's centre must land on it, on a part of it, or (where it takes no
// pointers itself) on a parent of it.
std::string WhyUnreachable(UiSystem& ui, const GameObject& target, const Vector2& centre,
                           const std::string& path) {
  const GameObject* hit = ui.Raycast(centre);
  if (!hit) return "nothing at the centre of " + Quote(path) + " takes pointers";
  // Checked in both directions: a hit on a button's label is a hit on the button, and a label that
  // lets pointers through is reached by way of its button. A hit anywhere else means that
  // something covers the target.
  if (IsInSubtree(*hit, target) || IsInSubtree(target, *hit)) return {};
  return Quote(path) + " is covered by " + Quote(hit->Path());
}

Outcome ClickCommand(World& world, const CommandArgs& args) {
  const std::string path = args.Rest(0);
  if (path.empty()) return Outcome::Fail("usage: click PATH");
  GameObject* object = world.Find(path, true);
  if (!object) return Outcome::Fail("no object " + Quote(path));
  RectTransform* rect = FindRectTransform(*object);
  if (!rect) return Outcome::Fail(Quote(path) + " has no rectangle");
  UiSystem& ui = UiSystem::Of(world);
  // Layout is brought up to date first, since the checks below and the click point depend on the
  // element's current rectangle.
  ui.LayoutNow();
  // An element can exist and still have no place on screen: it may be inactive, not laid out yet,
  // or of empty size. Its centre would mean nothing then.
  if (!object->activeInHierarchy() || !rect->isLaidOut() || rect->screenRect().IsEmpty()) {
    return Outcome::Fail(Quote(path) + " is not shown");
  }
  const Vector2 centre = rect->screenRect().center();
  if (const std::string why = WhyUnreachable(ui, *object, centre, path); !why.empty()) {
    return Outcome::Fail(why);
  }
  const int pointer = Input::Of(world).FreeFingerId();
  // Both phases go to the event system directly and not through Input, so the click is handled
  // before the command returns and no frame has to pass. They share one pointer id and position,
  // which makes them a press and release of the same finger.
  ui.eventSystem().Process({pointer, centre, PointerPhase::Began});
  ui.eventSystem().Process({pointer, centre, PointerPhase::Ended});
  return Outcome::Done();
}

Outcome KeyCommand(World& world, const CommandArgs& args) {
  if (args.count() != 2) return Outcome::Fail("usage: key NAME down|up");
  const auto key = KeyFromName(args[0]);
  if (!key) return Outcome::Fail("unknown key " + Quote(args[0]));
  if (args[1] != "down" && args[1] != "up") {
    return Outcome::Fail("key needs down or up, not " + Quote(args[1]));
  }
  // Reports a single change, so a full key press takes two commands, with "wait" or "frames"
  // between them to hold the key.
  Input::Of(world).KeyChanged(*key, args[1] == "down");
  return Outcome::Done();
}

}  // namespace

void RegisterInputCommands(Console& console, World& world) {
  // Fits a handler that needs the world to the console's one-argument form. The function pointer
  // is captured by value because the parameter is gone once bind returns; the world is captured by
  // reference and must outlive the commands.
  auto bind = [&world](Outcome (*command)(World&, const CommandArgs&)) {
    return [&world, command](const CommandArgs& args) { return command(world, args); };
  };
  console.Register("tap", "X Y", bind(TapCommand));
  console.Register("drag", "X1 Y1 X2 Y2 SECONDS", bind(DragCommand));
  console.Register("touch", "down|move|up ID X Y", bind(TouchCommand));
  console.Register("stick", "H V [SECONDS]", bind(StickCommand));
  console.Register("click", "PATH", bind(ClickCommand));
  console.Register("key", "NAME down|up", bind(KeyCommand));
  console.Register("pad", "left|right X Y | unplug", bind(PadCommand));
}

}  // namespace engine

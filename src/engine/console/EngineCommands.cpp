/*
 * Implements the commands that let time pass, move the clock, switch scenes and report on the
 * world's objects. Handlers that take a value check it before they change the world, and return a
 * failure with a message if it does not fit. No handler runs frames itself: wait, frames and scene
 * return an outcome that asks the console's caller to do so. Reports go out through
 * Console::Print, with numbers and dates in en-US form.
 */
#include "engine/console/EngineCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/calendar/DateTimeText.h"
#include "engine/console/Console.h"
#include "engine/console/FieldPrinter.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

using Outcome = CommandOutcome;

Outcome Wait(const CommandArgs& args) {
  if (args.count() != 1) return Outcome::Fail("usage: wait SECONDS");
  const auto seconds = CommandArgs::ParseFloat(args[0]);
  // ParseFloat gives nothing both for garbage and for a number beyond a float, and IsNumber tells
  // them apart: "1e60" is reported as too long, while "abc" falls through to the next message. A
  // negative number falls through as well. Calling front() needs no check because the splitter
  // stores no empty words.
  if (!seconds && CommandArgs::IsNumber(args[0]) && args[0].front() != '-') {
    return Outcome::Fail(fmt::format("wait {} is too long: at most {} frames at a time", Quote(args[0]),
                                     kMostFramesAtOnce));
  }
  if (!seconds || *seconds < 0) return Outcome::Fail("wait needs a number of seconds, not " + Quote(args[0]));
  return Outcome::Advance(*seconds);
}

Outcome Frames(const CommandArgs& args) {
  if (args.count() != 1) return Outcome::Fail("usage: frames N");
  const auto frames = CommandArgs::ParseInt(args[0]);
  const bool digitsOnly = std::all_of(args[0].begin(), args[0].end(), [](char c) { return c >= '0' && c <= '9'; });
  // A parsed value is compared with the limit; without one, a word made of digits alone must have
  // overflowed int. So 10000001 and 99999999999 both get the "too many" message, while "abc" and
  // "-5" go on to the next check.
  if (frames ? *frames > kMostFramesAtOnce : digitsOnly) {
    return Outcome::Fail(fmt::format("frames {} is too many: at most {} at a time", Quote(args[0]),
                                     kMostFramesAtOnce));
  }
  if (!frames || *frames < 0) return Outcome::Fail("frames needs a whole number, not " + Quote(args[0]));
  return Outcome::AdvanceFrames(*frames);
}

Outcome TimeScale(Console& console, World& world, const CommandArgs& args) {
  if (args.count() > 1) return Outcome::Fail("usage: timescale [VALUE]");
  if (args.count() == 1) {
    const auto scale = CommandArgs::ParseFloat(args[0]);
    if (!scale || *scale < 0) return Outcome::Fail("timescale needs a number of at least 0, not " + Quote(args[0]));
    world.time().SetTimeScale(*scale);
  }
  // Printed after any change and read back from the world, so the line shows the scale now in
  // force, with or without an argument.
  console.Print("timescale = " + FieldPrinter::Number(world.time().timeScale()));
  return Outcome::Done();
}

Outcome Clock(Console& console, World& world, const CommandArgs& args) {
  if (args.count() > 1) return Outcome::Fail("usage: clock [+HOURS]");
  if (args.count() == 1) {
    const auto hours = CommandArgs::ParseFloat(args[0]);
    if (!hours) return Outcome::Fail("clock needs a number of hours, not " + Quote(args[0]));
    // Shifts add up: "clock +2" given twice moves the clock four hours, and "clock -4" then takes
    // it back. Fractions work too, so 1.5 is 90 minutes.
    world.wallClock().Shift(TimeSpan::FromHours(*hours));
  }
  // The culture is fixed so that the printed dates keep one form for whatever reads the output.
  const Culture& culture = Culture::Get("en-US");
  console.Print("clock = " + FormatGeneral(world.wallClock().Now(), culture) + " local, " +
                FormatGeneral(world.wallClock().UtcNow(), culture) + " UTC");
  return Outcome::Done();
}

Outcome SceneCommand(Console& console, World& world, const CommandArgs& args) {
  if (args.count() > 1) return Outcome::Fail("usage: scene [NAME]");
  if (args.count() == 0) {
    console.Print("scene = " + world.scenes().GetActiveScene().name());
    std::string names;
    for (const std::string& name : world.scenes().SceneNames()) names += (names.empty() ? "" : " ") + name;
    console.Print("scenes = " + names);
    return Outcome::Done();
  }
  // Checked first so that a mistyped name becomes a console error and LoadScene is not called with
  // it.
  if (!world.scenes().IsRegistered(args[0])) return Outcome::Fail("no scene named " + Quote(args[0]));
  world.scenes().LoadScene(args[0]);
  return Outcome::AdvanceFrames(1);  // loads finish at the frame's end
}

Outcome Objects(Console& console, World& world, const CommandArgs& args) {
  // Taking the rest of the line lets the filter contain spaces. With no argument it is empty, and
  // an empty text is found in every path, so all objects are listed.
  const std::string filter = args.Rest(0);
  for (GameObject* object : world.AllObjects()) {
    const std::string path = object->Path();
    if (path.find(filter) == std::string::npos) continue;
    console.Print(path + (object->activeInHierarchy() ? " active" : " inactive"));
  }
  return Outcome::Done();
}

Outcome Inspect(Console& console, World& world, const CommandArgs& args) {
  if (args.count() == 0) return Outcome::Fail("usage: inspect PATH");
  // Object names may contain spaces, so the path is the whole rest of the line and not just the
  // first word.
  const std::string path = args.Rest(0);
  GameObject* object = world.Find(path, true);
  if (!object) return Outcome::Fail("no object " + Quote(path));
  for (const std::string& line : InspectObject(*object)) console.Print(line);
  return Outcome::Done();
}

// What the centre ray of the camera drawn last (the one on screen) hits.
Outcome RayCommand(Console& console, World& world) {
  const std::vector<Camera*> cameras = Camera::AllInDrawOrder(world);
  // Must come before back(), which is undefined on an empty vector.
  if (cameras.empty()) return Outcome::Fail("no camera is on");
  const Camera& camera = *cameras.back();
  const Ray ray = camera.ViewportPointToRay({0.5f, 0.5f});
  RaycastHit hit;
  // A miss is a valid answer and ends in Done; only the lack of a camera counts as an error.
  if (!Physics::Raycast(world, ray.origin, ray.direction, hit)) {
    console.Print("ray from " + camera.gameObject().Path() + " hits nothing");
    return Outcome::Done();
  }
  console.Print("ray from " + camera.gameObject().Path() + " hits " + hit.gameObject()->Path() +
                " at " + Format(Culture::Get("en-US"), "({0:F2}, {1:F2}, {2:F2})", hit.point.x,
                                hit.point.y, hit.point.z) +
                " distance " + Format(Culture::Get("en-US"), "{0:F2}", hit.distance));
  return Outcome::Done();
}

}  // namespace

// The lambdas hold the console and the world by reference, so both must outlive the registered
// commands. The console must also stay at its address: the handlers of a copied or moved console
// would go on printing through the first one. Wait and Frames use neither object and are
// registered as plain functions.
void RegisterEngineCommands(Console& console, World& world) {
  console.Register("wait", "SECONDS", Wait);
  console.Register("frames", "N", Frames);
  console.Register("echo", "TEXT", [&console](const CommandArgs& args) {
    console.Print(args.Rest(0));
    return Outcome::Done();
  });
  console.Register("quit", "", [](const CommandArgs&) { return Outcome::Quit(); });
  console.Register("timescale", "[VALUE]", [&console, &world](const CommandArgs& args) {
    return TimeScale(console, world, args);
  });
  console.Register("clock", "[+HOURS]", [&console, &world](const CommandArgs& args) {
    return Clock(console, world, args);
  });
  console.Register("scene", "[NAME]", [&console, &world](const CommandArgs& args) {
    return SceneCommand(console, world, args);
  });
  console.Register("objects", "[TEXT]", [&console, &world](const CommandArgs& args) {
    return Objects(console, world, args);
  });
  console.Register("ray", "", [&console, &world](const CommandArgs& args) {
    return args.count() == 0 ? RayCommand(console, world) : Outcome::Fail("usage: ray");
  });
  console.Register("inspect", "PATH", [&console, &world](const CommandArgs& args) {
    return Inspect(console, world, args);
  });
}

}  // namespace engine

/*
 * Checks the report that OverlayModel builds from a running World: routines, tweens, the object
 * tree, the selected object, and the latest log lines and frame times. Shop sets up one door with
 * a doorman, starts work on it and steps the world; Report then takes a snapshot, whose entries
 * RoutineLines and TweenLines turn into text to compare whole. Expected times depend on the number
 * of steps run, so a change to the step or to the start order changes the expected lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/console/EngineCommands.h"
#include "engine/core/World.h"
#include "engine/debug/OverlayModel.h"

namespace engine {
namespace {

// The behaviour that owns the routines, one for each kind of wait the report words differently: a
// time, a condition and another routine.
struct Doorman : Behaviour {
  float swing = 0;
  bool bellRung = false;

  void Describe(FieldVisitor& inspector) override { inspector.Field("swing", swing); }

  Routine Nap() { co_await WaitForSeconds{2}; }
  Routine WatchBell() {
    // The condition reads bellRung through this each time it is asked, so setting the field from a
    // test is enough to let the routine go on.
    WaitUntil rung{[this] { return bellRung; }};
    co_await std::move(rung);
  }
  Routine Follow(RoutineHandle other) { co_await other; }
};

// A door under a shop, its doorman napping for 2 s, watching for the bell and waiting for
// the nap, and the door sliding for 2 s. Frames are 1/8 s, so times add up exactly.
struct Shop {
  World world;
  GameObject& door;
  Doorman& doorman;
  RoutineHandle nap;
  Tween slide;

  Shop()
      : door(world.CreateGameObject("Door")),
        doorman(door.AddComponent<Doorman>()) {
    door.transform().SetParent(&world.CreateGameObject("Shop").transform());
  }
  // The start order fixes the routine numbers #1 to #3 in the report. Follow has to come after the
  // nap, as it needs its handle.
  void StartEverything() {
    nap = doorman.StartCoroutine(doorman.Nap());
    doorman.StartCoroutine(doorman.WatchBell());
    doorman.StartCoroutine(doorman.Follow(nap));
    slide = world.tweens().LocalMove(door.transform(), {1, 0, 0}, 2);
  }
  void Run(double seconds) {
    // Eighths of a second are exact in binary, so done carries no rounding error: 0.5 s is exactly
    // 4 steps and 2 s exactly 16. A step of 0.1 could add a frame too many.
    for (double done = 0; done < seconds; done += 0.125) world.Step(0.125);
  }
  OverlayReport Report() { return model.Report(world); }

  OverlayModel model;
};

std::vector<std::string> RoutineLines(const OverlayReport& report) {
  std::vector<std::string> lines;
  for (const RoutineInfo& routine : report.routines) lines.push_back(DescribeRoutine(routine));
  return lines;
}

std::vector<std::string> TweenLines(const OverlayReport& report) {
  std::vector<std::string> lines;
  for (const TweenInfo& tween : report.tweens) lines.push_back(DescribeTween(tween));
  return lines;
}

TEST(OverlayReportTest, ListsRoutinesAndTweensWithOwnerAndWhatTheyWaitFor) {
  Shop shop;
  shop.StartEverything();
  shop.Run(0.5);
  const OverlayReport report = shop.Report();
  // The nap has 2 - 0.5 = 1.5 s left. The third line names the routine it waits for by that
  // routine's number in the same list.
  EXPECT_EQ(RoutineLines(report), (std::vector<std::string>{
                                      "#1 Shop/Door (Doorman): waits 1.50 s",
                                      "#2 Shop/Door (Doorman): waits until a condition holds",
                                      "#3 Shop/Door (Doorman): waits for routine #1",
                                  }));
  ASSERT_EQ(report.routines.size(), 3u);
  // The handle is checked as well as the text, so a reader of the report can link the entry to the
  // routine it waits for.
  EXPECT_EQ(report.routines[2].awaited, shop.nap);
  EXPECT_EQ(TweenLines(report), (std::vector<std::string>{
                                    "LocalMove Shop/Door (Transform): 0.50 of 2.00 s, OutQuad",
                                }));
}

TEST(OverlayReportTest, ListsEmptyOnceEverythingEndsOrTheOwnerIsDestroyed) {
  struct Ending {
    const char* name;
    std::function<void(Shop&)> end;
  };
  // Two ways to the same empty lists. In the first everything finishes by itself: 0.5 s and 2 s
  // more outlast the 2 s nap and slide, and the bell frees the second routine. In the second
  // nothing has finished, and one frame after the owner is destroyed its routines and its tween
  // must be gone.
  const Ending endings[] = {
      {"bell rung, nap and slide over",
       [](Shop& shop) {
         shop.doorman.bellRung = true;
         shop.Run(2);
       }},
      {"door destroyed",
       [](Shop& shop) {
         shop.world.Destroy(shop.door);
         shop.Run(0.125);
       }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    Shop shop;
    shop.StartEverything();
    shop.Run(0.5);
    ending.end(shop);
    const OverlayReport report = shop.Report();
    EXPECT_EQ(RoutineLines(report), std::vector<std::string>{});
    EXPECT_EQ(TweenLines(report), std::vector<std::string>{});
  }
}

// Every case makes its tween in a fresh Shop and reads it after four steps, so 0.5 s is the time
// behind each expected line.
TEST(OverlayReportTest, TweenLinesShowDelaysSequencesLoopsAndPauses) {
  struct Case {
    const char* name;
    std::function<void(TweenManager&, Shop&)> make;
    std::vector<std::string> lines;  // after 0.5 s
  };
  const Case cases[] = {
      {"delayed",
       [](TweenManager& tweens, Shop& shop) { tweens.Scale(shop.door.transform(), 2, 1).SetDelay(1); },
       {"Scale Shop/Door (Transform): delay 0.50 s left, OutQuad"}},
      {"in a sequence",
       [](TweenManager& tweens, Shop& shop) {
         // The sequence lasts 0.25 + 1 = 1.25 s. Its inner tween starts after the interval, so at
         // 0.5 s it has played 0.25 s. Both get a line, the sequence first.
         Sequence sequence = tweens.NewSequence();
         sequence.SetTarget(shop.door)
             .AppendInterval(0.25f)
             .Append(tweens.ScaleX(shop.door.transform(), 2, 1).SetEase(Ease::Linear));
       },
       {"Sequence Shop/Door (GameObject): 0.50 of 1.25 s, Linear",
        "ScaleX Shop/Door (Transform): 0.25 of 1.00 s, Linear, in a sequence"}},
      {"endless yoyo",
       [](TweenManager& tweens, Shop& shop) {
         // At 0.2 s a loop, 0.5 s is two full loops and half of the third. Endless tweens have no
         // total, so only the time played is shown.
         tweens.Float(shop.doorman, shop.doorman.swing, 1, 0.2f).SetLoops(-1, LoopType::Yoyo);
       },
       {"Float Shop/Door (Doorman): 0.50 s played, OutQuad, loop 3, endless, yoyo"}},
      {"three loops",
       [](TweenManager& tweens, Shop& shop) {
         // Three loops of 0.2 s make the total of 0.60 s; the time counts across loops and not
         // within the current one.
         tweens.LocalMove(shop.door.transform(), {0, 1, 0}, 0.2f).SetLoops(3);
       },
       {"LocalMove Shop/Door (Transform): 0.50 of 0.60 s, OutQuad, loop 3 of 3"}},
      {"paused at once",
       [](TweenManager& tweens, Shop& shop) { tweens.Move(shop.door.transform(), {0, 0, 1}, 2).Pause(); },
       {"Move Shop/Door (Transform): 0.00 of 2.00 s, OutQuad, paused"}},
      {"delayed call without a target",
       [](TweenManager& tweens, Shop&) { tweens.DelayedCall(1, [] {}); },
       {"DelayedCall no target: 0.50 of 1.00 s, OutQuad"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Shop shop;
    each.make(shop.world.tweens(), shop);
    shop.Run(0.5);
    EXPECT_EQ(TweenLines(shop.Report()), each.lines);
  }
}

TEST(OverlayReportTest, ShowsTheTreeAndTheSelectedObjectAsInspectPrintsIt) {
  Shop shop;
  shop.doorman.swing = 0.25f;
  std::vector<std::string> printed;
  // Collects what the console prints, so the overlay's text is held against the real output of the
  // inspect command. If one of them changes its format alone, the test fails.
  Console console([&printed](std::string_view line) { printed.emplace_back(line); });
  RegisterEngineCommands(console, shop.world);
  console.Execute("inspect Shop/Door");

  shop.model.Select("Shop/Door");
  OverlayReport report = shop.Report();
  EXPECT_EQ(report.inspected, printed);
  // Only roots stand at the top level; the door is reached through its parent's children.
  ASSERT_EQ(report.objects.size(), 1u);
  EXPECT_EQ(report.objects[0].path, "Shop");
  ASSERT_EQ(report.objects[0].children.size(), 1u);
  EXPECT_EQ(report.objects[0].children[0].path, "Shop/Door");

  // A path that matches no object is no error: the report simply has nothing to inspect.
  shop.model.Select("Shop/Cellar");
  EXPECT_TRUE(shop.Report().inspected.empty());
}

TEST(OverlayReportTest, KeepsTheLastLinesAndFrameTimes) {
  World world;
  // Room for three log lines and three frame times. Four of each are fed in below, so the oldest
  // must drop out.
  OverlayModel model(3, 3);
  Log::Info("oven on");
  Log::Warning("oven hot");
  model.AddConsoleLine("> inspect Oven");
  Log::Error("oven on fire");
  // Given in seconds, reported in milliseconds. After 10 drops out, 30, 20 and 50 remain in order
  // of arrival; sorted they are 20, 30, 50, which gives the median of 30.
  for (double seconds : {0.010, 0.030, 0.020, 0.050}) model.AddFrame(seconds);

  const OverlayReport report = model.Report(world);
  std::vector<std::string> lines;
  for (const LogLine& line : report.log) lines.push_back(line.text);
  // The console line keeps its place between the logged ones, so both sources share one list and
  // one limit.
  EXPECT_EQ(lines, (std::vector<std::string>{"oven hot", "> inspect Oven", "oven on fire"}));
  EXPECT_EQ(report.log.back().level, LogLevel::Error);
  EXPECT_EQ(report.frames.history, (std::vector<float>{30, 20, 50}));
  EXPECT_FLOAT_EQ(report.frames.last, 50);
  EXPECT_FLOAT_EQ(report.frames.median, 30);
  EXPECT_FLOAT_EQ(report.frames.worst, 50);
}

}  // namespace
}  // namespace engine

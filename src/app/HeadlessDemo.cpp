/*
 * Plays the game unattended in two stages that share one world: a walker steers the menus until
 * the shop scene is active, then an automatic player works a shift there. Each stage adds a
 * component to the world and steps frames until that component finishes or disappears, the world
 * quits, or a frame budget runs out. The walker's notes are held back and printed ahead of the
 * shift's report. A failed walk ends the run before the second stage.
 */
#include "app/HeadlessDemo.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "autoplay/MenuWalker.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "platform/Stopwatch.h"

namespace app {

namespace {

constexpr std::string_view kShopScene = "Game";
// From the first scene to the shop, however slow the walk.
constexpr double kLongestWalk = 300;

// Walks from the scene on show to the shop; the walker's notes, or nothing when it failed.
std::optional<std::vector<std::string>> WalkToTheShop(engine::World& world, const DemoRun& run,
                                                      const std::function<void(std::string_view)>& print) {
  using autoplay::MenuWalker;
  if (world.scenes().GetActiveScene().name() == kShopScene) return std::vector<std::string>{};
  auto& walker = *engine::ObjectBuilder(world, "MenuWalker").Add<MenuWalker>().Finish().GetComponent<MenuWalker>();
  // Stepping frames can destroy the walker's object, so the loop tests this reference before each
  // use.
  const engine::Ref<MenuWalker> walking(walker);
  // With the default frame of 1/60 s the 300 s come to about 18000 frames.
  const long frames = long(kLongestWalk / run.frameSeconds);
  for (long frame = 0; frame < frames && walking && !walking->finished() && !world.hasQuit(); ++frame) {
    world.Step(run.frameSeconds);
  }
  if (!walking || !walking->succeeded()) {
    if (walking) {
      for (const std::string& line : walking->Report()) print(line);
    }
    print("Demo: the automatic player did not reach the shop");
    return std::nullopt;
  }
  std::vector<std::string> notes = walking->Report();
  // The notes are copied out first, since the walker goes with its object.
  world.Destroy(walking->gameObject());
  return notes;
}

}  // namespace

int RunDemo(engine::World& world, const DemoRun& run, const std::function<void(std::string_view)>& print) {
  using autoplay::AutoPlayer;
  const platform::Stopwatch wall;
  const std::optional<std::vector<std::string>> opening = WalkToTheShop(world, run, print);
  if (!opening) {
    print(fmt::format("{}{:.2f} s", kWallTimePrefix, wall.Seconds()));
    return 1;
  }
  auto& player = *engine::ObjectBuilder(world, "AutoPlayer").Add<AutoPlayer>().Finish().GetComponent<AutoPlayer>();
  // Minutes become seconds, 10 giving 600, before LongestRun() is asked for the frame budget.
  player.shiftSeconds = run.shiftMinutes * 60;
  const engine::Ref<AutoPlayer> playing(player);
  const long frames = long(player.LongestRun() / run.frameSeconds);
  for (long frame = 0; frame < frames && playing && !playing->finished() && !world.hasQuit(); ++frame) {
    world.Step(run.frameSeconds);
  }
  if (!playing) {
    print("Demo: the automatic player was taken out of the shop");
    return 1;
  }
  for (const std::string& line : *opening) print(line);
  for (const std::string& line : playing->Report()) print(line);
  print(fmt::format("{}{:.2f} s", kWallTimePrefix, wall.Seconds()));
  return playing->succeeded() ? 0 : 1;
}

}  // namespace app

#include "app/HeadlessDemo.h"

#include <fmt/format.h>

#include <string>

#include "autoplay/AutoPlayer.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "platform/Stopwatch.h"

namespace app {

int RunDemo(engine::World& world, const DemoRun& run, const std::function<void(std::string_view)>& print) {
  using autoplay::AutoPlayer;
  const platform::Stopwatch wall;
  auto& player = *engine::ObjectBuilder(world, "AutoPlayer").Add<AutoPlayer>().Finish().GetComponent<AutoPlayer>();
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
  for (const std::string& line : playing->Report()) print(line);
  print(fmt::format("{}{:.2f} s", kWallTimePrefix, wall.Seconds()));
  return playing->succeeded() ? 0 : 1;
}

}  // namespace app

#include "app/HeadlessDemo.h"

#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "autoplay/AutoPlayer.h"

namespace app {

int RunDemo(engine::World& world, double frameSeconds, const std::function<void(std::string_view)>& print) {
  using autoplay::AutoPlayer;
  auto& player = *engine::ObjectBuilder(world, "AutoPlayer").Add<AutoPlayer>().Finish().GetComponent<AutoPlayer>();
  const engine::Ref<AutoPlayer> playing(player);
  const long frames = long(AutoPlayer::kLongestNight / frameSeconds);
  for (long frame = 0; frame < frames && playing && !playing->finished() && !world.hasQuit(); ++frame) {
    world.Step(frameSeconds);
  }
  if (!playing) {
    print("Demo: the automatic player was taken out of the shop");
    return 1;
  }
  for (const std::string& line : playing->Report()) print(line);
  return playing->succeeded() ? 0 : 1;
}

}  // namespace app

#pragma once

#include <functional>
#include <string_view>

namespace engine {
class World;
}

namespace app {

// The report's last line begins so: the wall time.
inline constexpr std::string_view kWallTimePrefix = "Wall time: ";

// How the headless demo runs: the length of a frame and of the shift, in game time.
struct DemoRun {
  double frameSeconds = 1.0 / 60;
  double shiftMinutes = 10;
};

// The headless demo. From a run's first scene the menu walker (autoplay/MenuWalker.h)
// takes the player through the menu to the shop first; in the shop the shop's automatic
// player (autoplay/AutoPlayer.h) runs frames until its shift is over. It prints the
// start-up's notes, the shift's report, then the wall time the run took on a line of its
// own, the one line that differs between two runs with the same seed. Returns 0 when it all
// went as planned, 1 when it did not.
int RunDemo(engine::World& world, const DemoRun& run, const std::function<void(std::string_view)>& print);

}  // namespace app

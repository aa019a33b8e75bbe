#pragma once

#include <functional>
#include <string_view>

namespace engine {
class World;
}

namespace app {

// The headless demo: puts the shop's automatic player (autoplay/AutoPlayer.h) into the
// shop scene of `world`, already loaded, runs frames of `frameSeconds` until it is done
// and prints its report. Returns 0 when the night went as planned, 1 when it did not.
int RunDemo(engine::World& world, double frameSeconds, const std::function<void(std::string_view)>& print);

}  // namespace app

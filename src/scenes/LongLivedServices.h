#pragma once

namespace engine {
class World;
}

namespace scenes {

// The services that live from the first scene to the end of the run: sound and its clips,
// ads, remote values and their start-up, the launch count, analytics, attribution (when
// the program started it), the rating prompt and the store's review flow. Only the missing
// ones are made, each awake at once; they keep themselves across scene loads.
void BuildLongLivedServices(engine::World& world);

}  // namespace scenes

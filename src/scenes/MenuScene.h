#pragma once

namespace engine {
class World;
}

namespace scenes {

// The menu between the start-up and the shop: the daily reward calendar, the reward wheel,
// the pizza row with its locked pizzas, the ad shop, the night's choices, settings, ad
// removal, rating and Play, which goes through the loader into the shop. With the services
// that outlive the scene, for a menu opened on its own.
void BuildMenuScene(engine::World& world);

}  // namespace scenes

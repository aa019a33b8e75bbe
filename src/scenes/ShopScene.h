#pragma once

namespace engine {
class World;
}

namespace scenes {

// The game scene: a small pizza shop at night, 12 m by 10 m. The kitchen runs along the
// back wall (oven, dough, two making pans, the ingredients, two sale pans, the boxes),
// the drinks fridge stands against the right wall, four counters face the street, the
// shutter closes the entrance and the night starts by the back door in the left wall.
// With the player, the interface, the tutorial arrow, the customers' spawner and the
// services that outlive the scene (sound, ads, remote values).
void BuildShopScene(engine::World& world);

}  // namespace scenes

#pragma once

namespace engine {
class Console;
class World;
}  // namespace engine

namespace game {

// What a tester reads of the customers:
//   customers   one line per customer in the shop: its name, state, the pizzas and sodas
//               it is still owed, its counter and where it stands
void RegisterCustomerCommands(engine::Console& console, engine::World& world);

}  // namespace game

#pragma once

namespace engine {
class Console;
}

namespace game {

// remote: every remote value with its type and where it came from.
void RegisterRemoteCommands(engine::Console& console);

}  // namespace game

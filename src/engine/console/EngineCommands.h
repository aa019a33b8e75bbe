#pragma once

namespace engine {

class Console;
class World;

// wait, frames, echo, quit, timescale, clock, scene, objects, inspect.
void RegisterEngineCommands(Console& console, World& world);

}  // namespace engine

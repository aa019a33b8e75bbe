#pragma once

namespace engine {
class Console;
}

namespace sdk {
class AnalyticsJournal;
}

namespace game {

// events [N]: the last N analytics events (10 unless told) as their JSON lines, oldest
// first. events log NAME: sends NAME through the analytics front, as a scene control does.
void RegisterAnalyticsCommands(engine::Console& console, const sdk::AnalyticsJournal& journal);

}  // namespace game

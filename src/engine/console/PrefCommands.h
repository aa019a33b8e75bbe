#pragma once

namespace engine {

class Console;
class PlayerPrefs;

// pref get | set | delete | save | reset.
void RegisterPrefCommands(Console& console, PlayerPrefs& prefs);

}  // namespace engine

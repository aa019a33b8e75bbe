#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "shell/BoundKeys.h"
#include "platform/window/MouseRouter.h"

namespace engine {
class PlayerPrefs;
}

namespace app {

// The desktop's control and picture settings, as the preferences store them.
inline constexpr std::string_view kLookSensitivityKey = "LookSensitivity";  // float
inline constexpr std::string_view kInvertYKey = "InvertY";                  // int, 0 or 1
inline constexpr std::string_view kAntiAliasingKey = "AntiAliasing";        // int, 1 on, 0 off

inline constexpr float kLowestLookSensitivity = 0.2f;
inline constexpr float kHighestLookSensitivity = 3.0f;
inline constexpr float kDefaultLookSensitivity = 1.0f;
inline constexpr int kDefaultInvertY = 0;
inline constexpr int kDefaultAntiAliasing = 1;

// The stored look settings; a sensitivity out of its range is read at the nearer end.
platform::MouseLookSettings ReadLookSettings(const engine::PlayerPrefs& prefs);

}  // namespace app

namespace app {

// The actions and their keys are the game's; this end keeps them in a file.
using game::ActionLabel;
using game::KeyAction;
using game::KeyBindings;
using game::kKeyActions;

// The bindings the player chose, kept in a file of the data folder (none: they last the
// run). They reach the walking at once, and the game's words about keys as the bound keys
// (one set at a time: the latest installs itself).
class ControlKeys {
 public:
  static constexpr const char* kFileName = "keys.txt";

  // A file that cannot be read or does not parse gives one warning and the defaults; a
  // missing file is a first launch. An empty `file` keeps nothing.
  ControlKeys(engine::Input& input, std::string file);
  ~ControlKeys();
  ControlKeys(const ControlKeys&) = delete;
  ControlKeys& operator=(const ControlKeys&) = delete;

  const KeyBindings& bindings() const { return bindings_; }
  std::string Bind(KeyAction action, engine::Key key);
  void Reset();

 private:
  void Changed();

  engine::Input& input_;
  std::string file_;
  KeyBindings bindings_;
};

}  // namespace app

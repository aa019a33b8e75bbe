#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/Key.h"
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

// What the player does with a key, each with one key of its own.
enum class KeyAction { WalkForward, WalkBack, WalkLeft, WalkRight, Task, Pick, Drop, Pause, kCount };
inline constexpr int kKeyActions = int(KeyAction::kCount);

// "Walk forward", "Task"... as the settings row reads.
std::string_view ActionLabel(KeyAction action);

// The keyboard's keys for the actions. No key does two actions; the arrows always walk,
// and F1, F11 and F12 are the window's, so none of them can be given an action.
class KeyBindings {
 public:
  // W S A D, E F Space, Escape.
  KeyBindings();

  engine::Key KeyOf(KeyAction action) const { return keys_[std::size_t(action)]; }
  engine::WalkKeys walkKeys() const;
  // Empty when bound; otherwise the short reason it is refused, and nothing changes.
  std::string Bind(KeyAction action, engine::Key key);
  bool operator==(const KeyBindings&) const = default;

  // One line an action, "Task = E", as the key file holds them.
  std::string Write() const;
  // Bindings from a key file's text; an action the text leaves out keeps its default. Text
  // that does not read as bindings (a line that is not one, an unknown action or key, a key
  // given twice) gives the defaults, with the reason in `error`.
  static KeyBindings Read(std::string_view text, std::string& error);

 private:
  std::array<engine::Key, kKeyActions> keys_;
};

// The bindings the player chose, kept in a file of the data folder (none: they last the
// run). They reach the walking at once.
class ControlKeys {
 public:
  static constexpr const char* kFileName = "keys.txt";

  // A file that cannot be read or does not parse gives one warning and the defaults; a
  // missing file is a first launch. An empty `file` keeps nothing.
  ControlKeys(engine::Input& input, std::string file);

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

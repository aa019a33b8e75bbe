#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace game {

// What the player does with a key, each with one key of its own.
enum class KeyAction { WalkForward, WalkBack, WalkLeft, WalkRight, Task, Pick, Drop, Pause, kCount };
inline constexpr int kKeyActions = int(KeyAction::kCount);

// "Walk forward", "Task"... as the settings row reads.
std::string_view ActionLabel(KeyAction action);
// "WalkForward", "Task"... as the key file and the wording name it.
std::string_view ActionWord(KeyAction action);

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

// The keys the player bound, as the desktop that keeps them installs them (they must
// outlive their installing; nullptr takes them back). Without any, the defaults: a touch
// screen or a test has no keys of its own.
const KeyBindings& BoundKeys();
void InstallBoundKeys(const KeyBindings* keys);

// `text` with each "{Task}", "{Drop}"... (an action's word in braces) replaced by the name
// of the key `keys` give it, so that words about keys follow a rebinding.
std::string NamingTheKeys(std::string text, const KeyBindings& keys);

}  // namespace game

#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads.
enum class Key {
  W, A, S, D, E, F,
  Up, Down, Left, Right,
  Space, Escape, Return,
  F1, F11, F12,
  kCount,
};

// "W", "Up", "Space", "Escape", "F12"... as the console writes them (any letter case).
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads: the keyboard's, then the game controller's buttons, which the
// game reads as keys of their own (pressed, held, released frame by frame alike).
enum class Key {
  W, A, S, D, E, F,
  Up, Down, Left, Right,
  Space, Escape, Return,
  F1, F11, F12,
  // Any of these can be given an action.
  B, C, G, H, I, J, K, L, M, N, O, P, Q, R, T, U, V, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Tab, Shift, Control, Alt,
  // The game controller's face buttons and its start button.
  PadA, PadB, PadX, PadStart,
  kCount,
};

inline constexpr Key kFirstPadButton = Key::PadA;

inline constexpr bool IsPadButton(Key key) { return key >= kFirstPadButton && key < Key::kCount; }

// "W", "Up", "Space", "Escape", "F12", "1", "PadA"... as the console writes them (any letter case).
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace engine

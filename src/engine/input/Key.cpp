/*
 * Translates between keys and their names through one table indexed by the enum's value; lookup by
 * name is a linear scan that ignores case.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Must keep the order of Key, since both lookups use the position as the value.
constexpr std::array<std::string_view, std::size_t(Key::kCount)> kNames = {
    "W", "A", "S", "D", "E", "F", "Up", "Down", "Left", "Right",
    "Space", "Escape", "Return", "F1", "F11", "F12",
    "B", "C", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "T", "U", "V", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Tab", "Shift", "Ctrl", "Alt",
    "PadA", "PadB", "PadX", "PadStart",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter because tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (SameIgnoringCase(kNames[i], name)) return Key(i);
  }
  return std::nullopt;
}

// The key must be below kCount; the index is not checked.
std::string_view KeyName(Key key) { return kNames[std::size_t(key)]; }

}  // namespace engine

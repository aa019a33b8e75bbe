#pragma once

#include <optional>

#include "engine/input/Key.h"

namespace platform {

// The game key behind an SDL scancode (a key's place on the keyboard, so W A S D sit where
// they should on any layout); nothing for keys the game does not read.
std::optional<engine::Key> KeyFromScancode(int scancode);

}  // namespace platform

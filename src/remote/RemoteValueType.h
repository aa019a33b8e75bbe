#pragma once

namespace game {

// The kind of a remote value, as the entry asset names it.
enum class RemoteValueType { Bool = 0, Int = 1, String = 2, Double = 3 };

}  // namespace game

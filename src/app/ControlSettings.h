#pragma once

#include <string_view>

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

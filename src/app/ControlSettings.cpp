#include "app/ControlSettings.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"

namespace app {

platform::MouseLookSettings ReadLookSettings(const engine::PlayerPrefs& prefs) {
  platform::MouseLookSettings settings;
  settings.sensitivity = std::clamp(prefs.GetFloat(kLookSensitivityKey, kDefaultLookSensitivity),
                                    kLowestLookSensitivity, kHighestLookSensitivity);
  settings.invertY = prefs.GetInt(kInvertYKey, kDefaultInvertY) != 0;
  return settings;
}

}  // namespace app

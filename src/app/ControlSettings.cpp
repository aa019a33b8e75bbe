/*
 * Reads the look preferences within their limits and keeps the player's key bindings in step
 * between the walking input, the game's bound keys and a file. A change takes effect in memory
 * first and is written out last.
 */
#include "app/ControlSettings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/FileText.h"

namespace app {

platform::MouseLookSettings ReadLookSettings(const engine::PlayerPrefs& prefs) {
  platform::MouseLookSettings settings;
  // A stored 5.0 is read as 3.0, and 0 as 0.2.
  settings.sensitivity = std::clamp(prefs.GetFloat(kLookSensitivityKey, kDefaultLookSensitivity),
                                    kLowestLookSensitivity, kHighestLookSensitivity);
  settings.invertY = prefs.GetInt(kInvertYKey, kDefaultInvertY) != 0;
  return settings;
}

using engine::Key;

ControlKeys::ControlKeys(engine::Input& input, std::string file) : input_(input), file_(std::move(file)) {
  if (!file_.empty() && platform::FileExists(file_)) {
    const platform::FileText text = platform::ReadFileText(file_);
    std::string error = text.error;
    if (text.text) bindings_ = KeyBindings::Read(*text.text, error);
    if (!error.empty()) {
      engine::Log::Warning(fmt::format("The key bindings in '{}' were not used ({}); the keys are the defaults",
                                       file_, error));
    }
  }
  input_.SetWalkKeys(bindings_.walkKeys());
  // The game holds this member's address, so later changes need no new install.
  game::InstallBoundKeys(&bindings_);
}

ControlKeys::~ControlKeys() {
  // A later ControlKeys may have installed its own set, which must stay.
  if (&game::BoundKeys() == &bindings_) game::InstallBoundKeys(nullptr);
}

std::string ControlKeys::Bind(KeyAction action, Key key) {
  std::string refused = bindings_.Bind(action, key);
  if (refused.empty()) Changed();
  return refused;
}

void ControlKeys::Reset() {
  bindings_ = KeyBindings();
  Changed();
}

void ControlKeys::Changed() {
  input_.SetWalkKeys(bindings_.walkKeys());
  // The input already has the new keys, so a failed write loses them only for the next run.
  if (file_.empty()) return;
  if (std::string failure = platform::WriteFileAtomically(file_, bindings_.Write()); !failure.empty()) {
    engine::Log::Warning(fmt::format("The key bindings were not kept: {}", failure));
  }
}

}  // namespace app

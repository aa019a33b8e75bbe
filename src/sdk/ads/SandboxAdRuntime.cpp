/*
 * Decides how loads turn out from connectivity, the format's settings and the dice, and keeps
 * yes-or-no answers in the device store.
 */
#include "sdk/ads/SandboxAdRuntime.h"

#include "engine/net/NetworkStatus.h"
#include "engine/prefs/PlayerPrefs.h"

namespace sdk {

bool SandboxAdRuntime::Online() const {
  return engine::NetworkStatus::Of(world) == engine::NetworkReachability::Reachable;
}

LoadAnswer SandboxAdRuntime::DrawLoad(AdFormat format, int noFillCode, int offlineCode) {
  // Offline is settled before the dice, so such a load uses up no draw.
  if (!Online()) return {false, offlineCode};
  const AdFormatSettings& chosen = settings[format];
  if (dice.Chance(chosen.fillRate)) return {true, 0};
  return {false, chosen.errorCode.value_or(noFillCode)};
}

// Only a stored 1 counts as yes; without a store the answer is no.
bool SandboxAdRuntime::Recalls(const char* key) const {
  return deviceStore != nullptr && deviceStore->GetInt(key) == 1;
}

// Kept at once, as the real services write their answer as it is given.
void SandboxAdRuntime::Keep(const char* key, bool answer) {
  if (deviceStore == nullptr) return;
  deviceStore->SetInt(key, answer ? 1 : 0);
  deviceStore->Save();
}

}  // namespace sdk

#include "sdk/ads/SandboxAdRuntime.h"

#include "engine/net/NetworkStatus.h"

namespace sdk {

bool SandboxAdRuntime::Online() const {
  return engine::NetworkStatus::Of(world) == engine::NetworkReachability::Reachable;
}

LoadAnswer SandboxAdRuntime::DrawLoad(AdFormat format, int noFillCode, int offlineCode) {
  if (!Online()) return {false, offlineCode};
  const AdFormatSettings& chosen = settings[format];
  if (dice.Chance(chosen.fillRate)) return {true, 0};
  return {false, chosen.errorCode.value_or(noFillCode)};
}

}  // namespace sdk

/*
 * Asks the world's network service afresh on each call, so no answer is kept here.
 */
#include "engine/net/NetworkStatus.h"

#include "engine/core/World.h"

namespace engine {

NetworkReachability NetworkStatus::Of(const World& world) {
  const NetworkStatus* status = world.GetService<NetworkStatus>();
  return status ? status->Reachability() : NetworkReachability::Reachable;
}

}  // namespace engine

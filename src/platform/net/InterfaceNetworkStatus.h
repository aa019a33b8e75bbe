#pragma once

#include "engine/net/NetworkStatus.h"

namespace platform {

// The machine counts as connected while any network interface but the loopback is up and
// running with an internet address; asked afresh at every reading.
class InterfaceNetworkStatus final : public engine::NetworkStatus {
 public:
  engine::NetworkReachability Reachability() const override;
};

}  // namespace platform

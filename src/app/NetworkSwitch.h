#pragma once

#include <memory>

#include "engine/net/NetworkStatus.h"

namespace app {

// The device's network as the program reports it: what the platform's probe finds, unless
// the `net` setting or command has switched it off, which a player tries the game offline
// with.
class NetworkSwitch final : public engine::NetworkStatus {
 public:
  NetworkSwitch(std::unique_ptr<engine::NetworkStatus> probe, bool off) : probe_(std::move(probe)), off_(off) {}

  engine::NetworkReachability Reachability() const override {
    return off_ ? engine::NetworkReachability::NotReachable : probe_->Reachability();
  }
  bool isOff() const { return off_; }
  void SetOff(bool off) { off_ = off; }

 private:
  std::unique_ptr<engine::NetworkStatus> probe_;
  bool off_;
};

}  // namespace app

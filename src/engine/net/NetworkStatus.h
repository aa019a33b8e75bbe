#pragma once

namespace engine {

class World;

// Whether the device has any network connection at all; it says nothing of whether a
// given server answers.
enum class NetworkReachability { NotReachable, Reachable };

// The device's network, as the program reports it: a world service.
class NetworkStatus {
 public:
  virtual ~NetworkStatus() = default;
  virtual NetworkReachability Reachability() const = 0;

  // The world's report. A world the program gave none reads as connected: nothing says
  // otherwise, and going without the network is the rarer case a caller handles.
  static NetworkReachability Of(const World& world);
};

}  // namespace engine

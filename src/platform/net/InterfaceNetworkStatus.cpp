/*
 * Tells whether the machine looks connected by walking the system's interface list until one entry
 * passes IsConnected; when the list cannot be had, it logs a warning and answers NotReachable.
 */
#include "platform/net/InterfaceNetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace platform {
namespace {

bool IsConnected(const ifaddrs& entry) {
  const unsigned flags = entry.ifa_flags;
  if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) return false;
  // An interface may have no address, which leaves this pointer null.
  if (!entry.ifa_addr) return false;
  const int family = entry.ifa_addr->sa_family;
  return family == AF_INET || family == AF_INET6;
}

}  // namespace

engine::NetworkReachability InterfaceNetworkStatus::Reachability() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) {
    engine::Log::Warning(std::string("The network interfaces cannot be listed (") + std::strerror(errno) +
                         "); counting the machine as offline");
    return engine::NetworkReachability::NotReachable;
  }
  bool connected = false;
  for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next) connected = IsConnected(*entry);
  // The list is the caller's to free, and the loop's entries live in it, so it goes only after the
  // walk.
  freeifaddrs(interfaces);
  return connected ? engine::NetworkReachability::Reachable : engine::NetworkReachability::NotReachable;
}

}  // namespace platform

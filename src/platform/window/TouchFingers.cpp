/*
 * Maps the device's finger numbers to small game ids, kept from Begin until End frees them.
 */
#include "platform/window/TouchFingers.h"

namespace platform {

int TouchFingers::Begin(DeviceFinger finger) {
  if (const auto known = Find(finger)) return *known;
  // With 1 and 3 in use, the search stops at 2.
  int id = 1;
  while (InUse(id)) ++id;
  ids_.emplace(finger, id);
  return id;
}

std::optional<int> TouchFingers::Find(DeviceFinger finger) const {
  const auto found = ids_.find(finger);
  if (found == ids_.end()) return std::nullopt;
  return found->second;
}

std::optional<int> TouchFingers::End(DeviceFinger finger) {
  const auto id = Find(finger);
  ids_.erase(finger);
  return id;
}

bool TouchFingers::InUse(int id) const {
  for (const auto& [finger, used] : ids_) {
    if (used == id) return true;
  }
  // An id already dropped from the map stays unavailable while the game's callback still counts it
  // as down.
  return isTaken_ && isTaken_(id);
}

}  // namespace platform

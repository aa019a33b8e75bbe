#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

namespace platform {

// Gives each finger on a touch screen a small id of the game's for as long as it touches:
// the lowest id from 1 up that is free (0 is the mouse), so two thumbs are 1 and 2.
class TouchFingers {
 public:
  using DeviceFinger = std::int64_t;
  // Whether the game still counts an id as down (a lift may not have been read yet).
  using IsTaken = std::function<bool(int id)>;

  explicit TouchFingers(IsTaken isTaken) : isTaken_(std::move(isTaken)) {}

  // The id of a finger that just touched; a finger already known keeps its id.
  int Begin(DeviceFinger finger);
  std::optional<int> Find(DeviceFinger finger) const;
  // Forgets the finger; its id, if it had one.
  std::optional<int> End(DeviceFinger finger);

 private:
  bool InUse(int id) const;

  IsTaken isTaken_;
  std::unordered_map<DeviceFinger, int> ids_;
};

}  // namespace platform

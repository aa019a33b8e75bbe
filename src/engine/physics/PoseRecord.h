#pragma once

#include <vector>

#include "engine/core/Transform.h"

namespace engine {

// The local pose of a transform and of each of its ancestors, as last seen. Comparing it
// with the live hierarchy tells cheaply whether the world pose may have changed, without
// computing it. Only live transforms are read: a recorded ancestor may be gone by now.
class PoseRecord {
 public:
  // Records the hierarchy above `transform` as it is now; returns whether anything
  // differs from the last record (a first record always differs).
  bool Refresh(const Transform& transform);

 private:
  struct Link {
    const Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;

    bool Matches(const Transform& live) const {
      return transform == &live && position == live.localPosition() &&
             rotation == live.localRotation() && scale == live.localScale();
    }
  };

  std::vector<Link> links_;
};

}  // namespace engine

/*
 * Walks from the transform up to its root, comparing each recorded link with the live one and
 * overwriting those that differ.
 */
#include "engine/physics/PoseRecord.h"

namespace engine {

bool PoseRecord::Refresh(const Transform& transform) {
  bool changed = false;
  std::size_t depth = 0;
  for (const Transform* at = &transform; at; at = at->parent(), ++depth) {
    const Link link{at, at->localPosition(), at->localRotation(), at->localScale()};
    if (depth == links_.size()) {
      links_.push_back(link);
      changed = true;
    } else if (!links_[depth].Matches(*at)) {
      links_[depth] = link;
      changed = true;
    }
  }
  // A chain that got shorter leaves surplus links, and dropping them counts as a change.
  if (depth != links_.size()) {
    links_.resize(depth);
    changed = true;
  }
  return changed;
}

}  // namespace engine

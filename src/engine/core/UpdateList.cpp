/*
 * Calls one hook on the behaviours that have joined, each of which remembers its own slot so that
 * joining and leaving need no search. Leaving blanks the slot rather than shifting the others,
 * which keeps indices valid for a walk in progress; Compact closes the gaps once no walk is
 * running.
 */
#include "engine/core/UpdateList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"

namespace engine {

void UpdateList::Add(Behaviour& behaviour) {
  int& slot = behaviour.listSlot_[int(hook_)];
  if (slot >= 0) return;
  Bucket& bucket = BucketFor(behaviour.type().id);
  slot = int(bucket.members.size());
  bucket.members.push_back(&behaviour);
}

void UpdateList::Remove(Behaviour& behaviour) {
  int& slot = behaviour.listSlot_[int(hook_)];
  if (slot < 0) return;
  Bucket& bucket = buckets_[std::size_t(bucketOfType_[behaviour.type().id])];
  bucket.members[std::size_t(slot)] = nullptr;
  ++bucket.holes;
  slot = -1;
  if (walking_ == 0) Compact(bucket);
}

bool UpdateList::Contains(const Behaviour& behaviour) const {
  return behaviour.listSlot_[int(hook_)] >= 0;
}

void UpdateList::Run() {
  // A count rather than a flag: if a hook calls Run again, only the outermost run compacts.
  ++walking_;
  switch (hook_) {
    case Hook::FixedUpdate: Walk<&Behaviour::FixedUpdate>(); break;
    case Hook::Update: Walk<&Behaviour::Update>(); break;
    case Hook::LateUpdate: Walk<&Behaviour::LateUpdate>(); break;
  }
  if (--walking_ == 0) {
    for (Bucket& bucket : buckets_) {
      if (bucket.holes > 0) Compact(bucket);
    }
  }
}

UpdateList::Bucket& UpdateList::BucketFor(std::uint32_t typeId) {
  // Type id 4 as the first to join grows the table to 5 entries, all -1 until a bucket is
  // assigned.
  if (typeId >= bucketOfType_.size()) bucketOfType_.resize(typeId + 1, -1);
  if (bucketOfType_[typeId] < 0) {
    bucketOfType_[typeId] = int(buckets_.size());
    buckets_.push_back({typeId, {}, 0});
  }
  return buckets_[std::size_t(bucketOfType_[typeId])];
}

void UpdateList::Compact(Bucket& bucket) {
  std::size_t kept = 0;
  for (Behaviour* member : bucket.members) {
    if (!member) continue;
    // Order is kept and the stored slots must follow: with the middle one of three gone, the last
    // moves from 2 to 1.
    member->listSlot_[int(hook_)] = int(kept);
    bucket.members[kept++] = member;
  }
  bucket.members.resize(kept);
  bucket.holes = 0;
}

template <void (Behaviour::*hook)()>
void UpdateList::Walk() {
  for (std::size_t b = 0; b < buckets_.size(); ++b) {
    // Fixed before the calls, so this pass ignores members appended to the bucket meanwhile.
    const std::size_t count = buckets_[b].members.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Re-read each time: a hook may add members and move the vector.
      if (Behaviour* behaviour = buckets_[b].members[i]) (behaviour->*hook)();
    }
  }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

enum class Hook { FixedUpdate = 0, Update = 1, LateUpdate = 2 };

// The behaviours that take one per-step hook, grouped by type in the order the types first
// joined, so one walk calls the same function over components that lie side by side.
// Members added during a walk are first called in the next one; removed members are
// skipped at once.
class UpdateList {
 public:
  explicit UpdateList(Hook hook) : hook_(hook) {}

  void Add(Behaviour& behaviour);
  void Remove(Behaviour& behaviour);
  bool Contains(const Behaviour& behaviour) const;
  void Run();

 private:
  struct Bucket {
    std::uint32_t typeId;
    std::vector<Behaviour*> members;
    int holes = 0;
  };

  Bucket& BucketFor(std::uint32_t typeId);
  void Compact(Bucket& bucket);
  template <void (Behaviour::*hook)()>
  void Walk();

  Hook hook_;
  std::vector<Bucket> buckets_;
  std::vector<int> bucketOfType_;  // by type id; -1 when the type has no bucket
  int walking_ = 0;
};

}  // namespace engine

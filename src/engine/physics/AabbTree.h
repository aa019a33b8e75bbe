#pragma once

#include <array>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine {

// The nodes a tree walk has still to look at: on the stack of the caller for any tree of
// sensible height, spilling onto the heap for a taller one.
template <class T>
class WalkStack {
 public:
  bool empty() const { return size_ == 0; }
  void Push(const T& item) {
    if (size_ < kInline) {
      inline_[std::size_t(size_)] = item;
    } else {
      spilled_.push_back(item);
    }
    ++size_;
  }
  T Pop() {
    --size_;
    if (size_ < kInline) return inline_[std::size_t(size_)];
    const T item = spilled_.back();
    spilled_.pop_back();
    return item;
  }

 private:
  static constexpr int kInline = 64;
  std::array<T, kInline> inline_;
  std::vector<T> spilled_;
  int size_ = 0;
};

// The broad phase: a balanced binary tree over the world boxes of the colliders, so a query
// only looks at the few leaves near it. Leaves hold their box grown by a margin, so a
// collider that moves a little stays where it is in the tree; one that leaves its grown box
// is taken out and put back in. Insertion picks the sibling that adds the least surface
// area, and rotations keep the tree balanced (after Box2D's dynamic tree).
class AabbTree {
 public:
  static constexpr int kNull = -1;

  explicit AabbTree(float margin = 0.05f) : margin_(margin) {}

  // Returns the leaf, which names the entry until it is removed.
  int Insert(const Aabb& bounds, int payload);
  void Remove(int leaf);
  // The entry's shape now fills `bounds`. Returns whether the leaf moved in the tree.
  bool Move(int leaf, const Aabb& bounds);

  // Builds the whole tree afresh, top down, splitting where the surface area heuristic says:
  // a better tree than one grown leaf by leaf. Leaves keep their names.
  void Rebuild();
  // Leaves inserted since the last rebuild.
  int insertsSinceRebuild() const { return insertsSinceRebuild_; }

  int payload(int leaf) const { return nodes_[std::size_t(leaf)].payload; }
  const Aabb& grownBounds(int leaf) const { return nodes_[std::size_t(leaf)].bounds; }
  int leafCount() const { return leafCount_; }
  int height() const { return root_ == kNull ? 0 : nodes_[std::size_t(root_)].height + 1; }

  // Calls visit(payload) for every entry whose grown box overlaps `bounds`.
  template <class Visit>
  void Query(const Aabb& bounds, Visit visit) const;

  // Calls visit(payload, nearest) for the entries whose grown boxes the ray crosses within
  // the distance found so far; visit returns the new nearest distance. The walk goes into
  // the nearer child first, so a near hit soon rules out the rest.
  template <class Visit>
  void RayCast(const Vector3& origin, const Vector3& direction, float maxDistance,
               Visit visit) const;

 private:
  struct Node {
    Aabb bounds;
    int parent = kNull;
    int child1 = kNull;
    int child2 = kNull;
    int height = 0;  // 0 for a leaf; -1 for a free node
    int payload = kNull;
    bool IsLeaf() const { return child1 == kNull; }
  };

  int BuildRange(std::vector<int>& leaves, int begin, int end, int depth);
  int SplitRange(std::vector<int>& leaves, int begin, int end, int depth) const;
  int Allocate();
  void Free(int node);
  void InsertLeaf(int leaf);
  void RemoveLeaf(int leaf);
  void RefitUpFrom(int node);
  int Balance(int node);
  int RotateUp(int top, int riser, bool riserIsFirst);
  Node& at(int node) { return nodes_[std::size_t(node)]; }
  const Node& at(int node) const { return nodes_[std::size_t(node)]; }

  std::vector<Node> nodes_;
  int root_ = kNull;
  int freeList_ = kNull;
  int leafCount_ = 0;
  int insertsSinceRebuild_ = 0;
  float margin_;
};

template <class Visit>
void AabbTree::Query(const Aabb& bounds, Visit visit) const {
  if (root_ == kNull) return;
  WalkStack<int> stack;
  stack.Push(root_);
  while (!stack.empty()) {
    const Node& node = at(stack.Pop());
    if (!node.bounds.Overlaps(bounds)) continue;
    if (node.IsLeaf()) {
      visit(node.payload);
    } else {
      stack.Push(node.child1);
      stack.Push(node.child2);
    }
  }
}

template <class Visit>
void AabbTree::RayCast(const Vector3& origin, const Vector3& direction, float maxDistance,
                       Visit visit) const {
  if (root_ == kNull) return;
  const RaySlabs ray(origin, direction);
  struct Pending {
    int node;
    float enter;
  };
  WalkStack<Pending> stack;
  float nearest = maxDistance;
  const float rootEnter = ray.Enter(at(root_).bounds, nearest);
  if (rootEnter >= 0) stack.Push({root_, rootEnter});
  while (!stack.empty()) {
    const Pending pending = stack.Pop();
    if (pending.enter > nearest) continue;
    const Node& node = at(pending.node);
    if (node.IsLeaf()) {
      nearest = visit(node.payload, nearest);
      continue;
    }
    float enter1 = ray.Enter(at(node.child1).bounds, nearest);
    float enter2 = ray.Enter(at(node.child2).bounds, nearest);
    int first = node.child1, second = node.child2;
    if (enter2 >= 0 && (enter1 < 0 || enter2 < enter1)) {
      std::swap(first, second);
      std::swap(enter1, enter2);
    }
    // The nearer child goes on top, so it is looked at first.
    if (enter2 >= 0) stack.Push({second, enter2});
    if (enter1 >= 0) stack.Push({first, enter1});
  }
}

}  // namespace engine

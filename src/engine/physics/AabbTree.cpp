#include "engine/physics/AabbTree.h"

namespace engine {

int AabbTree::Insert(const Aabb& bounds, int payload) {
  const int leaf = Allocate();
  Node& node = at(leaf);
  node.bounds = bounds.Expanded(margin_);
  node.payload = payload;
  node.height = 0;
  InsertLeaf(leaf);
  ++leafCount_;
  return leaf;
}

void AabbTree::Remove(int leaf) {
  RemoveLeaf(leaf);
  Free(leaf);
  --leafCount_;
}

bool AabbTree::Move(int leaf, const Aabb& bounds) {
  const Aabb& grown = at(leaf).bounds;
  // Still inside its grown box, and that box is not far too loose (a shape that shrank).
  if (grown.Contains(bounds) && bounds.Expanded(4 * margin_).Contains(grown)) return false;
  RemoveLeaf(leaf);
  at(leaf).bounds = bounds.Expanded(margin_);
  InsertLeaf(leaf);
  return true;
}

int AabbTree::Allocate() {
  if (freeList_ == kNull) {
    nodes_.emplace_back();
    return int(nodes_.size()) - 1;
  }
  const int node = freeList_;
  freeList_ = at(node).parent;
  at(node) = Node{};
  return node;
}

void AabbTree::Free(int node) {
  at(node) = Node{};
  at(node).height = -1;
  at(node).parent = freeList_;
  freeList_ = node;
}

void AabbTree::InsertLeaf(int leaf) {
  if (root_ == kNull) {
    root_ = leaf;
    at(leaf).parent = kNull;
    return;
  }
  // Walk down toward the sibling whose pairing with the leaf costs the least area.
  const Aabb leafBounds = at(leaf).bounds;
  int index = root_;
  while (!at(index).IsLeaf()) {
    const Node& node = at(index);
    const float combinedArea = Aabb::Union(node.bounds, leafBounds).HalfArea();
    const float pairHere = 2 * combinedArea;
    const float inherited = 2 * (combinedArea - node.bounds.HalfArea());
    auto descendCost = [&](int child) {
      const Aabb& bounds = at(child).bounds;
      const float grown = Aabb::Union(bounds, leafBounds).HalfArea();
      return (at(child).IsLeaf() ? grown : grown - bounds.HalfArea()) + inherited;
    };
    const float cost1 = descendCost(node.child1), cost2 = descendCost(node.child2);
    if (pairHere < cost1 && pairHere < cost2) break;
    index = cost1 < cost2 ? node.child1 : node.child2;
  }
  const int sibling = index;
  const int oldParent = at(sibling).parent;
  const int newParent = Allocate();
  Node& parent = at(newParent);
  parent.parent = oldParent;
  parent.bounds = Aabb::Union(leafBounds, at(sibling).bounds);
  parent.height = at(sibling).height + 1;
  parent.child1 = sibling;
  parent.child2 = leaf;
  at(sibling).parent = newParent;
  at(leaf).parent = newParent;
  if (oldParent == kNull) {
    root_ = newParent;
  } else if (at(oldParent).child1 == sibling) {
    at(oldParent).child1 = newParent;
  } else {
    at(oldParent).child2 = newParent;
  }
  RefitUpFrom(at(leaf).parent);
}

void AabbTree::RemoveLeaf(int leaf) {
  if (leaf == root_) {
    root_ = kNull;
    return;
  }
  const int parent = at(leaf).parent;
  const int grandParent = at(parent).parent;
  const int sibling = at(parent).child1 == leaf ? at(parent).child2 : at(parent).child1;
  Free(parent);
  at(sibling).parent = grandParent;
  if (grandParent == kNull) {
    root_ = sibling;
    return;
  }
  if (at(grandParent).child1 == parent) {
    at(grandParent).child1 = sibling;
  } else {
    at(grandParent).child2 = sibling;
  }
  RefitUpFrom(grandParent);
}

// Rebalances and recomputes boxes and heights from `node` up to the root.
void AabbTree::RefitUpFrom(int node) {
  while (node != kNull) {
    node = Balance(node);
    Node& current = at(node);
    current.height = 1 + std::max(at(current.child1).height, at(current.child2).height);
    current.bounds = Aabb::Union(at(current.child1).bounds, at(current.child2).bounds);
    node = current.parent;
  }
}

// Rotates the taller child up when the two subtrees differ in height by more than one.
// Returns the node that now stands where `node` stood.
int AabbTree::Balance(int node) {
  const Node& top = at(node);
  if (top.IsLeaf() || top.height < 2) return node;
  const int balance = at(top.child2).height - at(top.child1).height;
  if (balance > 1) return RotateUp(node, top.child2, false);
  if (balance < -1) return RotateUp(node, top.child1, true);
  return node;
}

int AabbTree::RotateUp(int top, int riser, bool riserIsFirst) {
  Node& a = at(top);
  Node& r = at(riser);
  const int taller = at(r.child1).height > at(r.child2).height ? r.child1 : r.child2;
  const int shorter = taller == r.child1 ? r.child2 : r.child1;
  r.child1 = top;
  r.parent = a.parent;
  a.parent = riser;
  if (r.parent == kNull) {
    root_ = riser;
  } else if (at(r.parent).child1 == top) {
    at(r.parent).child1 = riser;
  } else {
    at(r.parent).child2 = riser;
  }
  r.child2 = taller;
  (riserIsFirst ? a.child1 : a.child2) = shorter;
  at(shorter).parent = top;
  a.bounds = Aabb::Union(at(a.child1).bounds, at(a.child2).bounds);
  a.height = 1 + std::max(at(a.child1).height, at(a.child2).height);
  r.bounds = Aabb::Union(a.bounds, at(taller).bounds);
  r.height = 1 + std::max(a.height, at(taller).height);
  return riser;
}

}  // namespace engine

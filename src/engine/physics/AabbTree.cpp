/*
 * Keeps leaves and inner nodes together in one vector, linked by index, so a leaf's index stays
 * valid while the tree around it changes. Single changes go through InsertLeaf or RemoveLeaf,
 * which splice one inner node in or out and then let RefitUpFrom rebalance and refresh the
 * ancestors. Rebuild skips that path: it keeps the leaves, frees the rest and links new inner
 * nodes top down. Allocate may grow the vector, so references to nodes must not be held across it;
 * indices may.
 */
#include "engine/physics/AabbTree.h"

#include <algorithm>

namespace engine {

int AabbTree::Insert(const Aabb& bounds, int payload) {
  const int leaf = Allocate();
  // This reference is last used before InsertLeaf, whose Allocate can move the nodes and leave it
  // dangling.
  Node& node = at(leaf);
  node.bounds = bounds.Expanded(margin_);
  node.payload = payload;
  node.height = 0;
  InsertLeaf(leaf);
  ++leafCount_;
  ++insertsSinceRebuild_;
  return leaf;
}

void AabbTree::Remove(int leaf) {
  // Unlinking comes first because it reads the leaf's parent, which Free overwrites with the free
  // list link.
  RemoveLeaf(leaf);
  Free(leaf);
  --leafCount_;
}

// With a margin of 0.05, a drift of 0.03 stays inside the grown box and returns false. A side that
// shrinks by 0.3 leaves the old box 0.35 away, beyond the 0.2 allowed, so the leaf is put back in
// with a tighter box.
bool AabbTree::Move(int leaf, const Aabb& bounds) {
  const Aabb& grown = at(leaf).bounds;
  // Still inside its grown box, and that box is not far too loose (a shape that shrank).
  if (grown.Contains(bounds) && bounds.Expanded(4 * margin_).Contains(grown)) return false;
  // Only the leaf's parent is freed here, so the leaf keeps its index and payload for InsertLeaf.
  RemoveLeaf(leaf);
  at(leaf).bounds = bounds.Expanded(margin_);
  InsertLeaf(leaf);
  return true;
}

void AabbTree::Rebuild() {
  insertsSinceRebuild_ = 0;
  if (root_ == kNull) return;
  std::vector<int> leaves;
  leaves.reserve(std::size_t(leafCount_));
  // Height tells the three kinds of node apart: 0 is a leaf, -1 is free and an inner node is at
  // least 1.
  for (int node = 0; node < int(nodes_.size()); ++node) {
    if (at(node).height == 0) leaves.push_back(node);
  }
  // Every inner node goes back on the free list, lowest index on top, so the new inner
  // nodes fill the array in the order the walk meets them.
  freeList_ = kNull;
  // Nodes that were already free are pushed again too, since the list was just emptied.
  for (int node = int(nodes_.size()) - 1; node >= 0; --node) {
    if (at(node).height != 0) Free(node);
  }
  root_ = BuildRange(leaves, 0, int(leaves.size()), 0);
  at(root_).parent = kNull;
}

// Needs at least one leaf in the range. The node is allocated before its children, so a parent
// precedes its whole subtree in the array.
int AabbTree::BuildRange(std::vector<int>& leaves, int begin, int end, int depth) {
  if (end - begin == 1) return leaves[std::size_t(begin)];
  const int node = Allocate();
  const int middle = SplitRange(leaves, begin, end, depth);
  const int first = BuildRange(leaves, begin, middle, depth + 1);
  const int second = BuildRange(leaves, middle, end, depth + 1);
  // Taken only after both recursive calls, as their allocations could move the nodes.
  Node& built = at(node);
  built.child1 = first;
  built.child2 = second;
  built.bounds = Aabb::Union(at(first).bounds, at(second).bounds);
  built.height = 1 + std::max(at(first).height, at(second).height);
  at(first).parent = node;
  at(second).parent = node;
  return node;
}

// Orders leaves [begin, end) so that [begin, middle) and [middle, end) make the cheapest
// pair of boxes, trying split planes between bins of the longest axis of their centres.
// Deep down (where a lopsided scene could make the tree too tall) it halves by count.
int AabbTree::SplitRange(std::vector<int>& leaves, int begin, int end, int depth) const {
  constexpr int kBins = 16;
  auto centre = [this](int leaf) { return (at(leaf).bounds.min + at(leaf).bounds.max) * 0.5f; };
  Aabb centres{centre(leaves[std::size_t(begin)]), centre(leaves[std::size_t(begin)])};
  for (int i = begin; i < end; ++i) {
    const Vector3 c = centre(leaves[std::size_t(i)]);
    centres = Aabb::Union(centres, {c, c});
  }
  const Vector3 extent = centres.max - centres.min;
  const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
  const int half = begin + (end - begin) / 2;
  auto byAxis = [&](int a, int b) { return centre(a)[axis] < centre(b)[axis]; };
  // Centres that nearly coincide give no useful plane and would make binOf divide by almost zero.
  // The negated test also sends a NaN extent here. Two or more leaves always halve into two
  // non-empty parts.
  if (depth > 32 || !(extent[axis] > 1e-6f)) {
    std::nth_element(leaves.begin() + begin, leaves.begin() + half, leaves.begin() + end, byAxis);
    return half;
  }
  auto binOf = [&](int leaf) {
    const float place = (centre(leaf)[axis] - centres.min[axis]) / extent[axis];
    // With centres from 0 to 8, a centre at 3 gives 0.375 * 16, bin 6. The one at 8 gives 16 and
    // is clamped to bin 15.
    return std::clamp(int(place * kBins), 0, kBins - 1);
  };
  Aabb binBounds[kBins];
  int binCounts[kBins] = {};
  for (int i = begin; i < end; ++i) {
    const int leaf = leaves[std::size_t(i)];
    const int bin = binOf(leaf);
    binBounds[bin] = binCounts[bin] ? Aabb::Union(binBounds[bin], at(leaf).bounds) : at(leaf).bounds;
    ++binCounts[bin];
  }
  // Costs of every split from both sides at once.
  float belowCost[kBins] = {};
  Aabb sweep;
  int count = 0;
  for (int bin = 0; bin < kBins - 1; ++bin) {
    if (binCounts[bin]) sweep = count ? Aabb::Union(sweep, binBounds[bin]) : binBounds[bin];
    count += binCounts[bin];
    // Holds leaf count times half area for bins 0 to `bin`, the lower side of a split at `bin +
    // 1`.
    belowCost[bin] = count ? float(count) * sweep.HalfArea() : 0;
  }
  float bestCost = Mathf::Infinity;
  int bestSplit = -1;
  // Resetting the count is enough: the first filled bin then overwrites the box left in `sweep` by
  // the upward pass.
  count = 0;
  for (int bin = kBins - 1; bin > 0; --bin) {
    if (binCounts[bin]) sweep = count ? Aabb::Union(sweep, binBounds[bin]) : binBounds[bin];
    count += binCounts[bin];
    const int below = (end - begin) - count;
    // A split with an empty side would hand BuildRange an empty range or the same range again.
    if (count == 0 || below == 0) continue;
    const float cost = belowCost[bin - 1] + float(count) * sweep.HalfArea();
    if (cost < bestCost) {
      bestCost = cost;
      bestSplit = bin;
    }
  }
  // Reached when no cost compares below infinity, for instance when the box areas overflow.
  if (bestSplit < 0) {
    std::nth_element(leaves.begin() + begin, leaves.begin() + half, leaves.begin() + end, byAxis);
    return half;
  }
  const auto middle = std::partition(leaves.begin() + begin, leaves.begin() + end,
                                     [&](int leaf) { return binOf(leaf) < bestSplit; });
  return int(middle - leaves.begin());
}

int AabbTree::Allocate() {
  if (freeList_ == kNull) {
    nodes_.emplace_back();
    return int(nodes_.size()) - 1;
  }
  const int node = freeList_;
  // Free nodes are chained through `parent`, so the link is read before the node is reset.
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
    // Half areas of 10 for this node and 12 with the leaf give 24 for pairing here and 4 inherited
    // by going deeper. A leaf child whose union is 9 then costs 13, and an inner child growing
    // from 8 to 9 costs 5, so the walk descends.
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
  // Bound after Allocate, which may have moved the nodes.
  Node& parent = at(newParent);
  parent.parent = oldParent;
  parent.bounds = Aabb::Union(leafBounds, at(sibling).bounds);
  // Balance reads this height before RefitUpFrom recomputes it.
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

// The sibling takes the parent's place, so no inner node is left with one child. The leaf's own
// parent link goes stale; callers free or reinsert the leaf next.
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
    // Balancing may put another node here, so the refit and the climb continue from the one
    // returned.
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
  // Child heights of 0 and 2 give 2, so the second child rises; a difference of 1 is left alone.
  const int balance = at(top.child2).height - at(top.child1).height;
  if (balance > 1) return RotateUp(node, top.child2, false);
  if (balance < -1) return RotateUp(node, top.child1, true);
  return node;
}

// The riser takes top's place, keeps its taller child and gives the shorter one to top, in the
// slot the riser left. If top's other child has height 0 and the riser's children 1 and 0, top
// drops to height 1 and the riser stands at 2, where top stood at 3.
int AabbTree::RotateUp(int top, int riser, bool riserIsFirst) {
  Node& a = at(top);
  Node& r = at(riser);
  // Both children must be picked out before the riser's links are overwritten.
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
  // Top is now below the riser, so its box and height must be ready before the riser's are derived
  // from them.
  a.bounds = Aabb::Union(at(a.child1).bounds, at(a.child2).bounds);
  a.height = 1 + std::max(at(a.child1).height, at(a.child2).height);
  r.bounds = Aabb::Union(a.bounds, at(taller).bounds);
  r.height = 1 + std::max(a.height, at(taller).height);
  return riser;
}

}  // namespace engine

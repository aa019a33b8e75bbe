/*
 * Checks the bounding-box tree against a plain list of the same boxes, through inserts, moves,
 * removals and rebuilds, and along rays. The tree stores boxes grown by a margin, so it may report
 * more than truly overlaps but must not miss anything; the checks are strict in one direction and
 * leave slack in the other. Other tests bound the tree's height for awkward input and show that a
 * ray stops looking beyond its nearest hit. The random engine has a fixed seed, so a failure can
 * be repeated.
 */
#include "engine/physics/AabbTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <map>
#include <set>

namespace engine {
namespace {

// A tree and the plain list it must agree with.
class AabbTreeTest : public ::testing::Test {
 protected:
  static constexpr float kMargin = 0.05f;

  Aabb RandomBox() {
    std::uniform_real_distribution<float> place(-20, 20), extent(0.05f, 2.0f);
    const Vector3 center{place(random), place(random) * 0.2f, place(random)};
    const Vector3 half{extent(random), extent(random), extent(random)};
    return {center - half, center + half};
  }

  void Add(int payload) {
    const Aabb box = RandomBox();
    // The map keeps the exact box while the tree keeps a grown one, and both are keyed by the same
    // payload.
    boxes[payload] = box;
    leaves[payload] = tree.Insert(box, payload);
  }

  std::set<int> Overlapping(const Aabb& query) const {
    std::set<int> found;
    tree.Query(query, [&](int payload) { found.insert(payload); });
    return found;
  }

  // What the tree must report at least: every live box overlapping the query. It may add
  // boxes that only its margin reaches.
  void ExpectQueryFindsEveryOverlap(const Aabb& query) const {
    const std::set<int> found = Overlapping(query);
    for (const auto& [payload, box] : boxes) {
      if (box.Overlaps(query)) {
        EXPECT_TRUE(found.count(payload)) << payload;
      }
      if (found.count(payload)) {
        // Bounds the extras: a reported box must come within 0.25 m of the query on each axis,
        // five margins of 0.05.
        EXPECT_TRUE(box.Expanded(kMargin * 5).Overlaps(query));
      }
    }
  }

  std::mt19937 random{7};
  AabbTree tree{kMargin};
  std::map<int, Aabb> boxes;
  std::map<int, int> leaves;
};

TEST_F(AabbTreeTest, QueriesAgreeWithAPlainListThroughInsertsMovesAndRemovals) {
  for (int i = 0; i < 300; ++i) Add(i);
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 300; i += 3) {
      // Payloads such as 21 were removed in the first round. Without this check, leaves[i] would
      // create an entry with leaf 0 and move some other box.
      if (!boxes.count(i)) continue;
      boxes[i] = RandomBox();
      // The leaf number is not stored again, so it must stay valid even when the move puts the
      // leaf elsewhere in the tree.
      tree.Move(leaves[i], boxes[i]);
    }
    for (int i = round; i < 300; i += 7) {
      if (!boxes.count(i)) continue;
      tree.Remove(leaves[i]);
      boxes.erase(i);
      leaves.erase(i);
    }
    for (int query = 0; query < 50; ++query) ExpectQueryFindsEveryOverlap(RandomBox());
    tree.Rebuild();  // the leaves keep their names through a rebuild
    for (int query = 0; query < 50; ++query) ExpectQueryFindsEveryOverlap(RandomBox());
  }
  // Each of the three rounds removes 43 payloads, none of them twice, which leaves 171 of the 300.
  EXPECT_EQ(tree.leafCount(), int(boxes.size()));
  EXPECT_EQ(tree.insertsSinceRebuild(), 0);
}

TEST_F(AabbTreeTest, RebuildsTreesOfNoneOneAndManyLeaves) {
  tree.Rebuild();
  EXPECT_EQ(tree.height(), 0);
  Add(0);
  tree.Rebuild();
  ExpectQueryFindsEveryOverlap(boxes[0]);
  for (int i = 1; i < 1000; ++i) Add(i);
  tree.Rebuild();
  // A perfect tree of 1000 leaves is 10 levels high; about twice that is accepted.
  EXPECT_LE(tree.height(), 2 * 10 + 2);
  for (int query = 0; query < 50; ++query) ExpectQueryFindsEveryOverlap(RandomBox());
}

TEST_F(AabbTreeTest, RebuildKeepsTheTreeShallowForLopsidedScenes) {
  // Ever smaller boxes piled toward one corner: splits by area alone would make a list.
  for (int i = 0; i < 600; ++i) {
    const float size = std::pow(0.97f, float(i));
    tree.Insert({{0, 0, 0}, {size, size, size}}, i);
  }
  tree.Rebuild();
  EXPECT_LE(tree.height(), 32 + 12);
  int found = 0;
  // All boxes share the corner at the origin, so even this tiny query must find every one, down to
  // the smallest at about 1e-8 across.
  tree.Query({{0, 0, 0}, {1e-6f, 1e-6f, 1e-6f}}, [&](int) { ++found; });
  EXPECT_EQ(found, 600);
}

TEST_F(AabbTreeTest, StaysBalancedWhenFedInOrder) {
  // Boxes in a row, one after the other: the worst order for a tree without rotations.
  for (int i = 0; i < 1024; ++i) {
    tree.Insert({{float(i), 0, 0}, {float(i) + 0.5f, 1, 1}}, i);
  }
  // No rebuild here: insertion alone has to keep 1024 leaves, ten perfect levels, within 22.
  EXPECT_LE(tree.height(), 2 * 10 + 2);
}

TEST_F(AabbTreeTest, ASmallMoveStaysInTheGrownBoxAndALargeOneDoesNot) {
  const int leaf = tree.Insert({{0, 0, 0}, {1, 1, 1}}, 42);
  // The stored box reaches 1.05, so an edge at 1.01 still fits and the tree is left as it was.
  EXPECT_FALSE(tree.Move(leaf, {{0.01f, 0, 0}, {1.01f, 1, 1}}));
  EXPECT_TRUE(tree.Move(leaf, {{5, 0, 0}, {6, 1, 1}}));
  // Lies wholly inside the previous box, so containment alone would return false. It must return
  // true because the stored box is now far too loose.
  EXPECT_TRUE(tree.Move(leaf, {{5.4f, 0.4f, 0.4f}, {5.6f, 0.6f, 0.6f}}));  // shrank a lot
  EXPECT_EQ(tree.payload(leaf), 42);
  EXPECT_TRUE(Overlapping({{5.5f, 0.5f, 0.5f}, {5.5f, 0.5f, 0.5f}}).count(42));
  EXPECT_FALSE(Overlapping({{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}}).count(42));
}

TEST_F(AabbTreeTest, RayCastLooksOnlyAtBoxesNearerThanTheNearestHitSoFar) {
  // Ten boxes in a row along z, a metre deep and two apart; the ray "hits" each at its face.
  for (int i = 0; i < 10; ++i) {
    tree.Insert({{-0.5f, -0.5f, float(i * 3)}, {0.5f, 0.5f, float(i * 3) + 1}}, i);
  }
  auto faceDistance = [](int payload) { return 5.0f + float(payload * 3); };
  float found = Mathf::Infinity;
  std::set<int> visited;
  tree.RayCast({0, 0, -5}, {0, 0, 1}, Mathf::Infinity, [&](int payload, float nearest) {
    // Boxes are entered up to one margin before their real face, hence the slack.
    EXPECT_LE(faceDistance(payload) - kMargin, nearest) << payload;
    visited.insert(payload);
    // Boxes may come in any order, so the minimum keeps a farther one from lengthening the ray
    // again.
    found = std::min(nearest, faceDistance(payload));
    return found;
  });
  EXPECT_FLOAT_EQ(found, 5.0f);
  EXPECT_TRUE(visited.count(0));
  EXPECT_LT(visited.size(), 10u);

  visited.clear();
  // Returning the limit unchanged leaves only the 9 m reach to cut the ray: the faces are at 5, 8
  // and 11.
  tree.RayCast({0, 0, -5}, {0, 0, 1}, 9.0f, [&](int payload, float nearest) {
    visited.insert(payload);
    return nearest;
  });
  EXPECT_EQ(visited, (std::set<int>{0, 1}));  // the box at z 6 starts 11 away
}

TEST_F(AabbTreeTest, RayCastFindsEveryBoxOnTheRayAmongMany) {
  for (int i = 0; i < 500; ++i) Add(i);
  std::uniform_real_distribution<float> unit(-1, 1);
  for (int ray = 0; ray < 100; ++ray) {
    const Vector3 origin{unit(random) * 25, unit(random) * 5, unit(random) * 25};
    // The small offset keeps a draw of all zeros from being normalized into NaN.
    const Vector3 direction =
        glm::normalize(Vector3(unit(random), unit(random) * 0.3f, unit(random)) +
                       Vector3(1e-3f, 0, 0));
    std::set<int> visited;
    tree.RayCast(origin, direction, 30.0f, [&](int payload, float nearest) {
      visited.insert(payload);
      return nearest;
    });
    const RaySlabs slabs(origin, direction);
    for (const auto& [payload, box] : boxes) {
      // The exact box decides what must be visited, and a negative result means a miss. Extra
      // visits are allowed, since the tree's boxes are larger.
      if (slabs.Enter(box, 30.0f) >= 0) {
        EXPECT_TRUE(visited.count(payload)) << payload;
      }
    }
  }
}

}  // namespace
}  // namespace engine

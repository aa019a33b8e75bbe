#include "autoplay/ShopWalks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <unordered_map>

#include "engine/core/World.h"

namespace autoplay {
namespace {

using engine::Vector3;

constexpr float kCell = 0.2f;
// A search that has looked at this many squares gives up: the goal is out of walking reach.
constexpr int kMostSquares = 40000;

struct Square {
  int x = 0;
  int z = 0;
  friend bool operator==(const Square&, const Square&) = default;
};

std::int64_t Key(const Square& square) {
  return (std::int64_t(square.x) << 32) ^ std::int64_t(std::uint32_t(square.z));
}

Square SquareAt(const Vector3& point) {
  return {int(std::lround(point.x / kCell)), int(std::lround(point.z / kCell))};
}

Vector3 CentreOf(const Square& square) { return {float(square.x) * kCell, 0, float(square.z) * kCell}; }

float Distance(const Square& a, const Square& b) {
  return kCell * std::hypot(float(a.x - b.x), float(a.z - b.z));
}

// Squares a body can stand on, found out as the search reaches them.
class FloorPlan {
 public:
  FloorPlan(engine::World& world, const PlayerRig& player, Square start, Square goal)
      : world_(world), player_(player), start_(start), goal_(goal) {}

  bool IsFree(const Square& square) {
    if (square == start_ || square == goal_) return true;
    const auto [at, fresh] = free_.try_emplace(Key(square), false);
    if (fresh) {
      const Vector3 centre = CentreOf(square);
      const auto floor = FloorUnder(world_, player_, centre.x, centre.z);
      at->second = floor && FitsStanding(world_, player_, *floor);
    }
    return at->second;
  }

 private:
  engine::World& world_;
  const PlayerRig& player_;
  Square start_;
  Square goal_;
  std::unordered_map<std::int64_t, bool> free_;
};

struct Open {
  float estimate;
  float cost;
  Square square;
  bool operator>(const Open& other) const { return estimate > other.estimate; }
};

std::vector<Vector3> WalkBack(const std::unordered_map<std::int64_t, Square>& cameFrom, Square square,
                              const Square& start, const Vector3& to) {
  std::vector<Vector3> points = {to};
  while (!(square == start)) {
    square = cameFrom.at(Key(square));
    if (!(square == start)) points.push_back(CentreOf(square));
  }
  std::reverse(points.begin(), points.end());
  return points;
}

}  // namespace

std::vector<Vector3> PlanWalk(engine::World& world, const PlayerRig& player, const Vector3& from, const Vector3& to) {
  const Square start = SquareAt(from);
  const Square goal = SquareAt(to);
  FloorPlan plan(world, player, start, goal);
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  std::unordered_map<std::int64_t, float> cost = {{Key(start), 0}};
  std::unordered_map<std::int64_t, Square> cameFrom;
  open.push({Distance(start, goal), 0, start});

  for (int looked = 0; !open.empty() && looked < kMostSquares; ++looked) {
    const Open best = open.top();
    open.pop();
    if (best.square == goal) return WalkBack(cameFrom, goal, start, to);
    if (best.cost > cost[Key(best.square)]) continue;  // reached more cheaply since
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dz = -1; dz <= 1; ++dz) {
        if (dx == 0 && dz == 0) continue;
        const Square next{best.square.x + dx, best.square.z + dz};
        if (!plan.IsFree(next)) continue;
        // No cutting corners: a diagonal step needs both squares beside it.
        if (dx != 0 && dz != 0 &&
            (!plan.IsFree({best.square.x + dx, best.square.z}) || !plan.IsFree({best.square.x, best.square.z + dz}))) {
          continue;
        }
        const float nextCost = best.cost + Distance(best.square, next);
        const auto known = cost.find(Key(next));
        if (known != cost.end() && known->second <= nextCost) continue;
        cost[Key(next)] = nextCost;
        cameFrom[Key(next)] = best.square;
        open.push({nextCost + Distance(next, goal), nextCost, next});
      }
    }
  }
  return {};
}

}  // namespace autoplay

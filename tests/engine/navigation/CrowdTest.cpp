#include "engine/navigation/Crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NavigationFixture.h"
#include "engine/navigation/DetourPoint.h"

namespace engine::test {
namespace {

constexpr Vector3 kWest{-30, 0, 0};
constexpr Vector3 kEast{30, 0, 0};
constexpr float kNear = 10;

// Walkers on a long floor, some by the west end and some by the east end; the focus is put
// at one end or the other.
class CrowdFocusTest : public NavigationFixture {
 protected:
  void SetUp() override {
    Floor({0, 0, 0}, {80, 0.2f, 30});
    Bake();
    crowd = Crowd::Create(navigation().navMesh(), 8, 0.5f);
    ASSERT_TRUE(crowd);
  }

  int Walker(const Vector3& from, const Vector3& to, float speed = 1) {
    dtCrowdAgentParams params{};
    params.radius = 0.5f;
    params.height = 2;
    params.maxAcceleration = 8;
    params.maxSpeed = speed;
    params.collisionQueryRange = 5;
    params.pathOptimizationRange = 15;
    const int slot = crowd->Add(*navigation().navMesh().FindNearest(from, {1, 1, 1}), params, 50);
    crowd->RequestTarget(slot, *navigation().navMesh().FindNearest(to, {1, 1, 1}));
    return slot;
  }

  // Two walkers head on in a lane at `x`.
  void Pair(float x) {
    slots.push_back(Walker({x, 0, -2}, {x, 0, 8}));
    slots.push_back(Walker({x, 0, 2}, {x, 0, -8}));
  }

  Vector3 At(int slot) const {
    const float* p = crowd->agent(slot).npos;
    return {p[0], p[1], p[2]};
  }

  // For each walker, frame by frame: "1" where it moved, "0" where it stood.
  std::vector<std::string> Run(int frames, const std::optional<Crowd::Focus>& focus) {
    std::vector<std::string> moved(slots.size());
    for (int frame = 0; frame < frames; ++frame) {
      std::vector<Vector3> before;
      for (int slot : slots) before.push_back(At(slot));
      crowd->Update(float(kFrame), focus);
      for (std::size_t i = 0; i < slots.size(); ++i) {
        moved[i] += glm::distance(At(slots[i]), before[i]) > 1e-6f ? '1' : '0';
      }
    }
    return moved;
  }

  static bool Alternates(const std::string& frames) {
    return frames == "101010" || frames == "010101";
  }

  std::unique_ptr<Crowd> crowd;
  std::vector<int> slots;
};

TEST_F(CrowdFocusTest, NearTheFocusWalkersMoveEveryFrameAndFarFromItEveryOtherFrame) {
  Pair(kWest.x);
  Pair(kEast.x);
  Run(3, std::nullopt);  // the paths are found
  const std::vector<std::string> moved = Run(6, Crowd::Focus{kWest, kNear});
  EXPECT_EQ(moved[0], "111111");
  EXPECT_EQ(moved[1], "111111");
  EXPECT_TRUE(Alternates(moved[2])) << moved[2];
  EXPECT_TRUE(Alternates(moved[3])) << moved[3];
  EXPECT_NE(moved[2], moved[3]) << "the far ones take turns";
  EXPECT_EQ(crowd->stride(slots[0]), 1);
  EXPECT_EQ(crowd->stride(slots[2]), 2);
}

TEST_F(CrowdFocusTest, AFarWalkerThatComesNearMovesEveryFrameAgain) {
  Pair(kWest.x);
  Pair(kEast.x);
  Run(3, std::nullopt);
  Run(4, Crowd::Focus{kWest, kNear});
  const std::vector<std::string> moved = Run(6, Crowd::Focus{kEast, kNear});
  EXPECT_EQ(moved[2], "111111");
  EXPECT_EQ(moved[3], "111111");
  EXPECT_TRUE(Alternates(moved[0])) << moved[0];
  for (const std::string& frames : Run(6, std::nullopt)) EXPECT_EQ(frames, "111111");
}

// Walking every other frame, twice as far, a far walker keeps up with a near one, and
// reads as fast.
TEST_F(CrowdFocusTest, AFarWalkerKeepsItsSpeed) {
  slots.push_back(Walker(kWest + Vector3{0, 0, -10}, kWest + Vector3{0, 0, 12}, 2));
  slots.push_back(Walker(kEast + Vector3{0, 0, -10}, kEast + Vector3{0, 0, 12}, 2));
  Run(3, std::nullopt);
  const Vector3 nearFrom = At(slots[0]);
  const Vector3 farFrom = At(slots[1]);
  Run(120, Crowd::Focus{kWest, kNear});
  const float nearWalked = glm::distance(At(slots[0]), nearFrom);
  const float farWalked = glm::distance(At(slots[1]), farFrom);
  EXPECT_NEAR(nearWalked, 4, 0.3f);
  EXPECT_NEAR(farWalked, nearWalked, 0.1f);
  const float* velocity = crowd->agent(slots[1]).vel;
  EXPECT_NEAR(glm::length(Vector3(velocity[0], velocity[1], velocity[2])) / float(crowd->stride(slots[1])),
              2, 0.05f);
  EXPECT_EQ(crowd->agent(slots[1]).params.maxSpeed, 2) << "the raised pace is put back";
}

// DetourCrowd driven alone, as the crowd drives it for agents that never steer around others.
struct PlainCrowd {
  PlainCrowd(const NavMesh& mesh, int capacity, float maxAgentRadius) : crowd(dtAllocCrowd()) {
    crowd->init(capacity, maxAgentRadius, mesh.detour());
  }
  ~PlainCrowd() { dtFreeCrowd(crowd); }
  PlainCrowd(const PlainCrowd&) = delete;
  PlainCrowd& operator=(const PlainCrowd&) = delete;
  dtCrowd* crowd;
};

// Two customers stand where they were sent while a more important walker, who keeps its line,
// goes straight through where they stand and pushes them aside: every agent moves, frame for
// frame, exactly as in DetourCrowd left to itself, through the frames the still ones are left
// out and the ones they are pushed.
TEST_F(CrowdFocusTest, AgentsStandingStillAreLeftOutWithoutChangingHowAnyoneMoves) {
  PlainCrowd plain(navigation().navMesh(), 8, 0.5f);
  const NavMesh& mesh = navigation().navMesh();
  const auto params = [](float speed) {
    dtCrowdAgentParams params{};
    params.radius = 0.5f;
    params.height = 2;
    params.maxAcceleration = 8;
    params.maxSpeed = speed;
    params.collisionQueryRange = 5;
    params.pathOptimizationRange = 15;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return params;
  };
  struct Member {
    Vector3 from;
    Vector3 to;
    float speed;
    int priority;
  };
  const std::vector<Member> members{
      {{0, 0, 0}, {0, 0, 0}, 0, Crowd::kLeastImportant},
      {{0.4f, 0, 6}, {0.4f, 0, 6}, 0, Crowd::kLeastImportant},
      {{0, 0, -12}, {0.2f, 0, 12}, 1.5f, 0},
  };
  for (const Member& member : members) {
    const NavMeshLocation from = *mesh.FindNearest(member.from, {1, 1, 1});
    const NavMeshLocation to = *mesh.FindNearest(member.to, {1, 1, 1});
    const dtCrowdAgentParams own = params(member.speed);
    slots.push_back(crowd->Add(from, own, member.priority));
    crowd->RequestTarget(slots.back(), to);
    ASSERT_EQ(plain.crowd->addAgent(ToDetour(from.position), &own), slots.back());
    plain.crowd->requestMoveTarget(slots.back(), to.polygon, ToDetour(to.position));
  }
  std::vector<Vector3> standingAt{At(slots[0]), At(slots[1])};
  bool pushed[2] = {false, false};
  for (int frame = 0; frame < 1200; ++frame) {
    crowd->Update(float(kFrame));
    plain.crowd->update(float(kFrame), nullptr);
    for (int slot : slots) {
      const float* own = crowd->agent(slot).npos;
      const float* alone = plain.crowd->getAgent(slot)->npos;
      ASSERT_TRUE(std::equal(own, own + 3, alone)) << "agent " << slot << " at frame " << frame;
    }
    for (int i = 0; i < 2; ++i) {
      pushed[i] = pushed[i] || glm::distance(At(slots[i]), standingAt[i]) > 0.05f;
    }
  }
  EXPECT_TRUE(pushed[0] && pushed[1]) << "the walker went through both";
  EXPECT_NEAR(At(slots[2]).z, 12, 0.1f) << "and on to its end";
}

}  // namespace
}  // namespace engine::test

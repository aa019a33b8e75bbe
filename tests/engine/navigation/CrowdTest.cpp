#include "engine/navigation/Crowd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavigationFixture.h"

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

}  // namespace
}  // namespace engine::test

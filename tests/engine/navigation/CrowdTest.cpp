#include "engine/navigation/Crowd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavigationFixture.h"

namespace engine::test {
namespace {

// Two pairs of walkers, each pair head on along its own lane: one pair by the focus, one
// far from it. Whether each walker steers around the other is read frame by frame.
class CrowdFocusTest : public NavigationFixture {
 protected:
  void SetUp() override {
    Floor({0, 0, 0}, {80, 0.2f, 20});
    Bake();
    crowd = Crowd::Create(navigation().navMesh(), 8, 0.5f);
    ASSERT_TRUE(crowd);
    for (float x : {-30.0f, 30.0f}) {
      slots.push_back(Walker({x, 0, -2}, {x, 0, 6}));
      slots.push_back(Walker({x, 0, 2}, {x, 0, -6}));
    }
  }

  int Walker(const Vector3& from, const Vector3& to) {
    dtCrowdAgentParams params{};
    params.radius = 0.5f;
    params.height = 2;
    params.maxAcceleration = 8;
    params.maxSpeed = 1;
    params.collisionQueryRange = 5;
    params.pathOptimizationRange = 15;
    const int slot = crowd->Add(*navigation().navMesh().FindNearest(from, {1, 1, 1}), params, 50);
    crowd->RequestTarget(slot, *navigation().navMesh().FindNearest(to, {1, 1, 1}));
    return slot;
  }

  bool Steers(int slot) const {
    return crowd->agent(slot).params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE;
  }

  // For each frame, "1" where the walker steered around the other and "0" where not.
  std::vector<std::string> Run(int frames, const std::optional<Crowd::Focus>& focus) {
    std::vector<std::string> steered(slots.size());
    for (int frame = 0; frame < frames; ++frame) {
      crowd->Update(float(kFrame), focus);
      for (std::size_t i = 0; i < slots.size(); ++i) steered[i] += Steers(slots[i]) ? '1' : '0';
    }
    return steered;
  }

  std::unique_ptr<Crowd> crowd;
  std::vector<int> slots;  // near pair first, far pair last
};

TEST_F(CrowdFocusTest, NearTheFocusWalkersSteerEveryFrameAndFarFromItEveryOtherFrame) {
  Run(3, std::nullopt);  // the paths are found and the neighbours seen
  const std::vector<std::string> steered = Run(6, Crowd::Focus{{-30, 0, 0}, 10});
  EXPECT_EQ(steered[0], "111111");
  EXPECT_EQ(steered[1], "111111");
  EXPECT_TRUE(steered[2] == "101010" || steered[2] == "010101") << steered[2];
  EXPECT_TRUE(steered[3] == "101010" || steered[3] == "010101") << steered[3];
  EXPECT_NE(steered[2], steered[3]) << "the far ones take turns";
}

TEST_F(CrowdFocusTest, AFarWalkerThatComesNearSteersEveryFrameAgain) {
  Run(3, std::nullopt);
  Run(4, Crowd::Focus{{-30, 0, 0}, 10});
  const std::vector<std::string> steered = Run(6, Crowd::Focus{{30, 0, 0}, 10});
  EXPECT_EQ(steered[2], "111111");
  EXPECT_EQ(steered[3], "111111");
  EXPECT_TRUE(steered[0] == "101010" || steered[0] == "010101") << steered[0];
}

TEST_F(CrowdFocusTest, WithoutAFocusEveryWalkerSteersEveryFrame) {
  Run(3, std::nullopt);
  for (const std::string& frames : Run(6, std::nullopt)) EXPECT_EQ(frames, "111111");
}

}  // namespace
}  // namespace engine::test

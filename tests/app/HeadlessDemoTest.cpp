#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessDemo.h"
#include "engine/core/World.h"

namespace app {
namespace {

using ::testing::EndsWith;

TEST(RunDemoTest, OutsideTheShopTheDemoStopsAndSaysWhy) {
  engine::World world;
  std::vector<std::string> printed;
  EXPECT_EQ(RunDemo(world, 1.0 / 60, [&](std::string_view line) { printed.emplace_back(line); }), 1);
  ASSERT_FALSE(printed.empty());
  EXPECT_THAT(printed.back(), EndsWith("this is not the shop: no player, tutorial or action buttons"));
}

}  // namespace
}  // namespace app

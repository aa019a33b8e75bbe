/*
 * Runs the demo on worlds where it cannot get through and checks that it returns 1 and ends its
 * output with the reason, then the wall time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessDemo.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace app {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

TEST(RunDemoTest, AWorldWithoutAWayToTheShopStopsTheDemoAndSaysWhy) {
  engine::World world;
  std::vector<std::string> printed;
  EXPECT_EQ(RunDemo(world, {}, [&](std::string_view line) { printed.emplace_back(line); }), 1);
  // This has to stop the test: the size is unsigned, so with two lines printed size() - 3 would
  // wrap round to a huge index.
  ASSERT_GE(printed.size(), 3u);
  EXPECT_EQ(printed[printed.size() - 3], "Start-up: stopped: the scene Menu did not come");
  EXPECT_EQ(printed[printed.size() - 2], "Demo: the automatic player did not reach the shop");
  EXPECT_THAT(printed.back(), StartsWith(std::string(kWallTimePrefix)));
}

TEST(RunDemoTest, InAShopWithoutItsPartsTheDemoStopsAndSaysWhy) {
  engine::World world;
  // The empty loader gives a scene with the expected name and nothing in it, so the demo fails on
  // the missing parts.
  world.scenes().Register("Game", [](engine::World&) {});
  world.scenes().LoadScene("Game");
  world.Step(0);
  std::vector<std::string> printed;
  EXPECT_EQ(RunDemo(world, {}, [&](std::string_view line) { printed.emplace_back(line); }), 1);
  ASSERT_GE(printed.size(), 2u);
  EXPECT_THAT(printed[printed.size() - 2], EndsWith("this is not the shop: no player, tutorial or action buttons"));
  EXPECT_THAT(printed.back(), StartsWith(std::string(kWallTimePrefix)));
}

}  // namespace
}  // namespace app

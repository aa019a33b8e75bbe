#include "scenes/shop/MonitorFeed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/CameraController.h"
#include "engine/render/Camera.h"
#include "scenes/ShopTestWorld.h"

namespace {

using scenes::test::ShopWorld;

// The cameras that draw the monitor's picture this frame.
std::vector<std::string> FeedingTheMonitor(ShopWorld& shop) {
  std::vector<std::string> names;
  for (engine::Camera* camera : engine::Camera::AllInDrawOrder(shop.world)) {
    if (camera->targetTexture == "SecurityFeed") names.push_back(camera->gameObject().name());
  }
  return names;
}

void RunAll(ShopWorld& shop, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) ASSERT_EQ(shop.Run(line), "") << line;
}

// Exactly one camera draws the picture at any time, and in the player's view it stands
// where the camera last shown does.
TEST(MonitorFeedTest, OneCameraDrawsThePictureFromTheCameraLastShown) {
  ShopWorld shop;
  EXPECT_EQ(FeedingTheMonitor(shop), std::vector<std::string>{"MonitorFeedCamera"});
  const engine::Transform& feed = shop.Object("MonitorFeedCamera").transform();
  EXPECT_EQ(feed.position(), shop.Object("SecurityCamera1Mount").transform().Find("SecurityCamera1")->position());

  RunAll(shop, {"goto CameraMonitor", "aim CameraMonitor", "press task", "wait 0.1", "click CameraNextButton",
             "wait 0.1"});
  EXPECT_EQ(FeedingTheMonitor(shop), std::vector<std::string>{"SecurityCamera2"});

  RunAll(shop, {"click CameraExitButton", "wait 0.1"});
  EXPECT_EQ(FeedingTheMonitor(shop), std::vector<std::string>{"MonitorFeedCamera"});
  const engine::Transform& second = shop.Object("SecurityCamera2Mount").transform();
  EXPECT_EQ(feed.position(), second.Find("SecurityCamera2")->position());
  EXPECT_EQ(feed.rotation(), second.Find("SecurityCamera2")->rotation());
  // Drawn last is the player's camera, where the console's ray starts.
  EXPECT_EQ(engine::Camera::AllInDrawOrder(shop.world).back()->gameObject().name(), "PlayerCamera");
}

}  // namespace

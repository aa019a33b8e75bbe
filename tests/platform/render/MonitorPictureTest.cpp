// The security monitor shows the live picture of the selected camera: on its screen in the
// shop and across the camera view, drawn by the real renderer offscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../../scenes/ShopTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "platform/render/OffscreenFrame.h"

namespace {

using scenes::test::ShopWorld;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// At the monitor, into the camera view, `nextPresses` of its next button, and back to the
// player's view when `exit` says so.
std::vector<std::string> MonitorScript(int nextPresses, bool exit) {
  std::vector<std::string> lines = {"goto CameraMonitor", "aim CameraMonitor", "press task", "wait 0.2"};
  for (int press = 0; press < nextPresses; ++press) {
    lines.insert(lines.end(), {"click CameraNextButton", "wait 0.2"});
  }
  if (exit) lines.insert(lines.end(), {"click CameraExitButton", "wait 0.2"});
  return lines;
}

void Play(ShopWorld& shop, const std::vector<std::string>& script) {
  engine::UiSystem::Of(shop.world).SetScreenSize(kWidth, kHeight);
  for (const std::string& line : script) ASSERT_EQ(shop.Run(line), "") << line;
}

platform::Picture Draw(const std::vector<std::string>& script) {
  const test::OffscreenFrame frame = test::RenderWorldOffscreen(
      [&script]() -> engine::World& {
        auto* shop = new ShopWorld();  // the child ends without tearing down
        Play(*shop, script);
        return shop->world;
      },
      3, kWidth, kHeight);
  EXPECT_EQ(frame.error, "");
  return frame.picture;
}

// Pixels of the picture, rows counted from the top.
struct Region {
  int left, top, right, bottom;
};

// The inner part of the monitor's screen as the player sees it after the script (the same
// moment the child draws: a headless run repeats itself).
Region MonitorScreenAfter(const std::vector<std::string>& script) {
  ShopWorld shop;
  Play(shop, script);
  const engine::Transform& screen = shop.Object("CameraMonitorScreen").transform();
  const engine::Camera& eye = *engine::Camera::main(shop.world);
  engine::Vector2 low(1e9f), high(-1e9f);
  for (const engine::Vector2 corner : {engine::Vector2{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
    const engine::Vector3 at = eye.WorldToScreenPoint(screen.TransformPoint({corner, 0}));
    low = glm::min(low, engine::Vector2(at));
    high = glm::max(high, engine::Vector2(at));
  }
  const engine::Vector2 margin = (high - low) * 0.15f;
  low += margin;
  high -= margin;
  return {int(low.x), kHeight - int(high.y), int(high.x), kHeight - int(low.y)};
}

// The camera view's picture between its casing band at the top, its side buttons and EXIT.
constexpr Region kCameraViewMiddle{200, 230, 1080, 600};
// The crosshair in the middle of the player's view is no part of any picture.
constexpr Region kCrosshair{kWidth / 2 - 16, kHeight / 2 - 16, kWidth / 2 + 16, kHeight / 2 + 16};

bool Inside(const Region& region, int x, int y) {
  return x >= region.left && x < region.right && y >= region.top && y < region.bottom;
}

// Each pixel of the region (the crosshair's left out) as red, green and blue.
std::vector<std::array<int, 3>> PixelsOf(const platform::Picture& picture, const Region& region) {
  std::vector<std::array<int, 3>> pixels;
  for (int y = std::max(region.top, 0); y < std::min(region.bottom, picture.height); ++y) {
    for (int x = std::max(region.left, 0); x < std::min(region.right, picture.width); ++x) {
      if (Inside(kCrosshair, x, y)) continue;
      const std::size_t at = (std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 4;
      pixels.push_back({picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]});
    }
  }
  return pixels;
}

// How far apart the darkest and brightest tenth of the region are: a flat panel, or a
// screen with no picture, stays near 0.
int Spread(const std::vector<std::array<int, 3>>& pixels) {
  std::vector<int> brightness;
  for (const auto& pixel : pixels) brightness.push_back(pixel[0] + pixel[1] + pixel[2]);
  std::sort(brightness.begin(), brightness.end());
  if (brightness.empty()) return 0;
  return brightness[brightness.size() * 9 / 10] - brightness[brightness.size() / 10];
}

// The mean difference of the two regions, per channel, in 0..255.
double Difference(const std::vector<std::array<int, 3>>& a, const std::vector<std::array<int, 3>>& b) {
  if (a.size() != b.size() || a.empty()) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t channel = 0; channel < 3; ++channel) sum += std::abs(a[i][channel] - b[i][channel]);
  }
  return sum / double(a.size() * 3);
}

constexpr int kLeastSpread = 60;         // of 765
constexpr double kLeastDifference = 10;  // of 255

// The pictures of the same region after each script: each one a picture, no two alike.
void ExpectEachPictureItsOwn(const std::vector<std::vector<std::array<int, 3>>>& regions) {
  for (std::size_t i = 0; i < regions.size(); ++i) {
    ASSERT_GT(regions[i].size(), 1000u) << "the region is too small to tell: " << i;
    EXPECT_GT(Spread(regions[i]), kLeastSpread) << "a flat colour after script " << i;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GT(Difference(regions[i], regions[j]), kLeastDifference) << "scripts " << j << " and " << i;
    }
  }
}

TEST(MonitorPictureTest, TheMonitorInTheShopShowsTheCameraLastSelected) {
  std::vector<std::vector<std::array<int, 3>>> regions;
  for (int presses = 0; presses < 3; ++presses) {
    const std::vector<std::string> script = MonitorScript(presses, true);
    const platform::Picture picture = Draw(script);
    ASSERT_FALSE(picture.rgba.empty());
    test::KeepPicture(picture, "monitor-in-shop-camera-" + std::to_string(presses + 1));
    regions.push_back(PixelsOf(picture, MonitorScreenAfter(script)));
  }
  ExpectEachPictureItsOwn(regions);
}

TEST(MonitorPictureTest, TheCameraViewShowsTheSelectedCamerasPictureAcrossTheScreen) {
  std::vector<std::vector<std::array<int, 3>>> regions;
  for (int presses = 0; presses < 2; ++presses) {
    const platform::Picture picture = Draw(MonitorScript(presses, false));
    ASSERT_FALSE(picture.rgba.empty());
    test::KeepPicture(picture, "camera-view-camera-" + std::to_string(presses + 1));
    regions.push_back(PixelsOf(picture, kCameraViewMiddle));
  }
  ExpectEachPictureItsOwn(regions);
}

}  // namespace

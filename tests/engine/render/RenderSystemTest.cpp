#include "engine/render/RenderDevice.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct CountingDevice : RenderDevice {
  int frames = 0;
  std::size_t cameras = 0;
  void Draw(World&, const FrameView& frame) override {
    ++frames;
    cameras = frame.cameras.size();
  }
};

TEST(RenderSystemTest, EachFrameWorksOutTheViewsAndHandsThemOver) {
  World world;
  auto& device = static_cast<CountingDevice&>(
      RenderSystem::Of(world).SetDevice(std::make_unique<CountingDevice>()));
  Camera& player = world.CreateGameObject("Player").AddComponent<Camera>();
  world.CreateGameObject("Security").AddComponent<Camera>().depth = 1;
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  EXPECT_EQ(device.frames, 2);
  EXPECT_EQ(device.cameras, 2u);
  const FrameView& frame = RenderSystem::Of(world).lastFrame();
  EXPECT_EQ(frame.cameras.front().camera, &player);
  // A point straight ahead lands in the middle of the view.
  const Vector4 clip = frame.cameras.front().projection * frame.cameras.front().view *
                       Vector4(0, 0, 5, 1);
  EXPECT_NEAR(clip.x / clip.w, 0, 1e-5f);
  EXPECT_NEAR(clip.y / clip.w, 0, 1e-5f);
  EXPECT_GT(clip.z / clip.w, -1);
  EXPECT_LT(clip.z / clip.w, 1);
}

}  // namespace
}  // namespace engine

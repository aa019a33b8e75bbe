/*
 * Checks what the render system hands to its device in each frame: the cameras for the screen,
 * with matrices ready to use, and the cameras due to draw into a texture. Recording devices stand
 * in for real drawing, and the tests step the world and read what was recorded. Screen cameras are
 * handed over in each frame, texture cameras about ten times a second or at once when another
 * camera takes over the texture.
 */
#include "engine/render/RenderDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Counts the Draw calls, but keeps the number of cameras of the latest frame only.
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
  // The higher depth puts this camera behind the player's in the draw order, which makes the
  // player's the front one below.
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
  // After the division by w, x and y of 0 are the middle of the view, and a z between -1 and 1
  // lies between the near and far planes.
  EXPECT_NEAR(clip.x / clip.w, 0, 1e-5f);
  EXPECT_NEAR(clip.y / clip.w, 0, 1e-5f);
  EXPECT_GT(clip.z / clip.w, -1);
  EXPECT_LT(clip.z / clip.w, 1);
}

// Which cameras a frame hands over to draw into their textures, and which to the screen.
struct TextureRecorder : RenderDevice {
  // Both lists get one entry per Draw, an empty one if no texture was due, so index n belongs to
  // frame n + 1.
  std::vector<std::vector<Camera*>> textures;
  std::vector<std::size_t> screenCameras;
  void Draw(World&, const FrameView& frame) override {
    std::vector<Camera*> drawn;
    for (const CameraView& view : frame.textures) drawn.push_back(view.camera);
    textures.push_back(drawn);
    screenCameras.push_back(frame.cameras.size());
  }
};

// Several cameras may name the same texture; the test below enables one of them at a time.
Camera& TextureCamera(World& world, const std::string& name, const std::string& texture) {
  Camera& camera = world.CreateGameObject(name).AddComponent<Camera>();
  camera.targetTexture = texture;
  camera.targetSize = {320, 180};
  return camera;
}

TEST(RenderSystemTest, ATexturesPictureIsRedrawnTenTimesASecondAndAtOnceForANewCamera) {
  World world;
  UiSystem::Of(world).SetScreenSize(1280, 720);
  auto& device = static_cast<TextureRecorder&>(RenderSystem::Of(world).SetDevice(std::make_unique<TextureRecorder>()));
  world.CreateGameObject("Player").AddComponent<Camera>();
  Camera& first = TextureCamera(world, "First", "Feed");
  Camera& second = TextureCamera(world, "Second", "Feed");
  // Switched off before the first step, so that First alone supplies the picture until the
  // takeover.
  second.SetEnabled(false);
  // Its own texture's size, not the screen's, shapes its view.
  EXPECT_FLOAT_EQ(first.aspect(), 320.0f / 180.0f);

  constexpr double kFrame = 1.0 / 60;
  // Six frames of 1/60 s make the tenth of a second between two redraws, so 13 frames hold three
  // of them.
  for (int frame = 0; frame < 13; ++frame) world.Step(kFrame);
  const std::vector<Camera*> none, once{&first};
  // Frames 1, 7 and 13: a tenth of a second apart.
  for (std::size_t frame = 0; frame < 13; ++frame) {
    EXPECT_EQ(device.textures[frame], frame % 6 == 0 ? once : none) << "frame " << frame + 1;
    EXPECT_EQ(device.screenCameras[frame], 1u) << "a texture's camera never draws on the screen";
  }
  first.SetEnabled(false);
  second.SetEnabled(true);
  // This is frame 14, one frame after a redraw. By the clock nothing is due before frame 19, so
  // the picture must come from the change of camera.
  world.Step(kFrame);
  EXPECT_EQ(device.textures.back(), std::vector<Camera*>{&second}) << "taken over: drawn at once";
}

}  // namespace
}  // namespace engine

/*
 * Checks when the interface covers the screen so fully that the cameras behind it need not be
 * drawn. Each case builds a new world with a player camera and one image under a canvas, steps it,
 * and reads from a recording device how many screen cameras the frame handed over. Cameras that
 * draw into a texture are counted apart, since a covering image may be what shows their picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

struct ScreenCameraCount : RenderDevice {
  std::size_t cameras = 0;
  std::size_t textures = 0;
  void Draw(World&, const FrameView& frame) override {
    cameras = frame.cameras.size();
    // Added up over the frames, unlike cameras, because a texture is not redrawn in each frame and
    // the last one may hand over none.
    textures += frame.textures.size();
  }
};

// One image under a canvas, from `min` to `max` of the screen.
Image& Cover(World& world, Vector2 min, Vector2 max) {
  GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& object = world.CreateGameObject("Cover", &canvas.transform());
  RectTransform& rect = RectTransformOf(object);
  rect.anchorMin = min;
  rect.anchorMax = max;
  // The anchors are fractions of the parent and the size is added to the distance between them, so
  // zero makes the image span exactly from min to max: a max of (1, 0.95) leaves the top 5 percent
  // free.
  rect.sizeDelta = {0, 0};
  return object.AddComponent<Image>();
}

// Only an opaque plain rectangle or picture over the whole screen hides the cameras:
// anything that lets some of their picture through leaves them drawn.
TEST(InterfaceCoverTest, OnlyAnOpaqueImageOverTheWholeScreenHidesTheCameras) {
  // The image's upper corner and look, with the number of screen cameras the device should be
  // given.
  struct Case {
    const char* name;
    Vector2 max;
    float alpha;
    const char* sprite;
    const char* texture;
    std::size_t cameras;
  };
  // The sprite "panel" alone leaves the cameras drawn, but with a texture set as well they are
  // hidden: the texture's picture counts, not the sprite's shape. Alpha and size still decide for
  // a texture as they do for a plain image.
  const Case cases[] = {
      {"opaque, whole screen", {1, 1}, 1, "", "", 0},
      {"translucent", {1, 1}, 0.9f, "", "", 1},
      {"rounded corners", {1, 1}, 1, "panel", "", 1},
      {"most of the screen", {1, 0.95f}, 1, "", "", 1},
      {"a camera's picture, whole screen", {1, 1}, 1, "", "feed", 0},
      {"a camera's picture over a rounded sprite", {1, 1}, 1, "panel", "feed", 0},
      {"a camera's picture, tinted see-through", {1, 1}, 0.5f, "", "feed", 1},
      {"a camera's picture on most of the screen", {0.95f, 1}, 1, "", "feed", 1},
  };
  for (const Case& c : cases) {
    World world;
    // The cast holds because the device handed over is made right here with that type. The world's
    // render system takes ownership, so the reference must not be used after the world is gone.
    auto& device = static_cast<ScreenCameraCount&>(
        RenderSystem::Of(world).SetDevice(std::make_unique<ScreenCameraCount>()));
    world.CreateGameObject("Player").AddComponent<Camera>();
    Camera& feed = world.CreateGameObject("Feed").AddComponent<Camera>();
    // A camera with a target texture is not a screen camera, so the count is 1 at most although
    // the world has two cameras.
    feed.targetTexture = "feed";
    feed.targetSize = {320, 180};
    Image& cover = Cover(world, {0, 0}, c.max);
    cover.color.a = c.alpha;
    cover.sprite = c.sprite;
    cover.texture = c.texture;
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(device.cameras, c.cameras) << c.name;
    EXPECT_GE(device.textures, 1u) << c.name << ": the interface may show a texture's picture";
  }
}

// A control that cannot be used is drawn faded, so the cameras show through it.
TEST(InterfaceCoverTest, AFadedControlOverTheWholeScreenLeavesTheCamerasDrawn) {
  for (const bool interactable : {true, false}) {
    World world;
    auto& device = static_cast<ScreenCameraCount&>(
        RenderSystem::Of(world).SetDevice(std::make_unique<ScreenCameraCount>()));
    world.CreateGameObject("Player").AddComponent<Camera>();
    Image& cover = Cover(world, {0, 0}, {1, 1});
    // The image itself is opaque in both rounds; the button on the same object is what fades it.
    cover.gameObject().AddComponent<Button>().interactable = interactable;
    world.Step(1.0 / 60);
    EXPECT_EQ(device.cameras, interactable ? 0u : 1u) << (interactable ? "usable" : "faded");
  }
}

}  // namespace
}  // namespace engine

/*
 * Renders whole worlds offscreen and judges the renderer by the pixels that come back and by the
 * counts of passes and programs reported with them. Each test hands over a function that fills the
 * world, checks the frame's error before trusting its picture, and then samples points or counts
 * colours. Walls that glow in pure colours stand before separate cameras, so the colour in the
 * middle of a frame tells which camera was seen there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/render/CornerScene.h"
#include "platform/render/OffscreenFrame.h"
#include "platform/render/SceneFrame.h"

namespace {

using namespace engine;
using namespace platform;
using test::OffscreenFrame;

// Counts pixels whose red, green and blue each differ from the colour by less than the tolerance;
// alpha is ignored. Channels are cut down to whole bytes, so 0.5 becomes 127 and the default
// tolerance accepts 88 to 166.
int CountNear(const Picture& picture, Color color, int tolerance = 40) {
  const int r = int(color.r * 255), g = int(color.g * 255), b = int(color.b * 255);
  int count = 0;
  for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    if (std::abs(picture.rgba[i] - r) < tolerance && std::abs(picture.rgba[i + 1] - g) < tolerance &&
        std::abs(picture.rgba[i + 2] - b) < tolerance) {
      ++count;
    }
  }
  return count;
}

// Looks at every fourth pixel both ways, 57,600 samples of a 1280 by 720 frame, so the result is a
// lower bound on the colours present.
std::size_t DistinctColours(const Picture& picture) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.height; y += 4) {
    for (int x = 0; x < picture.width; x += 4) colours.insert(picture.At(x, y));
  }
  return colours.size();
}

// Both variants build the same scene and differ in whether the outline is enabled, so a difference
// between their pictures can be laid to the outline.
OffscreenFrame Corner(bool outlined) {
  return test::RenderOffscreen([outlined](World& world) {
    test::CornerScene scene(world);
    scene.outlinedBox->GetComponent<Outline>()->SetEnabled(outlined);
  });
}

TEST(GlRenderDeviceTest, TheCornerIsDrawnLitTextedAndItsAimedBoxOutlined) {
  const OffscreenFrame outlined = Corner(true);
  ASSERT_EQ(outlined.error, "");
  test::KeepPicture(outlined.picture, "corner");
  ASSERT_EQ(outlined.picture.width, 1280);
  ASSERT_EQ(outlined.picture.height, 720);
  EXPECT_GT(DistinctColours(outlined.picture), 500u) << "a lit scene, not a flat fill";
  EXPECT_NE(outlined.picture.At(640, 360), outlined.picture.At(5, 5));
  // The coins panel's text is white on a dark panel, top left.
  int white = 0;
  // The shift drops alpha and leaves red, green and blue; glyph edges blended with the panel are
  // not pure white and do not count.
  for (int x = 30; x < 270; ++x) white += (outlined.picture.At(x, 50) >> 8) == 0xFFFFFF;
  EXPECT_GT(white, 5) << "the label's glyphs cross its middle row";
  const OffscreenFrame plain = Corner(false);
  ASSERT_EQ(plain.error, "");
  // A tolerance of 12 instead of 40 keeps similar colours out. Those that still match occur in the
  // plain picture too, which is why its count is the baseline to beat by 300.
  const int outlinePixels = CountNear(outlined.picture, OutlineColor(1), 12);
  EXPECT_GT(outlinePixels, CountNear(plain.picture, OutlineColor(1), 12) + 300) << "the outline around the aimed box";
}

// A camera of a higher depth draws over the one below it, which it does not clear.
TEST(GlRenderDeviceTest, CamerasDrawInDepthOrder) {
  const OffscreenFrame frame = test::RenderOffscreen([](World& world) {
    const auto wall = [&world](float x, Color color) {
      GameObject& object = world.CreateGameObject("Wall");
      object.transform().SetLocalPosition({x, 0, 5});
      object.transform().SetLocalScale({4, 4, 1});
      auto& mesh = object.AddComponent<MeshRenderer>();
      // A black base with emission makes the wall's colour its own, rather than a result of the
      // lighting.
      mesh.material.color = Color::Black();
      mesh.material.emission = color;
    };
    wall(0, {1, 0, 0, 1});
    wall(100, {0, 1, 0, 1});
    // Created before the player's camera though it must be drawn after it: drawing in order of
    // creation would leave the middle red.
    GameObject& security = world.CreateGameObject("SecurityCamera");
    security.transform().SetLocalPosition({100, 0, 0});
    security.AddComponent<Camera>().depth = 1;
    world.CreateGameObject("PlayerCamera").AddComponent<Camera>();
  }, 1, 320, 180);
  ASSERT_EQ(frame.error, "");
  EXPECT_EQ(frame.picture.At(160, 90), 0x00FF00FFu);
}

// What a frame shows under a cover is not drawn: a screen camera under a later one that
// fills the frame, every screen camera under an opaque picture over the whole interface.
TEST(GlRenderDeviceTest, ACameraThatIsCoveredIsNotDrawn) {
  struct Case {
    const char* name;
    float upperFarPlane;  // of the camera drawn second, over the first
    Color pictureTint;    // of a picture over the whole screen; none when clear
    int scenePasses;  // the picture's camera's (drawn once at least) and the screen's
    Color middle;
  };
  // The picture's camera accounts for one pass in every case. A filled upper camera adds one, a
  // short far plane adds the lower camera as well, and an opaque picture removes both.
  // Half-transparent blue hides neither the upper camera nor its effect on the lower, hence two
  // passes and a mix of green and blue.
  const Case cases[] = {
      {"the upper camera fills the frame", 1000, {1, 1, 1, 0}, 2, {0, 1, 0, 1}},
      {"the upper camera's far plane cuts its sky off", 20, {1, 1, 1, 0}, 3, {0, 1, 0, 1}},
      {"a picture covers the screen", 1000, {1, 1, 1, 1}, 1, {0, 0, 1, 1}},
      {"a see-through picture covers the screen", 1000, {1, 1, 1, 0.5f}, 2, {0, 0.5f, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    const OffscreenFrame frame = test::RenderOffscreen([&c](World& world) {
      const auto wall = [&world](float x, Color color) {
        GameObject& object = world.CreateGameObject("Wall");
        object.transform().SetLocalPosition({x, 0, 5});
        object.transform().SetLocalScale({4, 4, 1});
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.material.color = Color::Black();
        mesh.material.emission = color;
      };
      wall(0, {1, 0, 0, 1});
      wall(100, {0, 1, 0, 1});
      wall(200, {0, 0, 1, 1});
      world.CreateGameObject("PlayerCamera").AddComponent<Camera>();
      GameObject& security = world.CreateGameObject("SecurityCamera");
      security.transform().SetLocalPosition({100, 0, 0});
      Camera& upper = security.AddComponent<Camera>();
      upper.depth = 1;
      // The wall is about 5 away, so even a far plane of 20 leaves the middle green; what changes
      // is whether the camera covers the rest of the frame.
      upper.farClipPlane = c.upperFarPlane;
      // The picture's camera, looking at the blue wall, is drawn whatever covers the screen.
      GameObject& lens = world.CreateGameObject("PictureCamera");
      lens.transform().SetLocalPosition({200, 0, 0});
      Camera& picture = lens.AddComponent<Camera>();
      // The image below shows this camera's output by using the same name as its texture.
      picture.targetTexture = "Feed";
      // A clear tint stands for no picture, so the world gets no canvas either.
      if (c.pictureTint.a <= 0) return;
      world.CreateGameObject("Canvas").AddComponent<Canvas>();
      GameObject& feed = world.CreateGameObject("Feed", &world.Find("Canvas")->transform());
      RectTransform& rect = RectTransformOf(feed);
      rect.anchorMin = {0, 0};
      rect.anchorMax = {1, 1};
      rect.sizeDelta = {0, 0};
      auto& image = feed.AddComponent<Image>();
      image.texture = "Feed";
      image.color = c.pictureTint;
    }, 1, 320, 180);
    ASSERT_EQ(frame.error, "") << c.name;
    EXPECT_EQ(frame.scenePasses, c.scenePasses) << c.name;
    // The sampled pixel is wrapped in a picture of one pixel to reuse CountNear, whose tolerance
    // absorbs the rounding of the half-and-half blend.
    Picture middle;
    middle.width = middle.height = 1;
    const std::uint32_t pixel = frame.picture.At(160, 90);
    middle.rgba = {std::uint8_t(pixel >> 24), std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), 0xFF};
    EXPECT_EQ(CountNear(middle, c.middle), 1) << c.name << ": " << std::hex << pixel;
  }
}

// The interface's programs are built as its paints first show, so a start-up pays for
// those its first frame needs and no more; every shape and the glyphs share one.
TEST(GlRenderDeviceTest, TheInterfaceBuildsOnlyTheProgramsItsPaintsNeed) {
  struct Case {
    const char* name;
    bool panel;
    bool label;
    bool everyShape;
    int programs;
  };
  // The first case still has a canvas, which shows that a canvas with nothing to paint costs no
  // program; the others stay at one whatever mix of shapes and text is added.
  const Case cases[] = {{"nothing on the interface", false, false, false, 0},
                        {"a panel", true, false, false, 1},
                        {"a panel with a label", true, true, false, 1},
                        {"a panel and every other shape, one cut to a sector", true, false, true, 1}};
  for (const Case& c : cases) {
    const OffscreenFrame frame = test::RenderOffscreen([&c](World& world) {
      world.CreateGameObject("MainCamera").AddComponent<Camera>();
      GameObject& canvas = world.CreateGameObject("Canvas");
      canvas.AddComponent<Canvas>();
      if (!c.panel) return;
      GameObject& panel = world.CreateGameObject("Panel", &canvas.transform());
      RectTransformOf(panel).sizeDelta = {200, 80};
      panel.AddComponent<Image>().color = {0.1f, 0.1f, 0.2f, 0.9f};
      if (c.everyShape) {
        // With the plain panel these make four different shapes, and the sector cut applies to the
        // three new ones.
        for (const char* sprite : {"circle", "ring", "arrow"}) {
          GameObject& shape = world.CreateGameObject(sprite, &canvas.transform());
          RectTransformOf(shape).sizeDelta = {40, 40};
          auto& image = shape.AddComponent<Image>();
          image.sprite = sprite;
          image.type = Image::Type::Filled;
          image.fillMethod = Image::FillMethod::Radial360;
          image.SetFillAmount(0.6f);
        }
      }
      if (!c.label) return;
      GameObject& label = world.CreateGameObject("Label", &panel.transform());
      RectTransformOf(label).sizeDelta = {200, 80};
      auto& text = label.AddComponent<Text>();
      text.text = "00:42";
      text.fontSize = 30;
    }, 2, 320, 180);
    ASSERT_EQ(frame.error, "") << c.name;
    EXPECT_EQ(frame.interfacePrograms, c.programs) << c.name;
  }
}

// The full corner is used so that meshes, outline and interface must all cope with one pixel. No
// colour is expected, just a frame without error and the 4 bytes of one RGBA pixel.
TEST(GlRenderDeviceTest, ATinyTargetIsStillDrawn) {
  const OffscreenFrame frame = test::RenderOffscreen([](World& world) { test::CornerScene scene(world); }, 1, 1, 1);
  ASSERT_EQ(frame.error, "");
  EXPECT_EQ(frame.picture.width, 1);
  EXPECT_EQ(frame.picture.rgba.size(), 4u);
}

}  // namespace

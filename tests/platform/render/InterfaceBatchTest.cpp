/*
 * Checks how the interface's draw list becomes vertices and runs for the renderer, without any
 * graphics device. Tests place images and texts in a scene, build the batch and compare exact
 * positions, shape parameters and colours. A quad takes six vertices, so item n of a list of plain
 * quads starts at vertex 6n, and the indices used throughout follow from that.
 */
#include <gtest/gtest.h>

#include "../../engine/ui/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/render/BuiltinFont.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/InterfaceBatch.h"

namespace {

using namespace engine;
using namespace platform;

class InterfaceBatchTest : public ::testing::Test {
 protected:
  // The returned reference is to the batch's own vertices. The runs describe the same build, so
  // tests read them after calling this.
  const std::vector<UiVertex>& Build() {
    batch.Build(scene.ui().drawList(), {1280, 720}, font, atlas);
    return batch.vertices();
  }

  test::UiTestScene scene;
  BuiltinFont font;
  GlyphAtlas atlas;
  InterfaceBatch batch;
};

TEST_F(InterfaceBatchTest, AnImageIsOneQuadOfItsShapeOverItsScreenRectangle) {
  auto& image = scene.BoxWith<Image>("Panel", {100, 50}, {200, 80});
  image.color = {1, 0, 0, 0.5f};
  const auto& vertices = Build();
  ASSERT_EQ(vertices.size(), 6u);
  // Vertex 0 is the top left corner and vertex 2 the bottom right: 100 + 200 and 50 + 80 give
  // (300, 130).
  EXPECT_EQ(vertices[0].position, Vector2(100, 50));
  EXPECT_EQ(vertices[2].position, Vector2(300, 130));
  EXPECT_EQ(vertices[0].local, Vector2(-100, -40)) << "measured from the centre";
  // The shape's kind, then half the width, half the height and the corner radius.
  EXPECT_EQ(vertices[0].shape, Vector4(float(UiShape::Panel), 100, 40, 14));
  EXPECT_EQ(vertices[0].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(InterfaceBatchTest, SpriteNamesChooseTheShape) {
  // Case does not matter, a longer name can match by a part of it, and names that match nothing
  // fall back to the panel.
  const std::pair<const char*, UiShape> names[] = {
      {"", UiShape::Panel}, {"circle", UiShape::Circle}, {"RING", UiShape::Ring},
      {"arrow", UiShape::Arrow}, {"square", UiShape::Square}, {"Crosshair", UiShape::Circle},
      {"joystick_handle", UiShape::Circle}, {"message_box", UiShape::Panel}, {"no such picture", UiShape::Panel}};
  for (const auto& [name, shape] : names) EXPECT_EQ(UiShapeOf(name), shape) << name;
}

TEST_F(InterfaceBatchTest, BackdropsHaveSquareCornersAndLongCirclesArePills) {
  scene.BoxWith<Image>("Backdrop", {0, 0}, {1280, 720});
  scene.BoxWith<Image>("Coins", {0, 0}, {200, 60}).sprite = "coin";
  scene.BoxWith<Image>("Knob", {0, 0}, {60, 60}).sprite = "circle";
  const auto& vertices = Build();
  EXPECT_EQ(vertices[0].shape.w, 0);
  // An image of 200 by 60 would stretch a circle, so it becomes a panel whose radius equals half
  // its height, 30; the knob of 60 by 60 stays a circle.
  EXPECT_EQ(vertices[6].shape, Vector4(float(UiShape::Panel), 100, 30, 30));
  EXPECT_EQ(vertices[12].shape.x, float(UiShape::Circle));
}

TEST_F(InterfaceBatchTest, FillsCutTheQuadOrPassTheSectorToTheShader) {
  auto& bar = scene.BoxWith<Image>("Bar", {0, 0}, {200, 20});
  bar.type = Image::Type::Filled;
  bar.SetFillAmount(0.25f);
  auto& ring = scene.BoxWith<Image>("Countdown", {300, 0}, {100, 100});
  ring.sprite = "circle";
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = 2;
  ring.fillClockwise = false;
  ring.SetFillAmount(0.6f);
  const auto& vertices = Build();
  ASSERT_EQ(vertices.size(), 12u);
  // A linear fill shortens the quad itself: 0.25 of 200 is 50. The radial one keeps its full quad
  // and carries its amount, 0.6, and origin, 2, in the vertices.
  EXPECT_EQ(vertices[2].position, Vector2(50, 20)) << "a quarter of the bar";
  // An x of 2 marks a quad without a sector, where a radial fill has its amount.
  EXPECT_EQ(vertices[0].fill.x, 2) << "no sector cut";
  EXPECT_EQ(vertices[6].fill, Vector4(0.6f, 2, 0, 0));
}

TEST_F(InterfaceBatchTest, ControlsLookPressedOrUnusable) {
  auto& image = scene.BoxWith<Image>("Button", {0, 0}, {100, 100});
  image.color = {1, 1, 1, 1};
  auto& button = image.gameObject().AddComponent<Button>();
  const Color normal = ControlTint(image, image.color);
  EXPECT_EQ(normal, image.color);
  button.interactable = false;
  const Color disabled = ControlTint(image, image.color);
  EXPECT_LT(disabled.a, 1);
  EXPECT_LT(disabled.r, 1);
  // The button is made usable again first, so that the group alone can cause the disabled look.
  button.interactable = true;
  button.gameObject().AddComponent<CanvasGroup>().interactable = false;
  EXPECT_EQ(ControlTint(image, image.color), disabled) << "a group that forbids interaction counts too";
}

TEST_F(InterfaceBatchTest, TextsBecomeOneGlyphQuadPerInkedCharacterInTheGroupsAlpha) {
  auto& label = scene.BoxWith<Text>("Label", {10, 600}, {400, 50});
  // Six characters remain once the tags are taken out; the two spaces leave no ink, which makes
  // four quads.
  label.text = "ab <color=#ff0000>c</color> é";
  label.fontSize = 20;
  label.color = {1, 1, 1, 0.8f};
  label.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  const auto& vertices = Build();
  ASSERT_EQ(vertices.size(), 4u * 6) << "a, b, c and the question mark standing for é";
  for (const UiVertex& vertex : vertices) EXPECT_EQ(vertex.shape.x, float(UiShape::Glyph));
  // The label's alpha times the group's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(vertices[0].color.a, 0.4f);
  // Vertex 12 opens the third quad, the c. The tag's colour replaces the label's along with its
  // 0.8 alpha, so 1 * 0.5 remains.
  EXPECT_EQ(vertices[12].color, (Color{1, 0, 0, 0.5f})) << "a tagged run: its own colour, the group's alpha";
  EXPECT_LT(vertices[0].position.x, vertices[6].position.x);
  EXPECT_GE(vertices[0].position.x, 10);
  EXPECT_LE(vertices[2].position.y, 650) << "inside the top of the rectangle";
}

// Each run is drawn by the one small shader of its paint.
TEST_F(InterfaceBatchTest, QuadsPaintedAlikeShareARun) {
  scene.BoxWith<Image>("Panel", {0, 0}, {100, 100});
  scene.BoxWith<Image>("Square", {0, 0}, {100, 100}).sprite = "square";
  scene.BoxWith<Text>("Label", {0, 200}, {300, 40}).text = "ab";
  scene.BoxWith<Image>("Knob", {0, 0}, {60, 60}).sprite = "circle";
  auto& timer = scene.BoxWith<Image>("Timer", {0, 0}, {60, 60});
  timer.sprite = "circle";
  timer.type = Image::Type::Filled;
  timer.fillMethod = Image::FillMethod::Radial360;
  timer.SetFillAmount(0.5f);
  Build();
  const auto& runs = batch.runs();
  // Five items make four runs: panel and square fill vertices 0 to 11, the two letters 12 to 23,
  // then the knob and the timer take six each. Those two share the ellipse paint, but the timer's
  // sector sets it apart.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].paint, UiPaint::RoundedBox);
  EXPECT_EQ(runs[0].count, 12) << "a panel and a square are both rounded boxes";
  EXPECT_EQ(runs[1].paint, UiPaint::Glyph);
  EXPECT_EQ(runs[1].first, 12);
  EXPECT_EQ(runs[2].paint, UiPaint::Ellipse);
  EXPECT_FALSE(runs[2].radial);
  EXPECT_TRUE(runs[3].radial);
}

TEST_F(InterfaceBatchTest, InvisibleAndDegenerateItemsDrawNothing) {
  scene.BoxWith<Image>("Clear", {0, 0}, {100, 100}).color.a = 0;
  // Opaque but without height, while the image before it has a size but no alpha: either reason is
  // enough to be skipped.
  scene.BoxWith<Image>("Flat", {0, 0}, {100, 0});
  EXPECT_TRUE(Build().empty());
}

// A render texture's image is its own run, the texture's name with it, so the renderer can
// bind the picture; the quad's corners are the picture's corners.
TEST_F(InterfaceBatchTest, AnImageShowingATextureIsAPictureRunOfItsOwn) {
  scene.BoxWith<Image>("Below", {0, 0}, {100, 100});
  auto& feed = scene.BoxWith<Image>("Feed", {100, 50}, {640, 360});
  feed.texture = "SecurityFeed";
  feed.sprite = "circle";  // the picture wins over the sprite
  scene.BoxWith<Image>("Above", {0, 0}, {100, 100});
  const auto& vertices = Build();
  const auto& runs = batch.runs();
  // The images below and above have the same paint, yet must not merge across the picture, or one
  // of them would be drawn out of order.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].paint, UiPaint::Picture);
  EXPECT_EQ(runs[1].texture, "SecurityFeed");
  EXPECT_EQ(runs[1].first, 6);
  EXPECT_EQ(runs[1].count, 6);
  EXPECT_EQ(runs[2].paint, UiPaint::RoundedBox);
  EXPECT_EQ(vertices[6].position, Vector2(100, 50));
  EXPECT_EQ(vertices[6].local, Vector2(0, 0));
  EXPECT_EQ(vertices[8].position, Vector2(740, 410));
  // For a picture, local runs from 0 to 1 across the quad instead of being measured in pixels from
  // its centre.
  EXPECT_EQ(vertices[8].local, Vector2(1, 1));
}

}  // namespace

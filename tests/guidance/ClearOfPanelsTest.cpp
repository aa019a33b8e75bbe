#include "guidance/ClearOfPanels.h"

#include <gtest/gtest.h>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kArrowAlpha = 0.8f;

// An arrow five metres in front of the eyes, in the middle of a 1280 x 720 screen,
// and a canvas of one-to-one pixels to put panels on.
class ClearOfPanelsTest : public ::testing::Test {
 protected:
  ClearOfPanelsTest() {
    auto* eyes = engine::ObjectBuilder(world, "Eyes").Add<engine::Camera>().Finish().GetComponent<engine::Camera>();
    GameObject& canvasObject = engine::ObjectBuilder(world, "Canvas")
                                   .Add<engine::Canvas>([](engine::Canvas& canvas) {
                                     canvas.scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
                                   })
                                   .Finish();
    canvas = &canvasObject.transform();
    GameObject& arrowObject = engine::ObjectBuilder(world, "Arrow")
                                  .At({0, 0, 5})
                                  .Add<engine::SpriteRenderer>([](engine::SpriteRenderer& sprite) {
                                    sprite.size = {0.3f, 0.45f};
                                    sprite.color.a = kArrowAlpha;
                                  })
                                  .Add<ClearOfPanels>([eyes](ClearOfPanels& guard) {
                                    guard.sprite = guard.GetComponent<engine::SpriteRenderer>();
                                    guard.view = eyes;
                                  })
                                  .Finish();
    arrow = arrowObject.GetComponent<ClearOfPanels>();
  }

  // A panel with a picture, its lower-left corner at `corner` on the screen.
  GameObject& Panel(const char* name, engine::Transform& parent, Vector2 corner, Vector2 size = {200, 200}) {
    GameObject& panel = world.CreateGameObject(name, &parent);
    engine::RectTransform& rect = engine::RectTransformOf(panel);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = corner;
    rect.sizeDelta = size;
    panel.AddComponent<engine::Image>();
    return panel;
  }
  // A holder that draws nothing, covering the whole screen.
  GameObject& Row() {
    GameObject& row = world.CreateGameObject("Row", canvas);
    engine::RectTransform& rect = engine::RectTransformOf(row);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return row;
  }
  void Guard(GameObject& panel) { arrow->panels.push_back(engine::RectTransformOf(panel)); }

  float Alpha() const { return arrow->sprite->color.a; }
  void Frame() { world.Step(1.0f / 60); }

  engine::World world;
  engine::Transform* canvas = nullptr;
  ClearOfPanels* arrow = nullptr;
};

TEST_F(ClearOfPanelsTest, TheArrowSitsInTheMiddleOfTheScreen) {
  engine::Rect onScreen;
  ASSERT_TRUE(arrow->ScreenRect(*arrow->view, onScreen));
  EXPECT_NEAR(onScreen.center().x, 640, 0.5f);
  EXPECT_NEAR(onScreen.center().y, 360, 0.5f);
  EXPECT_GT(onScreen.width, 10);
  EXPECT_GT(onScreen.height, onScreen.width);
}

TEST_F(ClearOfPanelsTest, APanelOverTheArrowHidesItAndMovingItAwayBringsItBack) {
  GameObject& panel = Panel("Panel", *canvas, {560, 280});
  Guard(panel);
  Frame();
  EXPECT_TRUE(arrow->blocked());
  EXPECT_EQ(Alpha(), 0);

  engine::RectTransformOf(panel).anchoredPosition = {20, 20};
  Frame();
  EXPECT_FALSE(arrow->blocked());
  EXPECT_EQ(Alpha(), kArrowAlpha);
}

// A panel brushing one edge of the arrow's picture is enough: the arrow would be drawn
// across its corner.
TEST_F(ClearOfPanelsTest, APanelTouchingOnlyTheArrowsEdgeHidesIt) {
  engine::Rect onScreen;
  ASSERT_TRUE(arrow->ScreenRect(*arrow->view, onScreen));
  Guard(Panel("Panel", *canvas, {onScreen.xMax() - 2, 0}, {200, 720}));
  Frame();
  EXPECT_TRUE(arrow->blocked());
}

TEST_F(ClearOfPanelsTest, OnlyVisiblePanelsThatTheArrowKnowsCount) {
  GameObject& hidden = Panel("Hidden", *canvas, {560, 280});
  hidden.SetActive(false);
  Guard(hidden);
  Panel("NotAPanel", *canvas, {560, 280});  // the crosshair, say: not in the list
  Frame();
  EXPECT_FALSE(arrow->blocked());
  EXPECT_EQ(Alpha(), kArrowAlpha);
}

// The row of orders draws nothing itself and covers the screen's width: only the panels
// in it count.
TEST_F(ClearOfPanelsTest, AHolderCoversOnlyWhatItsVisibleChildrenCover) {
  GameObject& row = Row();
  Guard(row);
  Panel("Aside", row.transform(), {20, 20});
  Frame();
  EXPECT_FALSE(arrow->blocked());

  GameObject& over = Panel("Over", row.transform(), {560, 280});
  Frame();
  EXPECT_TRUE(arrow->blocked());
  over.SetActive(false);
  Frame();
  EXPECT_FALSE(arrow->blocked());
}

TEST_F(ClearOfPanelsTest, AnArrowBehindTheCameraIsLeftAlone) {
  Guard(Panel("Everywhere", *canvas, {0, 0}, {1280, 720}));
  arrow->transform().SetPosition({0, 0, -5});
  Frame();
  EXPECT_FALSE(arrow->blocked());
  EXPECT_EQ(Alpha(), kArrowAlpha);
}

// Whoever shows and hides the arrow keeps its switch: the guard never turns it on again,
// and an arrow shown again is seen at once where nothing covers it.
TEST_F(ClearOfPanelsTest, TheRenderersSwitchStaysWithTheArrowsOwner) {
  GameObject& panel = Panel("Panel", *canvas, {560, 280});
  Guard(panel);
  Frame();
  arrow->sprite->SetEnabled(false);
  panel.SetActive(false);
  Frame();
  EXPECT_FALSE(arrow->sprite->enabled());

  arrow->sprite->SetEnabled(true);
  Frame();
  EXPECT_EQ(Alpha(), kArrowAlpha);
}

}  // namespace
}  // namespace game

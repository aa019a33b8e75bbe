/*
 * Checks how anchors, pivot, size and scale turn into screen rectangles, and how the canvas picks
 * its scale from the screen size. Tests place objects in a scene whose canvas is 1280x720 units,
 * run a layout pass and read the rectangle it stored. Changes to the screen or a placement take
 * effect at the next pass, which either LayoutNow or a hit test can bring about. Unusable input,
 * such as a NaN position or a zero reference size, has to end in a finite fallback and a warning.
 */
#include <gtest/gtest.h>

#include <limits>

#include "UiTestScene.h"
#include "support/LogCapture.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Anchors and scales are float products, so the sides are compared within a thousandth of a pixel.
// A NaN still fails, since no difference to it is within the tolerance.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// One placement with the rectangle expected on each screen; the second is the first times two,
// position and size alike.
struct PlacementCase {
  const char* what;
  test::UiTestScene::Placement placement;
  Rect at1280x720;
  Rect at2560x1440;  // the canvas follows the width: scale 2
};

// The canvas is 1280x720 units on both screens; the second one has twice the pixels.
TEST(RectTransformTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
  // A placement lists the lower and upper anchor, the pivot, the position and the size. The
  // centred box starts at 640 - 50 = 590 and 360 - 25 = 335. Between separate anchors the size is
  // added to the span they cover, so -40 across 1280 leaves 1240, a margin of 20 on both sides.
  const PlacementCase cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
       {590, 335, 100, 50}, {1180, 670, 200, 100}},
      {"lower-left corner, pivot at its own corner",
       {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {10, 20, 100, 50}, {20, 40, 200, 100}},
      {"upper-right corner, pivot top right",
       {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, {1170, 660, 100, 50},
       {2340, 1320, 200, 100}},
      {"stretched with a margin of 20", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
       {20, 20, 1240, 680}, {40, 40, 2480, 1360}},
      {"bottom strip, stretched across", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}},
       {0, 5, 1280, 80}, {0, 10, 2560, 160}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, because the larger screen set below would otherwise carry over
    // into the next one.
    test::UiTestScene scene;
    RectTransform& rect = RectTransformOf(scene.Place("Box", c.placement));
    scene.LayoutNow();
    ExpectRect(rect.screenRect(), c.at1280x720);
    scene.ui().SetScreenSize(2560, 1440);
    scene.LayoutNow();
    ExpectRect(rect.screenRect(), c.at2560x1440);
  }
}

TEST(RectTransformTest, ChildrenPlaceInsideTheirParentAndItsScale) {
  test::UiTestScene scene;
  GameObject& panel = scene.Box("Panel", {100, 100}, {400, 200});
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});  // about its pivot, the lower-left corner
  // On screen the halved panel ends at (300, 200), and the child hangs from that corner by its own
  // upper-right one. At half size it is 50x50 and starts at (250, 150). Its rect() stays unscaled
  // and is measured from the pivot, hence -100 to 0.
  GameObject& child = scene.Place("Child", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}},
                                  &panel.transform());
  scene.LayoutNow();
  ExpectRect(RectTransformOf(panel).screenRect(), {100, 100, 200, 100});
  ExpectRect(RectTransformOf(child).screenRect(), {250, 150, 50, 50});
  ExpectRect(RectTransformOf(child).rect(), {-100, -100, 100, 100});
}

TEST(RectTransformTest, ObjectsWithoutRectanglePassTheirParentsOn) {
  test::UiTestScene scene;
  GameObject& panel = scene.Box("Panel", {100, 100}, {400, 200});
  GameObject& plain = scene.world.CreateGameObject("Plain", &panel.transform());
  // Stretched over its parent with no margin, the child shows directly which area it was given.
  GameObject& child = scene.Place("Child", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                  &plain.transform());
  scene.LayoutNow();
  ExpectRect(RectTransformOf(child).screenRect(), {100, 100, 400, 200});
}

TEST(RectTransformTest, CanvasScaleMatchesWidthHeightOrABlend) {
  struct Case {
    float match;
    int width, height;
    float scale;
  };
  // The blend works on ratios rather than as a plain average: a width ratio of 2 and a height
  // ratio of 0.5 at match 0.5 give 1, where an average would give 1.25.
  const Case cases[] = {
      {0, 2560, 720, 2},    // width doubled
      {1, 2560, 720, 1},    // height unchanged
      {0.5f, 2560, 360, 1}, // double and half cancel
      {0, 640, 720, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.match << " " << c.width << "x" << c.height);
    test::UiTestScene scene;
    scene.canvas.matchWidthOrHeight = c.match;
    scene.ui().SetScreenSize(c.width, c.height);
    EXPECT_NEAR(scene.canvas.ScaleFor(scene.ui().screen()), c.scale, 1e-5f);
    scene.LayoutNow();
    // Whatever the scale, the canvas itself covers the whole screen in pixels.
    ExpectRect(scene.canvas.rectTransform().screenRect(), {0, 0, float(c.width), float(c.height)});
  }
}

TEST(RectTransformTest, ConstantPixelSizeUsesTheFactor) {
  test::UiTestScene scene;
  scene.canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  // The factor applies whatever the screen size is: 10 x 2 = 20 and 50 x 2 = 100.
  scene.canvas.scaleFactor = 2;
  RectTransform& rect = RectTransformOf(scene.Box("Box", {10, 10}, {50, 50}));
  scene.LayoutNow();
  ExpectRect(rect.screenRect(), {20, 20, 100, 100});
}

TEST(RectTransformTest, UnusableCanvasScaleWarnsAndFallsBackToOne) {
  test::LogCapture log;
  test::UiTestScene scene;
  // A reference size of zero leaves no ratio to the screen that could serve as a scale.
  scene.canvas.referenceResolution = {0, 0};
  RectTransform& rect = RectTransformOf(scene.Box("Box", {10, 10}, {50, 50}));
  // Two passes, so that the count of one shows the warning is not repeated for every layout.
  scene.LayoutNow();
  scene.LayoutNow();
  ExpectRect(rect.screenRect(), {10, 10, 50, 50});
  EXPECT_EQ(log.Count("Canvas 'Canvas' has no usable scale; it is drawn at scale 1."), 1);
}

TEST(RectTransformTest, ScreenSizesBelowOnePixelAreRefused) {
  test::LogCapture log;
  test::UiTestScene scene;
  // The height is valid here; one bad side is enough to refuse the whole size.
  scene.ui().SetScreenSize(0, 720);
  EXPECT_EQ(scene.ui().screen().width, 1280);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "A screen of 0x720 pixels was refused; it stays 1280x720."));
}

TEST(RectTransformTest, NotANumberLaysOutEmptyWithOneWarning) {
  test::LogCapture log;
  test::UiTestScene scene;
  GameObject& broken = scene.Box("Broken", {10, 10}, {50, 50});
  RectTransformOf(broken).anchoredPosition.x = std::numeric_limits<float>::quiet_NaN();
  // The child's own numbers are finite, so a NaN could reach it only through its parent.
  GameObject& child = scene.Box("Child", {0, 0}, {10, 10}, &broken.transform());
  scene.LayoutNow();
  scene.LayoutNow();
  EXPECT_TRUE(RectTransformOf(broken).screenRect().IsEmpty());
  EXPECT_TRUE(RectTransformOf(child).screenRect().IsFinite());
  EXPECT_TRUE(RectTransformOf(child).screenRect().IsEmpty());
  EXPECT_EQ(log.Count("'Canvas/Broken' has a rectangle that is not a number; it is laid out empty."), 1);
}

TEST(RectTransformTest, ContainsScreenPointUsesTheLaidOutRectangle) {
  test::UiTestScene scene;
  RectTransform& rect = RectTransformOf(scene.Box("Box", {100, 100}, {50, 50}));
  // No LayoutNow comes before this, so the query has to run the pending layout itself. The lower
  // and left edges belong to the box, while x = 150, its right edge, does not; two boxes side by
  // side thus never both claim a point on their shared edge.
  EXPECT_TRUE(RectangleContainsScreenPoint(rect, {100, 100}));  // lays out when due
  EXPECT_TRUE(RectangleContainsScreenPoint(rect, {149.9f, 149.9f}));
  EXPECT_FALSE(RectangleContainsScreenPoint(rect, {150, 120}));
  EXPECT_FALSE(RectangleContainsScreenPoint(rect, {99, 120}));
}

TEST(RectTransformTest, RectanglesOutsideACanvasOrInactiveAreNotLaidOut) {
  test::UiTestScene scene;
  // Created at the root of the world, so it has no canvas above it to be laid out by.
  GameObject& loose = scene.world.CreateGameObject("Loose");
  RectTransform& looseRect = RectTransformOf(loose);
  GameObject& hidden = scene.Box("Hidden", {0, 0}, {50, 50});
  hidden.AddComponent<Image>();
  hidden.SetActive(false);
  scene.LayoutNow();
  EXPECT_FALSE(looseRect.isLaidOut());
  EXPECT_FALSE(RectTransformOf(hidden).isLaidOut());
  EXPECT_FALSE(RectangleContainsScreenPoint(RectTransformOf(hidden), {10, 10}));
  // Activating the object makes a layout due, and the next query runs it without a call to
  // LayoutNow.
  hidden.SetActive(true);
  EXPECT_TRUE(RectangleContainsScreenPoint(RectTransformOf(hidden), {10, 10}));
}

TEST(RectTransformTest, CopiesKeepThePlacement) {
  test::UiTestScene scene;
  GameObject& original = scene.Box("Panel", {30, 40}, {50, 60});
  // The canvas is the copy's parent, so the same placement values must give the same screen
  // rectangle.
  GameObject& copy = scene.world.Instantiate(original, &scene.canvas.transform());
  scene.LayoutNow();
  ExpectRect(RectTransformOf(copy).screenRect(), {30, 40, 50, 60});
}

}  // namespace
}  // namespace engine

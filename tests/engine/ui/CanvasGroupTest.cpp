/*
 * Checks the opacity that UI layout works out for drawing: the alphas of nested canvas groups
 * times the graphic's own, read back from its draw item. A table covers nested groups, and a
 * second test covers a group on the same object as its graphic and a change that arrives with the
 * next layout.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

TEST(CanvasGroupTest, AlphasMultiplyDownTheTree) {
  struct Case {
    const char* what;
    // The first two are group alphas, the third the image colour's: 0.5 * 0.8 * 0.5 draws at 0.2.
    // Each group value is clamped before multiplying, so 2 and -1 count as 1 and 0.
    float outer, inner, own;
    bool innerIgnoresParents;
    float drawn;
  };
  const Case cases[] = {
      {"no fading", 1, 1, 1, false, 1},
      {"nested groups multiply", 0.5f, 0.5f, 1, false, 0.25f},
      {"with the graphic's own alpha", 0.5f, 0.8f, 0.5f, false, 0.2f},
      {"inner group starts afresh", 0.5f, 0.8f, 1, true, 0.8f},
      {"out of range reads as 0..1", 2, -1, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::UiTestScene scene;
    GameObject& outer = scene.Box("Outer", {0, 0}, {200, 200});
    outer.AddComponent<CanvasGroup>().alpha = c.outer;
    GameObject& inner = scene.Box("Inner", {0, 0}, {100, 100}, &outer.transform());
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.alpha = c.inner;
    innerGroup.ignoreParentGroups = c.innerIgnoresParents;
    Image& image = scene.BoxWith<Image>("Image", {0, 0}, {50, 50}, &inner.transform());
    image.color.a = c.own;
    const UiDrawItem* item = scene.ui().FindDrawItem(image);
    // Ends the whole test at this row, because the next line reads through the pointer.
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->alpha, c.drawn, 1e-6f);
  }
}

TEST(CanvasGroupTest, TheGroupFadesTheGraphicOnItsOwnObject) {
  test::UiTestScene scene;
  GameObject& panel = scene.Box("Panel", {0, 0}, {200, 200});
  Image& background = panel.AddComponent<Image>();
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  EXPECT_EQ(scene.ui().FindDrawItem(background)->alpha, 0.5f);
  group.alpha = 0;  // a fade's last step; seen at the next layout
  scene.LayoutNow();
  EXPECT_EQ(scene.ui().FindDrawItem(background)->alpha, 0);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include "../engine/ui/UiTestScene.h"
#include "engine/ui/Text.h"
#include "shell/TextSize.h"

namespace game {
namespace {

// The stand-in font: each character is half the font size wide, a line the font size tall.
class TextFitTest : public ::testing::Test {
 protected:
  TextFitTest() : label(scene.BoxWith<engine::Text>("Label", {0, 0}, {100, 40})) {
    label.text = "abcdefgh";  // 80 wide at size 20
    label.fontSize = 20;
    label.wrapping = false;
    label.gameObject().AddComponent<TextFit>();
  }
  void Frames() {
    for (int i = 0; i < 2; ++i) scene.world.Step(1.0 / 60);
  }

  ::test::UiTestScene scene;
  engine::Text& label;
};

TEST_F(TextFitTest, TheTypeGrowsWhileItFitsAndShrinksNoFurtherThanTheRectangleNeeds) {
  struct Case {
    float textScale;
    int scaledSize;
  };
  const Case cases[] = {
      {1.0f, 20}, {1.25f, 25},  // 100 wide: just fits
      {1.5f, 24},               // 30 would be 120 wide: one size smaller at a time until it fits
      {1.0f, 20},               // back to its own size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textScale);
    scene.canvas.textScale = c.textScale;
    Frames();
    EXPECT_EQ(label.scaledFontSize(), c.scaledSize);
  }
}

TEST_F(TextFitTest, ShorterWordsGrowBackAndASizeSetElsewhereIsTheNewLargest) {
  scene.canvas.textScale = 1.5f;
  Frames();
  ASSERT_LT(label.scaledFontSize(), 30);
  label.text = "ab";
  Frames();
  EXPECT_EQ(label.scaledFontSize(), 30);
  label.fontSize = 10;
  Frames();
  EXPECT_EQ(label.scaledFontSize(), 15);
}

TEST_F(TextFitTest, ShrinkToFitStopsAtTheSmallestSizeAskedForEvenWhenTheLinesStillRunOver) {
  label.text = "abcdefghijklmnopqrstuvwxyz";
  scene.LayoutNow();
  ShrinkToFit(label, 12);
  EXPECT_EQ(label.scaledFontSize(), 12);
}

}  // namespace
}  // namespace game

/*
 * Checks the path from a label's source text to the lines drawn: tags are parsed into styled runs,
 * runs are broken into lines, and lines are measured and aligned in the rectangle. Parsing and
 * colours are tested as free functions, the rest through a label in a scene. The font gives every
 * character the same width, so expected sizes can be worked out by counting. Line breaks depend on
 * the laid-out width, so tests that read lines run a layout pass first.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// The default size equals that of the plain style in the run tests; labels from the fixture use 20
// and have to pass it.
TextStyle Style(Color color, int size = 14, bool bold = false, bool italic = false) {
  return {color, size, bold, italic};
}

TEST(RichTextTest, TagsBecomeRuns) {
  struct Case {
    const char* source;
    std::vector<TextRun> runs;
  };
  const TextStyle plain = Style(Color::White());
  // A closing tag returns to the style around it, and an unclosed one holds to the end. Tags that
  // are unknown, have an unusable value or close nothing stay in the text as written, within the
  // same run as their neighbours. A tag pair around nothing yields no run.
  const Case cases[] = {
      {"plain", {{"plain", plain}}},
      {"<color=yellow>Showing</color> banner", {{"Showing", Style(kYellow)}, {" banner", plain}}},
      {"<color=#FF0000>r</color><color=\"#ffff00ff\">y</color>",
       {{"r", Style(kRed)}, {"y", Style(kYellow)}}},
      {"<b>a<i>b</i></b>c",
       {{"a", Style(Color::White(), 14, true)}, {"b", Style(Color::White(), 14, true, true)},
        {"c", plain}}},
      {"<size=20>big</size>", {{"big", Style(Color::White(), 20)}}},
      {"<color=red>open to the end", {{"open to the end", Style(kRed)}}},
      {"<color=red></color>", {}},
      {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", plain}}},
      {"<u>x</u> 1 < 2 > 0", {{"<u>x</u> 1 < 2 > 0", plain}}},
      {"<b>x</i></b>", {{"x</i>", Style(Color::White(), 14, true)}}},
      {"<size=0>x", {{"<size=0>x", plain}}},
      {"tail <", {{"tail <", plain}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(ParseRichText(c.source, plain), c.runs);
  }
}

TEST(ColorTest, NamesAndHexForms) {
  EXPECT_EQ(ParseColor("YELLOW"), kYellow);
  EXPECT_EQ(ParseColor("#f00"), kRed);
  // The fourth pair of digits is the alpha: hex 80 is 128 out of 255.
  EXPECT_EQ(ParseColor("#ff000080")->a, 128 / 255.0f);
  // Seven digits fit no accepted form, and g is not a hex digit.
  EXPECT_FALSE(ParseColor("#ff0000f"));
  EXPECT_FALSE(ParseColor("#gg0000"));
  EXPECT_FALSE(ParseColor(""));
}

class TextTest : public ::testing::Test {
 protected:
  // The stand-in font: each character is half the font size wide, a line the font size.
  Text& Label(const std::string& text, Vector2 size) {
    Text& label = scene.BoxWith<Text>("Label", {0, 0}, size);
    label.text = text;
    label.fontSize = 20;  // 10 units per character, lines 20 tall
    return label;
  }
  // Joins the runs of each line, so that a test compares where lines break without regard to
  // style.
  static std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
      std::string text;
      for (const TextRun& run : line.runs) text += run.text;
      texts.push_back(text);
    }
    return texts;
  }
  test::UiTestScene scene;
};

TEST_F(TextTest, WrapsBetweenWordsAtTheRectangleWidth) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // At 10 units per character a width of 100 holds ten. "Pizza: 2/1" has exactly ten and stays
  // whole; "Ad Start in" would need eleven, so the break comes before "in".
  const Case cases[] = {
      {"Pizza: 2/1", 100, {"Pizza: 2/1"}},
      {"Ad Start in 5", 100, {"Ad Start", "in 5"}},
      {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},  // a word longer than a line is cut
      {"one\ntwo", 500, {"one", "two"}},
      {"one\n\ntwo", 500, {"one", "", "two"}},
      {"a  b", 10, {"a", "b"}},  // spaces at the break vanish
      {"", 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text& label = Label(c.text, {c.width, 100});
    scene.LayoutNow();
    EXPECT_EQ(LineTexts(label.Lines()), c.lines);
    // The scene is shared by all cases, so the old label is removed before the next one of the
    // same name is made.
    scene.world.Destroy(label.gameObject());
    scene.world.Step(1.0 / 60);
  }
}

TEST_F(TextTest, WithoutWrappingOnlyLineFeedsBreak) {
  Text& label = Label("Ad Start in 5", {50, 100});
  label.wrapping = false;
  scene.LayoutNow();
  EXPECT_EQ(LineTexts(label.Lines()), std::vector<std::string>{"Ad Start in 5"});
}

TEST_F(TextTest, PreferredSizeMeasuresCharactersNotBytes) {
  // In UTF-8 the é takes two bytes, so counting bytes would give a width of 50 instead of 40. The
  // preferred width ignores wrapping, but the height counts wrapped lines and so needs the
  // laid-out width: three lines of 20 make 60.
  Text& label = Label("<color=yellow>Café</color>\nab", {30, 100});
  scene.LayoutNow();
  EXPECT_EQ(label.preferredWidth(), 40);    // four characters, tags not counted
  EXPECT_EQ(label.preferredHeight(), 60);   // wrapped at 30: "Caf", "é", "ab"
}

TEST_F(TextTest, MeasurementsFollowTheTextItsSizeAndTheFont) {
  Text& label = Label("abc", {100, 100});
  EXPECT_EQ(label.preferredWidth(), 30);
  // The text and the font size are plain fields, so a measurement kept from before must be checked
  // against them when it is next asked for.
  label.text = "abcd";
  EXPECT_EQ(label.preferredWidth(), 40);
  label.fontSize = 10;
  EXPECT_EQ(label.preferredWidth(), 20);
  // Characters are now as wide as the font size instead of half of it: 4 x 10 = 40.
  scene.ui().SetFont(std::make_unique<FixedAdvanceFont>(1.0f, 1.0f));
  EXPECT_EQ(label.preferredWidth(), 40);
}

// The text size grows the type, not the rectangle; a canvas inside another multiplies the
// outer one's scale, and a measurement made before a change is not reused after it.
TEST_F(TextTest, TheCanvasesTextScaleGrowsTheTypeAndItsMeasurement) {
  Text& label = Label("abc", {100, 100});
  EXPECT_EQ(label.preferredWidth(), 30);
  // The type grows to 20 x 1.5 = 30, so each character takes 15 and three take 45.
  scene.canvas.textScale = 1.5f;
  EXPECT_EQ(label.scaledFontSize(), 30);
  EXPECT_EQ(label.preferredWidth(), 45);
  EXPECT_EQ(label.Runs().front().style.size, 30);
  // A canvas on the label's own object counts too, not just those above it.
  auto& inner = label.gameObject().AddComponent<Canvas>();
  inner.textScale = 1.25f;
  EXPECT_EQ(label.scaledFontSize(), 38);  // 20 x 1.5 x 1.25 = 37.5, rounded
  scene.LayoutNow();
  EXPECT_EQ(engine::FindRectTransform(label.gameObject())->rect().size(), (Vector2{100, 100}));
}

TEST_F(TextTest, AlignmentPlacesTheLines) {
  Text& label = Label("ab\nabcd", {100, 100});
  label.alignment = TextAnchor::LowerRight;
  scene.LayoutNow();
  const std::vector<TextLine> lines = label.Lines();
  ASSERT_EQ(lines.size(), 2u);
  // Offsets run from the top left of the rectangle. Two lines are 40 tall, so at the bottom they
  // start at 60 and 80; "ab" is 20 wide and starts at 80, "abcd" is 40 wide and starts at 60.
  EXPECT_EQ(lines[0].offset, Vector2(80, 60));
  EXPECT_EQ(lines[1].offset, Vector2(60, 80));
  label.alignment = TextAnchor::MiddleCenter;
  // Centred, the first line starts at (100 - 20) / 2 = 40 across and (100 - 40) / 2 = 30 down. The
  // rectangle is unchanged, so no new layout pass is needed.
  EXPECT_EQ(label.Lines()[0].offset, Vector2(40, 30));
}

TEST_F(TextTest, RunsKeepTheTextColourOutsideTags) {
  Text& label = Label("a<color=red>b</color>", {100, 100});
  label.color = Color::Black();
  const std::vector<TextRun> runs = label.Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].style.color, Color::Black());
  EXPECT_EQ(runs[1].style.color, kRed);
  // Without rich text the tags are ordinary characters, and the whole source becomes one run in
  // the label's own style.
  label.richText = false;
  EXPECT_EQ(label.Runs(), (std::vector<TextRun>{{"a<color=red>b</color>", Style(Color::Black(), 20)}}));
}

}  // namespace
}  // namespace engine

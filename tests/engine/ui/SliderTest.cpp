/*
 * Checks how a slider keeps its value within its range, whom it tells about changes, and how the
 * value moves its fill and handle. The fixture puts one slider of 200x20 at (100, 100) and records
 * each notified value in heard. Values arrive through the setters or through pointer events sent
 * to the world's event system. The recorded list is shared within a test, so tests clear it after
 * their preparations when only later changes count.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "UiTestScene.h"
#include "support/LogCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

class SliderTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so scene must stay above slider, whose
  // reference is taken from it. The listener captures this, and heard already exists when the
  // constructor body runs.
  SliderTest() : slider(scene.BoxWith<Slider>("Music", {100, 100}, {200, 20})) {
    slider.gameObject().AddComponent<Image>();  // the background takes the pointer
    slider.onValueChanged.AddListener([this](float value) { heard.push_back(value); });
  }

  test::UiTestScene scene;
  Slider& slider;
  std::vector<float> heard;
};

TEST_F(SliderTest, SettingClampsAndNotifiesOnlyOnChange) {
  struct Case {
    float set;
    float value;
    std::vector<float> heard;
  };
  // The cases form a sequence on one slider: each starts from the value the previous one left, so
  // their order decides which of them are silent.
  const Case cases[] = {
      {0.3f, 0.3f, {0.3f}},
      {0.3f, 0.3f, {}},  // unchanged: silent
      {2, 1, {1}},
      {5, 1, {}},  // clamps to the same value: silent
      {-1, 0, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    heard.clear();
    slider.SetValue(c.set);
    EXPECT_EQ(slider.value(), c.value);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(SliderTest, WholeNumbersRoundHalvesToEven) {
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  struct Case {
    float set, value;
  };
  // The halves 2.5 and 3.5 go to the even neighbours 2 and 4, where rounding up would give 3 for
  // the first. The 12 is held at the maximum of 10.
  for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{7.2f, 7}, Case{12, 10}}) {
    slider.SetValue(c.set);
    EXPECT_EQ(slider.value(), c.value) << c.set;
  }
}

TEST_F(SliderTest, SetValueWithoutNotifyIsSilent) {
  slider.SetValueWithoutNotify(0.7f);
  EXPECT_EQ(slider.value(), 0.7f);
  EXPECT_TRUE(heard.empty());
  // The silent call did store 0.7, so setting it again is no change and stays unheard.
  slider.SetValue(0.7f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, ChangingTheRangeReclampsAndMayNotify) {
  slider.SetMaxValue(10);
  slider.SetValue(8);
  heard.clear();
  slider.SetMaxValue(5);
  EXPECT_EQ(slider.value(), 5);
  // The minimum now lies above the maximum of 5, and the value follows the minimum.
  slider.SetMinValue(6);
  EXPECT_EQ(slider.value(), 6);
  slider.SetMaxValue(20);  // the value fits: silent
  EXPECT_EQ(heard, (std::vector<float>{5, 6}));
  slider.SetValue(9.6f);
  heard.clear();
  // Turning on whole numbers rounds the current 9.6 to 10, which counts as a change.
  slider.SetWholeNumbers(true);
  EXPECT_EQ(heard, std::vector<float>{10});
}

TEST_F(SliderTest, NotANumberIsRefused) {
  test::LogCapture log;
  slider.SetValue(0.5f);
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider.value(), 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Music': a slider value that is not a number was ignored."));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  GameObject& fillArea = scene.Place("Fill Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                     &slider.transform());
  GameObject& fill = scene.Place("Fill", {}, &fillArea.transform());
  GameObject& handleArea = scene.Place("Handle Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                       &slider.transform());
  // The handle has no height of its own, yet 20 is expected below: the slider stretches it across
  // its area.
  GameObject& handle = scene.Place("Handle", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {20, 0}},
                                   &handleArea.transform());
  slider.fillRect = RectTransformOf(fill);
  slider.handleRect = RectTransformOf(handle);
  // With no extra size, the fill covers exactly the span between its anchors.
  RectTransformOf(fill).sizeDelta = {0, 0};
  // A quarter of 200 is 50, so the fill runs from 100 to 150. The handle is centred on its end at
  // 150 and, being 20 wide, starts at 140.
  slider.SetValue(0.25f);
  scene.LayoutNow();
  EXPECT_EQ(RectTransformOf(fill).screenRect(), (Rect{100, 100, 50, 20}));
  EXPECT_EQ(RectTransformOf(handle).screenRect(), (Rect{140, 100, 20, 20}));

  slider.direction = Slider::Direction::RightToLeft;
  // Measured from the right edge at 300, three quarters are 150 units, so the fill starts at 150.
  // The handle lands on the same spot as before, from the other side.
  slider.SetValue(0.75f);
  scene.LayoutNow();
  EXPECT_EQ(RectTransformOf(fill).screenRect(), (Rect{150, 100, 150, 20}));
  EXPECT_EQ(RectTransformOf(handle).screenRect(), (Rect{140, 100, 20, 20}));
}

TEST_F(SliderTest, AFilledImageAsFillGetsTheFillAmount) {
  GameObject& fill = scene.Place("Fill", {}, &slider.transform());
  Image& image = fill.AddComponent<Image>();
  image.type = Image::Type::Filled;
  slider.fillRect = RectTransformOf(fill);
  // For an image of the filled type the value goes into its fill amount, and the anchors stay at
  // full stretch instead of shrinking to 0.4.
  slider.SetValue(0.4f);
  EXPECT_EQ(image.fillAmount(), 0.4f);
  EXPECT_EQ(RectTransformOf(fill).anchorMax, Vector2(1, 1));
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
  EventSystem& events = EventSystem::Of(scene.world);
  // The value is the pointer's distance along the slider: (150 - 100) / 200 = 0.25, and two pixels
  // further 52 / 200 = 0.26.
  events.Process({0, {150, 110}, PointerPhase::Began});  // a quarter along
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  events.Process({0, {152, 110}, PointerPhase::Moved});  // no threshold for sliders
  EXPECT_FLOAT_EQ(slider.value(), 0.26f);
  // This point is outside the slider in both directions, yet the drag still belongs to it because
  // the press began there.
  events.Process({0, {400, 300}, PointerPhase::Moved});  // far past the end
  EXPECT_FLOAT_EQ(slider.value(), 1);
  events.Process({0, {400, 300}, PointerPhase::Ended});
  // One value each for the press and the two moves; the release adds none.
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
  slider.interactable = false;
  EventSystem& events = EventSystem::Of(scene.world);
  // The same press gives 0.25 on an interactable slider, so a value still at 0 shows it was
  // ignored.
  events.Process({0, {150, 110}, PointerPhase::Began});
  events.Process({0, {200, 110}, PointerPhase::Moved});
  EXPECT_EQ(slider.value(), 0);
}

}  // namespace
}  // namespace engine

/*
 * Checks how an image keeps its fill amount and which part of a rectangle it reports as shown. The
 * tests add an Image to a bare object in a world, with no canvas or layout pass, then set the fill
 * and read it back or feed it to FilledRect. Where a loop shares one image, values carry over from
 * case to case, so each case must set every field it depends on.
 */
#include <gtest/gtest.h>

#include <limits>

#include "UiTestScene.h"
#include "support/LogCapture.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

TEST(ImageTest, FillAmountIsClampedToZeroAndOne) {
  struct Case {
    float set, read;
  };
  const Case cases[] = {{-1, 0}, {2, 1}, {0.25f, 0.25f}, {0, 0}, {1, 1},
                        {-std::numeric_limits<float>::infinity(), 0}};
  World world;
  Image& image = world.CreateGameObject("Bar").AddComponent<Image>();
  EXPECT_EQ(image.fillAmount(), 1);  // default
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.read);
  }
}

TEST(ImageTest, NotANumberLeavesTheFillAsItWas) {
  test::LogCapture log;
  World world;
  Image& image = world.CreateGameObject("Bar").AddComponent<Image>();
  // A value other than the default of 1 shows that the NaN neither resets the fill nor turns into
  // an end of the range.
  image.SetFillAmount(0.4f);
  image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(image.fillAmount(), 0.4f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Bar': a fill amount that is not a number was ignored."));
}

TEST(ImageTest, FilledRectShowsThePartTheFillSays) {
  struct Case {
    const char* what;
    Image::Type type;
    Image::FillMethod method;
    int origin;
    Rect shown;
  };
  // The offset corner and unequal sides expose a lost origin or a swapped axis. At a fill of 0.25
  // the shown part is 50 of 200 or 25 of 100; from the far end it starts after the rest, at 10 +
  // 150 = 160 or 20 + 75 = 95.
  const Rect full{10, 20, 200, 100};
  const Case cases[] = {
      {"simple images ignore the fill", Image::Type::Simple, Image::FillMethod::Horizontal, 0, full},
      {"from the left", Image::Type::Filled, Image::FillMethod::Horizontal, 0, {10, 20, 50, 100}},
      {"from the right", Image::Type::Filled, Image::FillMethod::Horizontal, 1, {160, 20, 50, 100}},
      {"from the bottom", Image::Type::Filled, Image::FillMethod::Vertical, 0, {10, 20, 200, 25}},
      {"from the top", Image::Type::Filled, Image::FillMethod::Vertical, 1, {10, 95, 200, 25}},
      {"radial: the renderer cuts it", Image::Type::Filled, Image::FillMethod::Radial360, 0, full},
  };
  World world;
  Image& image = world.CreateGameObject("Bar").AddComponent<Image>();
  image.SetFillAmount(0.25f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image.type = c.type;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    EXPECT_EQ(image.FilledRect(full), c.shown);
  }
}

TEST(ImageTest, AGraphicBringsItsRectangle) {
  World world;
  GameObject& object = world.CreateGameObject("Icon");
  // Nothing but the Image is added, so a rectangle found afterwards must have come with it.
  object.AddComponent<Image>();
  EXPECT_NE(FindRectTransform(object), nullptr);
}

}  // namespace
}  // namespace engine

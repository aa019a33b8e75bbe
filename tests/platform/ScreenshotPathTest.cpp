/*
 * Checks that ScreenshotPath joins a folder and a name built from date and time.
 */
#include "platform/ScreenshotPath.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScreenshotPathTest, NamesThePictureByItsLocalTimeInsideTheFolder) {
  struct Case {
    const char* folder;
    engine::DateTime at;
    const char* path;
  };
  const auto at = [](int year, int month, int day, int hour, int minute, int second) {
    return engine::DateTime::FromParts(year, month, day, hour, minute, second).value();
  };
  // The cases cover a folder with and without a closing slash, which must not be doubled, and
  // padding with zeros: year 7, January 2 becomes 00070102.
  for (const Case& c : {Case{"/data", at(2024, 6, 14, 21, 5, 9), "/data/screenshot-20240614-210509.png"},
                        Case{"/data/", at(2024, 12, 31, 23, 59, 59), "/data/screenshot-20241231-235959.png"},
                        Case{"shots", at(7, 1, 2, 0, 0, 0), "shots/screenshot-00070102-000000.png"}}) {
    EXPECT_EQ(ScreenshotPath(c.folder, c.at), c.path) << c.folder;
  }
}

}  // namespace
}  // namespace platform

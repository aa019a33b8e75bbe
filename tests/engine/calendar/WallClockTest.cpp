#include "engine/calendar/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime::FromParts(year, month, day, hour, minute, second).value();
}

TEST(ManualWallClockTest, UniversalTimeIsLocalTimeLessTheOffset) {
  ManualWallClock clock(At(2024, 7, 1, 20), TimeSpan::FromHours(2));
  EXPECT_EQ(clock.Now(), At(2024, 7, 1, 20));
  EXPECT_EQ(clock.UtcNow(), At(2024, 7, 1, 18));
  clock.SetUtcOffset(TimeSpan::FromHours(-5));
  EXPECT_EQ(clock.UtcNow(), At(2024, 7, 2, 1));
}

TEST(ManualWallClockTest, StandsStillUntilAdvancedOrSet) {
  ManualWallClock clock;
  EXPECT_EQ(clock.Now(), DateTime::MinValue());
  EXPECT_EQ(clock.UtcNow(), DateTime::MinValue());
  clock.Advance(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
  EXPECT_EQ(clock.Now(), At(1, 1, 1, 23, 59));
  clock.Set(At(2024, 3, 5, 14, 7, 9));
  clock.Advance(TimeSpan::FromSeconds(-9));
  EXPECT_EQ(clock.Now(), At(2024, 3, 5, 14, 7));
}

TEST(SystemWallClockTest, AgreesWithTheSystemTimeAndZone) {
  const SystemWallClock clock;
  const std::time_t before = std::time(nullptr);
  const DateTime utc = clock.UtcNow();
  const DateTime local = clock.Now();
  const std::time_t after = std::time(nullptr);
  const auto unixSeconds = [](DateTime time) {
    return (time - At(1970, 1, 1)).Ticks() / TimeSpan::kTicksPerSecond;
  };
  EXPECT_GE(unixSeconds(utc), before);
  EXPECT_LE(unixSeconds(utc), after);

  std::tm zone{};
  localtime_r(&after, &zone);
  const double offsetHours = (local - utc).TotalHours();
  EXPECT_NEAR(offsetHours, zone.tm_gmtoff / 3600.0, 0.01);
}

}  // namespace
}  // namespace engine

/*
 * Holds SystemWallClock against the C library's time and time zone, with its readings taken
 * between two calls of std::time.
 */
#include "platform/SystemWallClock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <ctime>

namespace platform {
namespace {

engine::DateTime At(int year, int month, int day) {
  return engine::DateTime::FromParts(year, month, day).value();
}

TEST(SystemWallClockTest, AgreesWithTheSystemTimeAndZone) {
  const SystemWallClock clock;
  const std::time_t before = std::time(nullptr);
  const engine::DateTime utc = clock.UtcNow();
  const engine::DateTime local = clock.Now();
  const std::time_t after = std::time(nullptr);
  // The division drops the fraction of a second, as std::time does, so both bounds are inclusive.
  const auto unixSeconds = [](engine::DateTime time) {
    return (time - At(1970, 1, 1)).Ticks() / engine::TimeSpan::kTicksPerSecond;
  };
  EXPECT_GE(unixSeconds(utc), before);
  EXPECT_LE(unixSeconds(utc), after);

  std::tm zone{};
  localtime_r(&after, &zone);
  const double offsetHours = (local - utc).TotalHours();
  // tm_gmtoff is in seconds, hence the 3600. The two clock readings are moments apart, which the
  // tolerance of 0.01 hours, or 36 seconds, absorbs.
  EXPECT_NEAR(offsetHours, zone.tm_gmtoff / 3600.0, 0.01);
}

}  // namespace
}  // namespace platform

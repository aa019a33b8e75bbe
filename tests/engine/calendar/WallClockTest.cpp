/*
 * Tests the wall clock, the calendar time a World shows, as opposed to its game time.
 * ManualWallClock holds a local time and an offset from universal time, and moves only when told
 * to. A World owns the clock passed to its constructor, or stands at a fixed evening when given
 * none, which keeps runs repeatable.
 */
#include "engine/calendar/WallClock.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"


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
  // Changing the offset leaves local time alone and recomputes universal time: 20:00 less -5 hours
  // is 01:00 on the next day.
  EXPECT_EQ(clock.UtcNow(), At(2024, 7, 2, 1));
}

TEST(ManualWallClockTest, StandsStillUntilAdvancedOrSet) {
  ManualWallClock clock;
  EXPECT_EQ(clock.Now(), DateTime::MinValue());
  EXPECT_EQ(clock.UtcNow(), DateTime::MinValue());
  clock.Advance(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
  EXPECT_EQ(clock.Now(), At(1, 1, 1, 23, 59));
  clock.Set(At(2024, 3, 5, 14, 7, 9));
  // A negative span turns the clock back, here from 14:07:09 to 14:07:00.
  clock.Advance(TimeSpan::FromSeconds(-9));
  EXPECT_EQ(clock.Now(), At(2024, 3, 5, 14, 7));
}

TEST(WallClockTest, AWorldMadeWithoutAClockStandsAtTheSameEveningEveryTime) {
  World first;
  // Stepping one world and not the other shows that game time does not drive the wall clock.
  first.Step(1.0);
  const World second;
  EXPECT_EQ(first.wallClock().Now(), second.wallClock().Now());
  EXPECT_EQ(first.wallClock().Now(), At(2024, 6, 14, 21));
  EXPECT_EQ(first.wallClock().UtcNow(), first.wallClock().Now());
}

TEST(WallClockTest, AWorldReadsTheClockItWasMadeWith) {
  World world(std::make_unique<ManualWallClock>(At(2025, 12, 31, 23, 30), TimeSpan::FromHours(1)));
  EXPECT_EQ(world.wallClock().Now(), At(2025, 12, 31, 23, 30));
  world.wallClock().Shift(TimeSpan::FromHours(1));
  EXPECT_EQ(world.wallClock().Now(), At(2026, 1, 1, 0, 30));
  // Shift moves universal time along with local time and keeps the offset: 00:30 less one hour is
  // 23:30, an hour later than the 22:30 at the start.
  EXPECT_EQ(world.wallClock().UtcNow(), At(2025, 12, 31, 23, 30));
}

}  // namespace
}  // namespace engine

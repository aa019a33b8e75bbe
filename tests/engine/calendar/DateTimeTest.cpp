/*
 * Pins down the calendar arithmetic of DateTime: building from parts, counting ticks, adding and
 * subtracting spans, comparing, and month lengths. Expected values mostly come from At, which
 * builds a time from parts, so the parameterised FromParts tests carry the weight of the others.
 * The calendar runs from the first tick of year 1 to the last tick of year 9999. Factories answer
 * input outside it with an empty optional, while operators stop at the nearer end and log an
 * error.
 */
#include "engine/calendar/DateTime.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace engine {
namespace {

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  // Parts that name no date fail the running test here but fall back to MinValue, so the test goes
  // on and reports its other checks too.
  const auto time = DateTime::FromParts(year, month, day, hour, minute, second);
  EXPECT_TRUE(time.has_value());
  return time.value_or(DateTime::MinValue());
}

struct PartsCase {
  int year, month, day, hour, minute, second;
  bool valid;
};

// GoogleTest finds this by argument-dependent lookup and prints the parts of a failing parameter
// instead of its raw bytes.
void PrintTo(const PartsCase& c, std::ostream* os) {
  *os << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':'
      << c.second;
}

class DateTimeFromParts : public testing::TestWithParam<PartsCase> {};

TEST_P(DateTimeFromParts, AcceptsOnlyRealDatesAndTimes) {
  const PartsCase& c = GetParam();
  const auto time = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
  ASSERT_EQ(time.has_value(), c.valid);
  // Refused parts leave nothing to read back, and dereferencing the empty optional would be
  // undefined.
  if (!time) return;
  EXPECT_EQ(time->Year(), c.year);
  EXPECT_EQ(time->Month(), c.month);
  EXPECT_EQ(time->Day(), c.day);
  EXPECT_EQ(time->Hour(), c.hour);
  EXPECT_EQ(time->Minute(), c.minute);
  EXPECT_EQ(time->Second(), c.second);
}

// The leap-year rows cover the century rule: 2000 divides by 400 and has a 29 February, 1900
// divides by 100 only and has none. An hour of 24 and a second of 60 are refused, not carried into
// the next unit.
INSTANTIATE_TEST_SUITE_P(Calendar, DateTimeFromParts, testing::Values(
    PartsCase{1, 1, 1, 0, 0, 0, true},
    PartsCase{2024, 3, 5, 14, 7, 9, true},
    PartsCase{9999, 12, 31, 23, 59, 59, true},
    PartsCase{2024, 2, 29, 0, 0, 0, true},
    PartsCase{2000, 2, 29, 0, 0, 0, true},
    PartsCase{2023, 2, 29, 0, 0, 0, false},
    PartsCase{1900, 2, 29, 0, 0, 0, false},
    PartsCase{2024, 4, 31, 0, 0, 0, false},
    PartsCase{2024, 12, 31, 0, 0, 0, true},
    PartsCase{0, 1, 1, 0, 0, 0, false},
    PartsCase{10000, 1, 1, 0, 0, 0, false},
    PartsCase{-1, 1, 1, 0, 0, 0, false},
    PartsCase{2024, 0, 1, 0, 0, 0, false},
    PartsCase{2024, 13, 1, 0, 0, 0, false},
    PartsCase{2024, 1, 0, 0, 0, 0, false},
    PartsCase{2024, 1, 32, 0, 0, 0, false},
    PartsCase{2024, 1, 1, 24, 0, 0, false},
    PartsCase{2024, 1, 1, -1, 0, 0, false},
    PartsCase{2024, 1, 1, 0, 60, 0, false},
    PartsCase{2024, 1, 1, 0, 0, 60, false}));

TEST(DateTimeTest, TicksCountFromTheFirstDayOfTheYearOne) {
  EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
  EXPECT_EQ(DateTime(), DateTime::MinValue());
  // 1970-01-01 is 719,162 days after the first day, and 719,162 * 864,000,000,000 ticks gives this
  // count.
  EXPECT_EQ(At(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(At(2024, 3, 5, 14, 7, 9).Ticks(), 638'452'444'290'000'000);
  // MaxValue is the last tick of 9999-12-31, not its last whole second, so one tick more equals
  // the start of that day plus a full day of ticks.
  EXPECT_EQ(DateTime::MaxValue().Ticks() + 1, At(9999, 12, 31).Ticks() + 864000000000);
}

// Every day of the calendar follows the one before it: this walks all 3.6 million of them.
TEST(DateTimeTest, EveryDayFollowsTheDayBefore) {
  int year = 1, month = 1, day = 1;
  // Integer division drops the part of the last day already gone, which leaves the zero-based
  // number of 9999-12-31.
  const std::int64_t lastDay = DateTime::MaxValue().Ticks() / TimeSpan::kTicksPerDay;
  for (std::int64_t days = 0; days <= lastDay; ++days) {
    const DateTime time = *DateTime::FromTicks(days * TimeSpan::kTicksPerDay);
    // ASSERT stops at the first wrong day; EXPECT would report a failure for nearly every day
    // after it.
    ASSERT_EQ(time.Day(), day) << days;
    ASSERT_EQ(time.Month(), month) << days;
    ASSERT_EQ(time.Year(), year) << days;
    // The expected date is carried forward by hand, so FromTicks is checked against DaysInMonth
    // rather than against its own inverse.
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  // The carry after 9999-12-31 has already moved the expected date into year 10000, which proves
  // the walk covered the whole calendar.
  EXPECT_EQ(year, 10000);
}

TEST(DateTimeTest, FromTicksRefusesTicksOutsideTheCalendar) {
  EXPECT_FALSE(DateTime::FromTicks(-1));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxValue().Ticks() + 1));
  EXPECT_EQ(DateTime::FromTicks(DateTime::MaxValue().Ticks()), DateTime::MaxValue());
}

TEST(DateTimeTest, AddsAndSubtractsSpans) {
  // The sums cross a leap day, a month end and a year end, where a carry between units could go
  // wrong.
  EXPECT_EQ(At(2024, 2, 28, 23) + TimeSpan::FromHours(2), At(2024, 2, 29, 1));
  EXPECT_EQ(At(2024, 3, 1) - TimeSpan::FromSeconds(1), At(2024, 2, 29, 23, 59, 59));
  EXPECT_EQ(At(2023, 12, 31, 12) + TimeSpan::FromDays(1), At(2024, 1, 1, 12));
  EXPECT_EQ(DateTime::MinValue() + TimeSpan::FromHours(24), At(1, 1, 2));
  DateTime time = At(2024, 1, 1);
  time += TimeSpan::FromMinutes(90);
  time -= TimeSpan::FromMinutes(30);
  EXPECT_EQ(time, At(2024, 1, 1, 1));
}

TEST(DateTimeTest, DifferenceIsASpanInEitherOrder) {
  const DateTime claim = At(2024, 3, 5, 14, 7, 9);
  EXPECT_EQ((claim + TimeSpan::FromHours(24) - claim).TotalHours(), 24.0);
  EXPECT_LT((claim + TimeSpan::FromMinutes(23 * 60 + 59) - claim).TotalHours(), 24.0);
  // The claim is 14:07:09 into its day, so the negative difference has an hours part of -14; the
  // whole days are left to Days().
  EXPECT_EQ((DateTime::MinValue() - claim).Hours(), -14);
  EXPECT_EQ((DateTime::MaxValue() - DateTime::MinValue()).Ticks(), DateTime::MaxValue().Ticks());
}

TEST(DateTimeTest, ComparesByTime) {
  EXPECT_LT(At(2024, 3, 5), At(2024, 3, 5, 0, 0, 1));
  EXPECT_GT(At(2025, 1, 1), At(2024, 12, 31, 23, 59, 59));
  EXPECT_EQ(At(2024, 3, 5, 1), At(2024, 3, 5) + TimeSpan::FromHours(1));
}

struct ClampCase {
  DateTime start;
  char operation;  // '+' or '-'
  TimeSpan span;
  DateTime expected;
};

TEST(DateTimeTest, LeavingTheCalendarStopsAtItsEndsAndLogs) {
  const DateTime first = DateTime::MinValue();
  const DateTime last = DateTime::MaxValue();
  const TimeSpan tick = TimeSpan::FromTicks(1);
  // TimeSpan reaches about 10.7 million days either way, far more than the 3.65 million of the
  // calendar, so its extremes overshoot from either end.
  const ClampCase cases[] = {
      {last, '+', tick, last},
      {first, '-', tick, first},
      {first, '+', TimeSpan::MaxValue(), last},
      {last, '+', TimeSpan::MinValue(), first},
      {first, '-', TimeSpan::MinValue(), last},
      {last, '-', TimeSpan::MaxValue(), first},
  };
  for (const ClampCase& c : cases) {
    // A new capture for each case ties the count below to that case alone. Exactly one line is
    // expected: subtracting TimeSpan::MinValue() by negating it first would log a second one,
    // since that negation is itself clamped and logged.
    test::LogCapture log;
    const DateTime result = c.operation == '+' ? c.start + c.span : c.start - c.span;
    EXPECT_EQ(result, c.expected) << c.start.Ticks() << c.operation << c.span.Ticks();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  }
}

TEST(DateTimeTest, DaysInMonthKnowsLeapYears) {
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2400, 2), 29);
  // A month that does not exist has 0 days; it is not reported as an error.
  EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

}  // namespace
}  // namespace engine

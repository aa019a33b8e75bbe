/*
 * Covers TimeSpan, a signed count of ticks: splitting it into parts, converting it to fractional
 * totals, building it from units, and arithmetic. Parts such as Hours() are what remains after the
 * larger units are taken out, while totals such as TotalHours() express the whole span in one
 * unit. Results that do not fit are clamped to an end of the range, NaN becomes zero, and each
 * such case logs one error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calendar/TimeSpan.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// Expected values are put together from whole ticks, so no floating-point rounding enters them.
constexpr std::int64_t kHour = TimeSpan::kTicksPerHour;
constexpr std::int64_t kMinute = TimeSpan::kTicksPerMinute;
constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;

struct PartsCase {
  std::int64_t ticks;
  int days, hours, minutes, seconds;
};

TEST(TimeSpanTest, PartsAreComponentsWithTheSignOfTheSpan) {
  // Parts are cut towards zero and share the sign of the span: minus 25 h 30 min gives -1 day, -1
  // hour and -30 minutes, not -2 days and a positive rest. A single negative tick therefore has
  // all parts 0.
  const PartsCase cases[] = {
      {0, 0, 0, 0, 0},
      {23 * kHour + 59 * kMinute + 59 * kSecond, 0, 23, 59, 59},
      {-(23 * kHour + 59 * kMinute + 59 * kSecond), 0, -23, -59, -59},
      {25 * kHour + 30 * kMinute, 1, 1, 30, 0},
      {-(25 * kHour + 30 * kMinute), -1, -1, -30, 0},
      {-(1 * kHour + 30 * kMinute + 15 * kSecond), 0, -1, -30, -15},
      {-1, 0, 0, 0, 0},
      {-kSecond, 0, 0, 0, -1},
      {48 * kHour, 2, 0, 0, 0},
  };
  for (const PartsCase& c : cases) {
    const TimeSpan span = TimeSpan::FromTicks(c.ticks);
    EXPECT_EQ(span.Days(), c.days) << c.ticks;
    EXPECT_EQ(span.Hours(), c.hours) << c.ticks;
    EXPECT_EQ(span.Minutes(), c.minutes) << c.ticks;
    EXPECT_EQ(span.Seconds(), c.seconds) << c.ticks;
  }
}

TEST(TimeSpanTest, PartsOfTheExtremesStayInTheirRanges) {
  for (TimeSpan span : {TimeSpan::MaxValue(), TimeSpan::MinValue()}) {
    // The absolute value is taken of the parts, because the lowest span itself has no positive
    // counterpart.
    EXPECT_LE(std::abs(span.Hours()), 23);
    EXPECT_LE(std::abs(span.Minutes()), 59);
    EXPECT_LE(std::abs(span.Seconds()), 59);
    EXPECT_LE(std::abs(span.Milliseconds()), 999);
  }
  EXPECT_EQ(TimeSpan::MaxValue().Days(), 10675199);
  EXPECT_EQ(TimeSpan::MinValue().Days(), -10675199);
}

TEST(TimeSpanTest, TotalsKeepTheFraction) {
  // Comparing doubles exactly works here because these totals are whole or halves, which binary
  // holds without error.
  EXPECT_EQ(TimeSpan::FromHours(24).TotalHours(), 24.0);
  EXPECT_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_EQ(TimeSpan::FromSeconds(-30).TotalMinutes(), -0.5);
  EXPECT_EQ(TimeSpan::FromDays(1).TotalSeconds(), 86400.0);
  EXPECT_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
  EXPECT_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  // One tick short of a day must stay below 24.0, so that a test for a full 24 hours does not pass
  // early.
  EXPECT_LT((TimeSpan::FromHours(24) - TimeSpan::FromTicks(1)).TotalHours(), 24.0);
}

TEST(TimeSpanTest, BuildsFromUnitsToTheNearestTick) {
  EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), 24 * kHour);
  EXPECT_EQ(TimeSpan::FromHours(-1.25).Ticks(), -(kHour + 15 * kMinute));
  EXPECT_EQ(TimeSpan::FromMinutes(0.5).Ticks(), 30 * kSecond);
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
  // A tick is 0.0000001 s, so this is 1.6 ticks and rounds to 2, where cutting off would give 1.
  // The negative twin rounds away from zero in the same way, and the 0.4 tick further down becomes
  // 0.
  EXPECT_EQ(TimeSpan::FromSeconds(0.00000016).Ticks(), 2);
  EXPECT_EQ(TimeSpan::FromSeconds(-0.00000016).Ticks(), -2);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
}

TEST(TimeSpanTest, ArithmeticAndComparison) {
  const TimeSpan hour = TimeSpan::FromHours(1);
  EXPECT_EQ(hour, TimeSpan::FromMinutes(60));
  EXPECT_LT(TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(61));
  EXPECT_EQ((hour + TimeSpan::FromMinutes(30)).TotalMinutes(), 90.0);
  EXPECT_EQ((hour - TimeSpan::FromHours(3)).Hours(), -2);
  EXPECT_EQ((-hour).Ticks(), -kHour);
  EXPECT_EQ(TimeSpan(), TimeSpan::Zero());
}

struct ClampCase {
  const char* what;
  // A function rather than a value, so that the clamping happens inside the loop while a
  // LogCapture exists, and not while the table is being built. Lambdas without captures convert to
  // this pointer type.
  TimeSpan (*make)();
  TimeSpan expected;
};

TEST(TimeSpanTest, ResultsOutOfRangeAreClampedAndLogged) {
  // Negating the minimum overflows by a single tick, hence the clamp to the maximum. Infinity goes
  // to the end that matches its sign; NaN has no sign to follow and becomes zero.
  const ClampCase cases[] = {
      {"max + 1", [] { return TimeSpan::MaxValue() + TimeSpan::FromTicks(1); },
       TimeSpan::MaxValue()},
      {"min - 1", [] { return TimeSpan::MinValue() - TimeSpan::FromTicks(1); },
       TimeSpan::MinValue()},
      {"min + -1", [] { return TimeSpan::MinValue() + TimeSpan::FromTicks(-1); },
       TimeSpan::MinValue()},
      {"max - -1", [] { return TimeSpan::MaxValue() - TimeSpan::FromTicks(-1); },
       TimeSpan::MaxValue()},
      {"-min", [] { return -TimeSpan::MinValue(); }, TimeSpan::MaxValue()},
      {"1e300 days", [] { return TimeSpan::FromDays(1e300); }, TimeSpan::MaxValue()},
      {"-inf hours", [] { return TimeSpan::FromHours(-std::numeric_limits<double>::infinity()); },
       TimeSpan::MinValue()},
      {"NaN seconds",
       [] { return TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()); },
       TimeSpan::Zero()},
  };
  for (const ClampCase& c : cases) {
    test::LogCapture log;
    EXPECT_EQ(c.make(), c.expected) << c.what;
    // ASSERT, because the next line reads the first entry and needs it to exist.
    ASSERT_EQ(log.Lines().size(), 1u) << c.what;
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error) << c.what;
  }
}

}  // namespace
}  // namespace engine

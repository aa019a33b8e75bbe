#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "engine/calendar/TimeSpan.h"

namespace engine {

// A date and time of day on the Gregorian calendar, counted in ticks of 100 nanoseconds
// since 0001-01-01 00:00:00. It carries no time zone: whether it is local or universal
// time is the caller's to know.
//
// Adding or subtracting a span that would leave the years 1 to 9999 stops at MinValue or
// MaxValue and logs an error.
class DateTime {
 public:
  // The earliest date-time: January 1 of the year 1, midnight.
  constexpr DateTime() = default;
  static constexpr DateTime MinValue() { return DateTime(0); }
  // The last tick of December 31, 9999.
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

  // nullopt for a tick count outside MinValue..MaxValue.
  static std::optional<DateTime> FromTicks(std::int64_t ticks);
  // nullopt unless year is 1..9999, month 1..12, day within the month, hour 0..23,
  // minute and second 0..59.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0);

  static bool IsLeapYear(int year);
  // 0 for a month outside 1..12.
  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(TimeOfDayTicks() / TimeSpan::kTicksPerHour); }
  int Minute() const { return static_cast<int>(TimeOfDayTicks() / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(TimeOfDayTicks() / TimeSpan::kTicksPerSecond % 60); }

  DateTime& operator+=(TimeSpan span);
  DateTime& operator-=(TimeSpan span);
  friend DateTime operator+(DateTime time, TimeSpan span) { return time += span; }
  friend DateTime operator-(DateTime time, TimeSpan span) { return time -= span; }
  friend TimeSpan operator-(DateTime later, DateTime earlier) {
    return TimeSpan::FromTicks(later.ticks_ - earlier.ticks_);
  }
  friend constexpr auto operator<=>(DateTime, DateTime) = default;

 private:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
  std::int64_t TimeOfDayTicks() const { return ticks_ % TimeSpan::kTicksPerDay; }

  std::int64_t ticks_ = 0;
};

}  // namespace engine

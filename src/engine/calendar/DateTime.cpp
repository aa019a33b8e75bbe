/*
 * Converts between a single count of ticks and the fields of a calendar date. Dates pass through a
 * day number: FromParts uses DaysFromCivil, and the year, month and day getters use its inverse,
 * CivilFromDays. The factories and the span operators keep ticks_ within 0..kMaxTicks, and the
 * plain integer divisions rely on that, since they would round negative counts the wrong way.
 */
#include "engine/calendar/DateTime.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct CivilDate {
  int year;
  int month;
  int day;
};

// Days from 0001-01-01 and back, on the proleptic Gregorian calendar. The calendar repeats
// every 400 years (an era); counting years from March puts the leap day at the end.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February count as the end of the year before, so year 1 can become 0 but never
  // negative.
  const int shiftedYear = month <= 2 ? year - 1 : year;
  const int era = shiftedYear / 400;
  const int yearOfEra = shiftedYear - era * 400;
  const int monthFromMarch = (month + 9) % 12;
  // The fraction gives the days before the month, counted from March: 31 for April, 61 for May.
  const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Era 0 starts on 0000-03-01, which is 306 days before 0001-01-01.
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t fromEraStart = days + 306;
  const int era = static_cast<int>(fromEraStart / 146097);
  const int dayOfEra = static_cast<int>(fromEraStart - static_cast<std::int64_t>(era) * 146097);
  // Takes out the leap days before dividing by 365. Day 1460 is the leap day ending the fourth
  // year: 1460 - 1 = 1459 gives year 3, where a plain division would give 4.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula above: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157
  // / 153 = 1, April.
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

CivilDate CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::kTicksPerDay); }

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

bool DateTime::IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
  const bool dateValid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                         day <= DaysInMonth(year, month);
  const bool timeValid = hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
                         second >= 0 && second <= 59;
  if (!dateValid || !timeValid) return std::nullopt;
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay +
                  hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                  second * TimeSpan::kTicksPerSecond);
}

// Each of these getters repeats the whole conversion, as only the ticks are stored.
int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

DateTime& DateTime::operator+=(TimeSpan span) {
  // Measured against the room left, so even a span near the int64 limits cannot wrap.
  const std::int64_t step = span.Ticks();
  // Neither bound can overflow, because ticks_ lies within 0..kMaxTicks.
  const bool fits = step >= 0 ? step <= kMaxTicks - ticks_ : step >= -ticks_;
  if (!fits) {
    Log::Error(fmt::format("DateTime of {} ticks plus {} ticks leaves the calendar; clamped",
                           ticks_, step));
    ticks_ = step >= 0 ? kMaxTicks : 0;
    return *this;
  }
  ticks_ += step;
  return *this;
}

DateTime& DateTime::operator-=(TimeSpan span) {
  // The smallest span has no exact opposite, so it cannot go through the negation below.
  // Subtracting it moves forward, hence the latest time.
  if (span == TimeSpan::MinValue()) {
    Log::Error("DateTime minus the smallest span leaves the calendar; clamped");
    ticks_ = kMaxTicks;
    return *this;
  }
  return *this += -span;
}

}  // namespace engine

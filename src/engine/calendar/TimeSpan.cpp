/*
 * Makes spans from fractional counts of units and does their arithmetic in int64 ticks. A result
 * that does not fit is logged and clamped to the end it passed, so callers never see a wrapped
 * value.
 */
#include "engine/calendar/TimeSpan.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// 2^63: the first double past the largest tick count.
constexpr double kTickLimit = 9223372036854775808.0;

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
  if (std::isnan(count)) {
    Log::Error("TimeSpan from NaN; using zero");
    return Zero();
  }
  const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
  // The limits differ because -2^63 fits in an int64 and 2^63 does not. Infinities are caught here
  // too, before a cast that would be undefined for them.
  if (ticks >= kTickLimit || ticks < -kTickLimit) {
    Log::Error(fmt::format("TimeSpan of {} ticks is out of range; clamped", ticks));
    return ticks > 0 ? MaxValue() : MinValue();
  }
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, kTicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return FromUnits(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::operator-() const {
  if (ticks_ == INT64_MIN) {
    Log::Error("TimeSpan negation out of range; clamped");
    return MaxValue();
  }
  return TimeSpan(-ticks_);
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
  // The builtin stores the wrapped sum in ticks_, so its sign is no guide. A sum overflows only
  // when both signs agree, so the other operand tells the direction.
  if (__builtin_add_overflow(ticks_, other.ticks_, &ticks_)) {
    Log::Error("TimeSpan sum out of range; clamped");
    ticks_ = other.ticks_ > 0 ? INT64_MAX : INT64_MIN;
  }
  return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
  if (__builtin_sub_overflow(ticks_, other.ticks_, &ticks_)) {
    Log::Error("TimeSpan difference out of range; clamped");
    // Subtracting a negative span can overflow only upwards, so the test is the reverse of the one
    // for sums.
    ticks_ = other.ticks_ < 0 ? INT64_MAX : INT64_MIN;
  }
  return *this;
}

}  // namespace engine

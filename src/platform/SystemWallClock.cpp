#include "platform/SystemWallClock.h"

#include <time.h>

#include <chrono>

namespace platform {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Ticks from 0001-01-01 to 1970-01-01, where the system clock counts from.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

DateTime FromUnixTicks(std::int64_t ticks) {
  return DateTime::FromTicks(kUnixEpochTicks + ticks).value_or(DateTime::MinValue());
}

std::int64_t UnixTicksNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

// The zone's offset from universal time at that moment, summer time included.
std::int64_t UtcOffsetTicks(std::int64_t unixTicks) {
  const time_t seconds = static_cast<time_t>(unixTicks / TimeSpan::kTicksPerSecond);
  tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond;
}

}  // namespace

DateTime SystemWallClock::UtcNow() const { return FromUnixTicks(UnixTicksNow()); }

DateTime SystemWallClock::Now() const {
  const std::int64_t ticks = UnixTicksNow();
  return FromUnixTicks(ticks + UtcOffsetTicks(ticks));
}

}  // namespace platform

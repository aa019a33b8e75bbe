#pragma once

#include "engine/calendar/DateTime.h"
#include "engine/calendar/TimeSpan.h"

#include <memory>

namespace engine {

// The calendar date and time of the world outside the game. Game logic reads it only
// through this interface, so tests and the console can set the date.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Local time of the machine's time zone.
  virtual DateTime Now() const = 0;
  virtual DateTime UtcNow() const = 0;
};

// A clock that stands still until told otherwise. Local time is universal time plus the
// offset (+02:00 for a summer evening in Berlin).
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(DateTime localNow = DateTime::MinValue(),
                           TimeSpan utcOffset = TimeSpan::Zero())
      : localNow_(localNow), utcOffset_(utcOffset) {}

  DateTime Now() const override { return localNow_; }
  DateTime UtcNow() const override { return localNow_ - utcOffset_; }

  void Set(DateTime localNow) { localNow_ = localNow; }
  void SetUtcOffset(TimeSpan utcOffset) { utcOffset_ = utcOffset; }
  void Advance(TimeSpan span) { localNow_ += span; }
  TimeSpan utcOffset() const { return utcOffset_; }

 private:
  DateTime localNow_;
  TimeSpan utcOffset_;
};

// Another clock moved by a fixed amount: the console's `clock +HOURS` lets a tester step
// into tomorrow without touching the machine's clock.
class ShiftedWallClock final : public WallClock {
 public:
  explicit ShiftedWallClock(std::unique_ptr<WallClock> base) : base_(std::move(base)) {}

  DateTime Now() const override { return base_->Now() + shift_; }
  DateTime UtcNow() const override { return base_->UtcNow() + shift_; }

  void Shift(TimeSpan span) { shift_ += span; }
  TimeSpan shift() const { return shift_; }
  WallClock& base() const { return *base_; }
  void SetBase(std::unique_ptr<WallClock> base) { base_ = std::move(base); }

 private:
  std::unique_ptr<WallClock> base_;
  TimeSpan shift_ = TimeSpan::Zero();
};

}  // namespace engine

#pragma once

#include "engine/calendar/WallClock.h"

namespace platform {

// The machine's real clock and time zone.
class SystemWallClock final : public engine::WallClock {
 public:
  engine::DateTime Now() const override;
  engine::DateTime UtcNow() const override;
};

}  // namespace platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class World;
}

namespace sdk {

// The time the sandbox networks answer on: the world's unscaled time, so an ad's countdown
// and a load's latency run on while the game's time scale is 0, as a real network's would.
// Due work runs on the main thread in the input phase of a frame, never inside the call
// that scheduled it.
class SandboxAdClock {
 public:
  using TaskId = std::uint64_t;

  explicit SandboxAdClock(engine::World& world);
  ~SandboxAdClock();
  SandboxAdClock(const SandboxAdClock&) = delete;
  SandboxAdClock& operator=(const SandboxAdClock&) = delete;

  // Runs `task` once `seconds` of unscaled time have passed, at the earliest in the next
  // frame. Tasks due together run in the order they were scheduled.
  TaskId After(double seconds, std::function<void()> task);
  // The task will not run; an id that already ran or was cancelled is ignored.
  void Cancel(TaskId id);
  // Unscaled seconds since the world began.
  double Now() const;
  engine::World& world() const { return world_; }

 private:
  struct Task {
    TaskId id;
    double due;
    int scheduledInFrame;
    std::function<void()> work;
  };

  void RunDue();

  engine::World& world_;
  std::vector<Task> tasks_;
  TaskId lastId_ = 0;
  engine::SubscriptionToken frameToken_ = 0;
};

// The draws of the sandbox networks: whether a load fills and which network the mediation
// picks. Seeded, so a run with the same seed answers the same way; kept apart from the
// game's own random numbers, which ads must not disturb.
class AdDice {
 public:
  explicit AdDice(std::uint32_t seed) : engine_(seed) {}
  // True with the chance `rate` (0 never, 1 always).
  bool Chance(double rate);
  // One of `count` choices.
  std::size_t Pick(std::size_t count);

 private:
  std::mt19937 engine_;
};

}  // namespace sdk

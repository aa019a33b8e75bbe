/*
 * Schedules delayed work on the world's unscaled time and makes the seeded draws for ad loads.
 * After queues a task, Cancel removes one by id, and RunDue, subscribed to the input phase for the
 * clock's lifetime, runs what is due.
 */
#include "sdk/ads/SandboxAdClock.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace sdk {

SandboxAdClock::SandboxAdClock(engine::World& world)
    : world_(world), frameToken_(world.phase(engine::FramePhase::Input).Subscribe([this] { RunDue(); })) {}

SandboxAdClock::~SandboxAdClock() { world_.phase(engine::FramePhase::Input).Unsubscribe(frameToken_); }

SandboxAdClock::TaskId SandboxAdClock::After(double seconds, std::function<void()> task) {
  tasks_.push_back({++lastId_, Now() + std::max(seconds, 0.0), world_.time().frameCount(), std::move(task)});
  return lastId_;
}

void SandboxAdClock::Cancel(TaskId id) {
  std::erase_if(tasks_, [id](const Task& task) { return task.id == id; });
}

double SandboxAdClock::Now() const { return world_.time().unscaledTime(); }

// One due task at a time, earliest first: a task may schedule or cancel others.
void SandboxAdClock::RunDue() {
  const double now = Now();
  const int frame = world_.time().frameCount();
  for (;;) {
    auto next = tasks_.end();
    for (auto task = tasks_.begin(); task != tasks_.end(); ++task) {
      // Work queued during this frame waits for the next, so a task that calls After(0, ...) again
      // cannot keep this loop running for ever.
      if (task->scheduledInFrame == frame || !engine::Time::IsDue(now, task->due)) continue;
      if (next == tasks_.end() || task->due < next->due) next = task;
    }
    if (next == tasks_.end()) return;
    std::function<void()> work = std::move(next->work);
    // Erased before it runs, since the work may change tasks_ and invalidate the iterator.
    tasks_.erase(next);
    work();
  }
}

bool AdDice::Chance(double rate) {
  if (rate >= 1) return true;
  if (rate <= 0) return false;
  // A draw is at most 2^32 - 1, so the quotient stays below 1.
  return double(engine_()) / 4294967296.0 < rate;
}

std::size_t AdDice::Pick(std::size_t count) { return count == 0 ? 0 : engine_() % count; }

}  // namespace sdk

/*
 * Hands work from other threads to the game thread: posts gather under a lock, a frame hook swaps
 * the batch out and runs it, and closing turns later posts away.
 */
#include "engine/core/MainThread.h"

#include <utility>

#include "engine/core/World.h"

namespace engine {

bool Mailbox::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  if (closed_) return false;
  pending_.push_back(std::move(work));
  return true;
}

int Mailbox::RunPending() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    due.swap(pending_);
  }
  // Run outside the lock: a delivery may post again, and that waits for the next frame.
  for (std::function<void()>& work : due) work();
  return int(due.size());
}

void Mailbox::Close() {
  // Declared before the lock, so the dropped work is destroyed after the mutex is released; a
  // destructor that posted again would otherwise deadlock.
  std::vector<std::function<void()>> dropped;
  const std::lock_guard lock(mutex_);
  closed_ = true;
  dropped.swap(pending_);
}

MainThread::MainThread(World& world)
    : frameHook_(world, FrameSystem::Deliveries, [this] { mailbox_->RunPending(); }) {}

MainThread::~MainThread() { mailbox_->Close(); }

MainThread& MainThread::Of(World& world) {
  if (MainThread* found = world.GetService<MainThread>()) return *found;
  return world.AddService(std::make_unique<MainThread>(world));
}

}  // namespace engine

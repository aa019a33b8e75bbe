#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/FrameOrder.h"

namespace engine {

class World;

// Where other threads leave work for the game thread. Any thread may post; the game thread
// runs what was posted, in posting order, at the start of its next frame. A mailbox is
// shared: a worker keeps its own reference, so it may post even after the world has gone,
// and what it posts then is dropped.
class Mailbox {
 public:
  // False once the mailbox is closed: the work is dropped, never run.
  bool Post(std::function<void()> work);
  // The game thread's share: runs what has been posted so far and returns how much.
  int RunPending();
  void Close();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  bool closed_ = false;
};

// A world's mailbox, emptied in the first slot of every frame.
class MainThread {
 public:
  explicit MainThread(World& world);
  ~MainThread();
  static MainThread& Of(World& world);
  MainThread(const MainThread&) = delete;
  MainThread& operator=(const MainThread&) = delete;

  // For workers to keep: take it on the game thread, before handing it to another.
  std::shared_ptr<Mailbox> mailbox() const { return mailbox_; }

 private:
  std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
  FrameHook frameHook_;
};

}  // namespace engine

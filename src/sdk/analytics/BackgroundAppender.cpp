/*
 * Passes text from the calling thread to a writer thread, which appends it to a file. Append
 * gathers text in handedOver_ under the mutex; Run takes all of it at once and writes with the
 * mutex released, so callers can hand over more during a slow write.
 */
#include "sdk/analytics/BackgroundAppender.h"

#include "engine/core/Log.h"

namespace sdk {

BackgroundAppender::BackgroundAppender(std::unique_ptr<engine::AppendOnlyFile> file)
    : file_(std::move(file)), writer_([this] { Run(); }) {}

BackgroundAppender::~BackgroundAppender() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

void BackgroundAppender::Append(std::string text) {
  {
    const std::lock_guard lock(mutex_);
    if (handedOver_.empty()) {
      handedOver_ = std::move(text);
    } else {
      handedOver_ += text;
    }
  }
  wake_.notify_one();
}

void BackgroundAppender::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return handedOver_.empty() && !writing_; });
}

void BackgroundAppender::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return !handedOver_.empty() || stopping_; });
    if (handedOver_.empty()) {  // stopping, and nothing new to write
      lock.unlock();
      if (!unwritten_.empty()) Write({});
      return;
    }
    std::string text = std::move(handedOver_);
    // A moved-from string has unspecified contents, and the wait conditions rely on empty().
    handedOver_.clear();
    // Marks text that has left handedOver_ but is still being written; without it WaitUntilIdle
    // could return too early.
    writing_ = true;
    lock.unlock();
    Write(std::move(text));
    lock.lock();
    writing_ = false;
    idle_.notify_all();
  }
}

void BackgroundAppender::Write(std::string text) {
  // Text kept from a failed try stays in front, so the file keeps the order of handing over.
  unwritten_ += text;
  const std::string error = file_->Append(unwritten_);
  if (error.empty()) {
    unwritten_.clear();
    warned_ = false;
    return;
  }
  if (!warned_) {
    engine::Log::Warning("Analytics: the event file cannot be written (" + error +
                         "); its lines are kept for the next try");
    warned_ = true;
  }
}

}  // namespace sdk

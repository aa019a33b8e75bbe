#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/files/AppendOnlyFile.h"

namespace sdk {

// Appends text to a file on a thread of its own, so the game thread never waits for the
// disk. What a failed append did not write is kept and goes first in the next one; the first
// failure of a run of them is a warning, the rest are quiet until an append works again.
class BackgroundAppender {
 public:
  explicit BackgroundAppender(std::unique_ptr<engine::AppendOnlyFile> file);
  // Makes one last try with whatever it still holds, then stops.
  ~BackgroundAppender();
  BackgroundAppender(const BackgroundAppender&) = delete;
  BackgroundAppender& operator=(const BackgroundAppender&) = delete;

  // Returns at once.
  void Append(std::string text);
  // Returns once everything handed over so far has been tried.
  void WaitUntilIdle();

 private:
  void Run();
  void Write(std::string text);

  std::unique_ptr<engine::AppendOnlyFile> file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::string handedOver_;  // guarded by mutex_
  bool writing_ = false;    // guarded by mutex_
  bool stopping_ = false;   // guarded by mutex_
  std::string unwritten_;   // the writer thread's own
  bool warned_ = false;     // the writer thread's own
  std::thread writer_;
};

}  // namespace sdk

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;
class Time;

// One running routine as the developer overlay lists it.
struct RoutineInfo {
  RoutineHandle handle;
  std::string owner;      // the path of the owning behaviour's object
  std::string ownerType;  // the owning behaviour's type, e.g. "CustomerWalker"
  WaitKind waitsFor = WaitKind::Running;
  double secondsLeft = 0;  // of a Seconds or SecondsRealtime wait
  RoutineHandle awaited;   // of a Routine wait: the routine it waits for
};

// Runs the routines of one world. Each routine belongs to the behaviour that started it.
// Resumption points in a frame: after each fixed step (fixed waits), after Update (frame,
// timed, condition, operation waits) and at the end of the frame (end-of-frame waits). A
// routine that is stopped is destroyed without being resumed; if it is running at that
// moment, right after it next suspends. Routines resumed in the same pass run in no
// promised order.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Behaviour& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Behaviour& owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  int RunningCount() const { return runningCount_; }
  // Every running routine, in the order they were started. For inspection: it walks and
  // copies, so it is not meant for every frame of a game.
  std::vector<RoutineInfo> Running() const;

  void ResumeAfterFixedStep();
  void ResumeAfterUpdate();
  void ResumeAtEndOfFrame();

  // Called from inside a routine's co_await: first what the wait owns, then the wait.
  // Suspend returns false when the routine goes on at once (a nested routine that finished
  // without waiting).
  void StageCondition(std::uint64_t id, std::function<bool()> condition);
  void StageOperation(std::uint64_t id, std::shared_ptr<AsyncOperation> operation);
  bool Suspend(std::uint64_t id, const Routine::Await& await);

 private:
  // Read every frame for every routine, so kept small and together.
  struct Hot {
    std::uint64_t id = 0;  // 0: free slot
    double until = 0;
    int waitFrame = 0;
    WaitKind kind = WaitKind::Running;
    bool stopRequested = false;
  };
  struct Cold {
    Behaviour* owner = nullptr;
    Routine::Frame frame;
    std::function<bool()> condition;             // of a WaitUntil or WaitWhile
    std::shared_ptr<AsyncOperation> operation;  // of a background operation
    std::uint64_t nestedChild = 0;
    std::vector<std::uint64_t> waiters;
  };

  int IndexOf(std::uint64_t id) const;
  std::uint64_t Allocate(Behaviour& owner, Routine::Frame frame);
  void Resume(int index);
  void Finish(int index, bool resumeWaiters);
  bool IsReady(int index, int frame) const;
  RoutineInfo Describe(int index) const;
  RoutineHandle AwaitedBy(std::uint64_t waiter) const;

  const Time& time_;
  std::vector<Hot> hot_;
  std::vector<Cold> cold_;
  std::vector<int> freeSlots_;
  std::uint32_t serial_ = 0;
  int runningCount_ = 0;
  int fixedSteps_ = 0;
};

}  // namespace engine

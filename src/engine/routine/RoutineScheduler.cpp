/*
 * Runs coroutines in numbered slots, with `hot_` and `cold_` holding two halves of each slot at
 * the same index. Start allocates a slot and resumes the routine; each co_await records its wait
 * through Suspend, and one of three passes, after a fixed step, after Update or at the end of the
 * frame, resumes it later. Finish frees the slot and deals with whoever waited on it. Routine code
 * can start others and so grow the vectors, which is why ids are looked up again after it has run.
 */
#include "engine/routine/RoutineScheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

// Returning false makes the coroutine carry on without suspending; Suspend uses this for waits
// that are already over.
bool Routine::Await::await_suspend(Frame frame) const {
  promise_type& promise = frame.promise();
  return promise.scheduler->Suspend(promise.id, *this);
}

Routine::Await Routine::promise_type::await_transform(WaitUntil&& wait) {
  scheduler->StageCondition(id, std::move(wait.condition));
  return Await::For(WaitKind::Until);
}

Routine::Await Routine::promise_type::await_transform(WaitWhile&& wait) {
  scheduler->StageCondition(id, std::move(wait.condition));
  return Await::For(WaitKind::While);
}

Routine::Await Routine::promise_type::await_transform(
    const std::shared_ptr<AsyncOperation>& operation) {
  scheduler->StageOperation(id, operation);
  return Await::For(WaitKind::Operation);
}

// Rethrowing is how the exception's message is reached. Nothing escapes to the scheduler: the
// coroutine then reaches its final suspension, and its waiters resume as after a normal end.
void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("A routine ended with an exception: {}", error.what()));
  } catch (...) {
    Log::Error("A routine ended with an exception");
  }
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// The body runs up to its first wait before this returns, so the handle may already name an ended
// routine. When the start is refused, `routine` still owns the frame and destroys it.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Error(fmt::format("Coroutine couldn't be started because the game object '{}' is inactive!",
                           owner.name()));
    return {};
  }
  const std::uint64_t id = Allocate(owner, routine.Release());
  Resume(IndexOf(id));
  return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  const int index = IndexOf(handle.id);
  if (index < 0) return;
  if (hot_[index].kind == WaitKind::Running) {
    hot_[index].stopRequested = true;  // it is executing: destroyed as soon as it suspends
    return;
  }
  Finish(index, false);
}

// A routine of this owner that is executing right now, perhaps the caller itself, is only marked
// and ends when it next suspends.
void RoutineScheduler::StopAll(Behaviour& owner) {
  if (owner.routineCount_ == 0) return;
  for (std::size_t i = 0; i < cold_.size(); ++i) {
    if (hot_[i].id != 0 && cold_[i].owner == &owner) Stop({hot_[i].id});
  }
}

void RoutineScheduler::StopEverything() {
  for (std::size_t i = 0; i < hot_.size(); ++i) {
    if (hot_[i].id != 0) Stop({hot_[i].id});
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return IndexOf(handle.id) >= 0; }

std::vector<RoutineInfo> RoutineScheduler::Running() const {
  std::vector<RoutineInfo> running;
  for (std::size_t i = 0; i < hot_.size(); ++i) {
    if (hot_[i].id != 0) running.push_back(Describe(int(i)));
  }
  // Ids carry a serial above the slot: ordering by id is ordering by start.
  std::sort(running.begin(), running.end(),
            [](const RoutineInfo& a, const RoutineInfo& b) { return a.handle.id < b.handle.id; });
  return running;
}

// The index must hold a live routine, since its owner is dereferenced. An overdue wait reports 0
// seconds left.
RoutineInfo RoutineScheduler::Describe(int index) const {
  const Hot& hot = hot_[index];
  const Behaviour& owner = *cold_[index].owner;
  RoutineInfo info;
  info.handle = {hot.id};
  info.owner = owner.gameObject().Path();
  info.ownerType = owner.type().name;
  info.waitsFor = hot.kind;
  switch (hot.kind) {
    case WaitKind::Seconds: info.secondsLeft = std::max(0.0, hot.until - time_.timeExact()); break;
    case WaitKind::SecondsRealtime:
      info.secondsLeft = std::max(0.0, hot.until - time_.realtimeExact());
      break;
    case WaitKind::Routine: info.awaited = AwaitedBy(hot.id); break;
    default: break;
  }
  return info;
}

// The scheduler keeps who waits on a routine, not what a routine waits on: look it up.
RoutineHandle RoutineScheduler::AwaitedBy(std::uint64_t waiter) const {
  for (std::size_t i = 0; i < cold_.size(); ++i) {
    const std::vector<std::uint64_t>& waiters = cold_[i].waiters;
    if (hot_[i].id != 0 && std::find(waiters.begin(), waiters.end(), waiter) != waiters.end()) {
      return {hot_[i].id};
    }
  }
  return {};
}

void RoutineScheduler::ResumeAfterFixedStep() {
  // Counting first separates old waits from new ones: a wait stamped 7 resumes when the count
  // becomes 8, and if the routine waits again during this pass it is stamped 8 and stays for the
  // next step.
  ++fixedSteps_;
  const std::size_t count = hot_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Hot& hot = hot_[i];
    if (hot.id != 0 && hot.kind == WaitKind::FixedUpdate && hot.waitFrame < fixedSteps_) {
      Resume(int(i));
    }
  }
}

void RoutineScheduler::ResumeAfterUpdate() {
  const int frame = time_.frameCount();
  // Slots appended during the pass lie beyond this count. A freed slot may be reused within it,
  // but its new wait carries this frame's number, so IsReady refuses it.
  const std::size_t count = hot_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (IsReady(int(i), frame)) Resume(int(i));
  }
}

// No frame stamp is compared here, so a wait begun earlier in the frame ends in that same frame.
void RoutineScheduler::ResumeAtEndOfFrame() {
  const std::size_t count = hot_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (hot_[i].id != 0 && hot_[i].kind == WaitKind::EndOfFrame) Resume(int(i));
  }
}

// The id must be that of the routine now executing, as its slot is used without a check. Resume
// empties the condition again when the wait is over.
void RoutineScheduler::StageCondition(std::uint64_t id, std::function<bool()> condition) {
  cold_[std::size_t(IndexOf(id))].condition = std::move(condition);
}

void RoutineScheduler::StageOperation(std::uint64_t id, std::shared_ptr<AsyncOperation> operation) {
  cold_[std::size_t(IndexOf(id))].operation = std::move(operation);
}

// Returns true to stay suspended, false to go on at once. Control then returns to Resume, which
// destroys a routine marked for stopping.
bool RoutineScheduler::Suspend(std::uint64_t id, const Routine::Await& await) {
  int index = IndexOf(id);
  if (hot_[index].stopRequested) {
    if (await.nested) await.nested.destroy();  // never started
    return true;  // suspend now, so it is destroyed
  }
  if (await.nested) {
    // The child gets the parent's owner and runs at once, inside the parent's co_await. The parent
    // still counts as Running meanwhile, so a Stop aimed at it only sets the mark tested below.
    const std::uint64_t child = Allocate(*cold_[index].owner, await.nested);
    Resume(IndexOf(child));
    index = IndexOf(id);
    const int childIndex = IndexOf(child);
    if (hot_[index].stopRequested) return true;
    if (childIndex < 0) return false;  // done without waiting: the parent goes on at once
    cold_[childIndex].waiters.push_back(id);
    cold_[index].nestedChild = child;
    hot_[index].kind = WaitKind::Routine;
    return true;
  }
  Hot& hot = hot_[index];
  switch (await.kind) {
    case WaitKind::Seconds: hot.until = time_.timeExact() + await.seconds; break;
    case WaitKind::SecondsRealtime: hot.until = time_.realtimeExact() + await.seconds; break;
    case WaitKind::Routine: {
      const int awaited = IndexOf(await.routine);
      // An empty handle, an ended routine or the routine itself would never wake the waiter, so
      // none of them is waited on.
      if (awaited < 0 || awaited == index) return false;  // already over
      cold_[awaited].waiters.push_back(id);
      break;
    }
    default: break;
  }
  hot_[index].kind = await.kind;
  // Fixed-step waits are stamped in steps and the others in frames, matching the counter their
  // pass compares with.
  hot_[index].waitFrame = await.kind == WaitKind::FixedUpdate ? fixedSteps_ : time_.frameCount();
  return true;
}

// The low 32 bits give the slot, but the whole id must match. Serial 5 in slot 2 is 0x500000002;
// once serial 6 takes that slot, the old id yields -1 instead of the newcomer.
int RoutineScheduler::IndexOf(std::uint64_t id) const {
  if (id == 0) return -1;
  const std::size_t index = id & 0xffffffffu;
  return index < hot_.size() && hot_[index].id == id ? int(index) : -1;
}

std::uint64_t RoutineScheduler::Allocate(Behaviour& owner, Routine::Frame frame) {
  std::size_t index;
  if (freeSlots_.empty()) {
    index = hot_.size();
    hot_.emplace_back();
    cold_.emplace_back();
  } else {
    index = std::size_t(freeSlots_.back());
    freeSlots_.pop_back();
  }
  const std::uint64_t id = (std::uint64_t(++serial_) << 32) | index;
  hot_[index] = Hot{id, 0, 0, WaitKind::Running, false};
  cold_[index] = Cold{&owner, frame, nullptr, nullptr, 0, {}};
  frame.promise().scheduler = this;
  frame.promise().id = id;
  ++owner.routineCount_;
  ++runningCount_;
  return id;
}

void RoutineScheduler::Resume(int index) {
  const std::uint64_t id = hot_[index].id;
  const Routine::Frame frame = cold_[index].frame;
  hot_[index].kind = WaitKind::Running;
  // Dropping the condition and operation before the body continues releases what they hold, and
  // leaves the slot empty for the next wait.
  cold_[index].condition = nullptr;
  cold_[index].operation = nullptr;
  frame.resume();
  index = IndexOf(id);  // the slot lives on while its routine runs; the vectors may move
  // A requested stop is tested before a natural end, so a routine that was stopped and also ran to
  // its end counts as stopped, and its waiters are not resumed at once.
  if (hot_[index].stopRequested) {
    Finish(index, false);
  } else if (frame.done()) {
    Finish(index, true);
  }
}

// Frees the slot first, so code run by the frame's destructors sees the routine as ended.
// Waiters resume at once after a natural end, at the next pass after a stop.
void RoutineScheduler::Finish(int index, bool resumeWaiters) {
  Cold finished = std::move(cold_[index]);
  hot_[index] = Hot{};
  cold_[index] = Cold{};
  freeSlots_.push_back(index);
  --runningCount_;
  --finished.owner->routineCount_;
  finished.frame.destroy();
  // Only a child still being awaited is recorded here, because its own end clears the field below.
  // This routine's slot is already free, so the child finds no waiter to wake.
  if (finished.nestedChild != 0) Stop({finished.nestedChild});
  for (std::uint64_t waiter : finished.waiters) {
    const int waiting = IndexOf(waiter);
    // A waiter may have been stopped since it registered; its old id then finds no slot.
    if (waiting < 0 || hot_[waiting].kind != WaitKind::Routine) continue;
    cold_[waiting].nestedChild = 0;
    if (resumeWaiters) {
      Resume(waiting);
    } else {
      hot_[waiting].kind = WaitKind::NextFrame;
      // A stamp of -1 passes the frame check in IsReady, so the next pass after Update may resume
      // the waiter even within this frame.
      hot_[waiting].waitFrame = -1;
    }
  }
}

// The stamp is compared first, so a condition is not called in the frame its wait began. Kinds
// that reach the default are resumed elsewhere: by the other two passes or by Finish.
bool RoutineScheduler::IsReady(int index, int frame) const {
  const Hot& hot = hot_[index];
  if (hot.id == 0 || hot.waitFrame >= frame) return false;
  switch (hot.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return Time::IsDue(time_.timeExact(), hot.until);
    case WaitKind::SecondsRealtime: return Time::IsDue(time_.realtimeExact(), hot.until);
    case WaitKind::Until: return cold_[index].condition();
    case WaitKind::While: return !cold_[index].condition();
    case WaitKind::Operation: {
      const auto& operation = cold_[index].operation;
      return !operation || operation->isDone();
    }
    default: return false;
  }
}

}  // namespace engine

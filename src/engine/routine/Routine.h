#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class RoutineScheduler;
class AsyncOperation;

// Names a started routine. It stays valid as a name after the routine ended; ask the
// scheduler whether it still runs.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a routine can wait for: `co_await NextFrame{}` and the rest below, another started
// routine (`co_await handle`), a nested routine (`co_await Child()`, stopped with its
// parent) or a background operation (`co_await operation`).
struct NextFrame {};
struct WaitForSeconds {
  float seconds;  // game time: frozen at time scale 0
};
struct WaitForSecondsRealtime {
  float seconds;  // real time: runs while the game is paused
};
//
// Name a condition wait and move it in: g++ 12 may copy a temporary made inside a co_await
// expression bit for bit and destroy both copies, freeing what the condition captured twice.
//   WaitUntil served{[counter] { return counter && counter->isFree(); }};
//   co_await std::move(served);
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};

enum class WaitKind : std::uint8_t {
  Running,  // not waiting: being resumed now
  NextFrame,
  Seconds,
  SecondsRealtime,
  Until,
  While,
  FixedUpdate,
  EndOfFrame,
  Routine,    // another routine, by id
  Operation,  // a background operation
};

// The return type of a routine body. A routine does nothing until a behaviour starts it;
// then it runs at once up to its first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  // Every co_await in a routine comes through here. The awaiter holds only plain data:
  // g++ 12 may copy an awaiter bit for bit across the suspension and destroy both copies,
  // so anything that owns memory (a condition, an operation, a nested routine) is handed to
  // the scheduler before the routine suspends, leaving the operand empty.
  struct Await {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::uint64_t routine = 0;
    std::coroutine_handle<promise_type> nested;
    static Await For(WaitKind kind, double seconds = 0, std::uint64_t routine = 0,
                     std::coroutine_handle<promise_type> nested = {}) {
      Await await;
      await.kind = kind;
      await.seconds = seconds;
      await.routine = routine;
      await.nested = nested;
      return await;
    }
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Frame frame) const;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    Await await_transform(NextFrame) { return Await::For(WaitKind::NextFrame); }
    Await await_transform(WaitForSeconds wait) { return Await::For(WaitKind::Seconds, wait.seconds); }
    Await await_transform(WaitForSecondsRealtime wait) {
      return Await::For(WaitKind::SecondsRealtime, wait.seconds);
    }
    Await await_transform(WaitUntil&& wait);
    Await await_transform(WaitWhile&& wait);
    Await await_transform(WaitForFixedUpdate) { return Await::For(WaitKind::FixedUpdate); }
    Await await_transform(WaitForEndOfFrame) { return Await::For(WaitKind::EndOfFrame); }
    Await await_transform(RoutineHandle handle) { return Await::For(WaitKind::Routine, 0, handle.id); }
    Await await_transform(const std::shared_ptr<AsyncOperation>& operation);
    Await await_transform(Routine&& nested) {
      return Await::For(WaitKind::Routine, 0, 0, nested.Release());
    }
  };

  Routine(Routine&& other) noexcept : frame_(other.frame_) { other.frame_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Hands the coroutine frame to the scheduler, which owns it from then on.
  Frame Release() {
    Frame frame = frame_;
    frame_ = {};
    return frame;
  }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

}  // namespace engine

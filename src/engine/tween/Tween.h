#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class TweenManager;

enum class LoopType : std::uint8_t {
  Restart,  // every loop plays from the start again
  Yoyo,     // every other loop plays backwards
};

// How a rotation tween to Euler angles finds its way.
enum class RotateMode : std::uint8_t {
  Fast,           // per axis, never more than 180 degrees; end angles above 360 wrap
  FastBeyond360,  // per axis, the raw difference: an end of 720 makes two whole turns
};

// Which tween a handle names: a slot of the manager's id table and the generation it had.
// A slot's generation changes when its tween ends, so old handles read as ended.
struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: no tween
  friend bool operator==(const TweenId&, const TweenId&) = default;
};

// What every handle can do. A handle is a small value: copying it copies the name, not the
// tween. An empty handle, or one whose tween has ended, ignores every call. A handle must
// not be used once its world is gone.
class TweenHandle {
 public:
  bool IsActive() const;
  // Active, not paused and not finished.
  bool IsPlaying() const;
  // Without `complete` the values stay where they are, OnComplete is skipped and OnKill
  // fires. With it the values jump to their ends, then OnComplete and OnKill fire. A tween
  // inside a sequence can only be killed with its sequence.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // The length of all its loops, delay excluded; infinite for endless loops.
  float duration() const;
  TweenId id() const { return id_; }

  friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
    return a.manager_ == b.manager_ && a.id_ == b.id_;
  }

 protected:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

  TweenManager* manager_ = nullptr;
  TweenId id_;

 private:
  friend class TweenManager;
};

// The chainable settings shared by tweens and sequences; each returns the handle itself.
template <class Self>
class BasicTween : public TweenHandle {
 public:
  Self& SetEase(Ease ease);
  // Seconds to wait before starting; start values are read when the delay is over.
  Self& SetDelay(float seconds);
  // True: real time, untouched by the time scale. False: game time.
  Self& SetUpdate(bool unscaled);
  // -1 loops forever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  // False keeps a finished tween alive (and killable) instead of ending it.
  Self& SetAutoKill(bool autoKill);
  // For delayed calls and sequences, which have no target of their own: the object that
  // kill-by-target finds it by, and whose destruction ends it silently.
  Self& SetTarget(const Object& target);
  Self& OnUpdate(std::function<void()> callback);
  Self& OnStepComplete(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);
  Self& OnKill(std::function<void()> callback);

 protected:
  using TweenHandle::TweenHandle;
  explicit BasicTween(const TweenHandle& other) : TweenHandle(other) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

// A single tween: a move, rotation, scale, float or delayed call.
class Tween final : public BasicTween<Tween> {
 public:
  Tween() = default;
  // Any handle, a sequence's included, can be kept as a plain tween handle.
  Tween(const TweenHandle& other) : BasicTween(other) {}

 private:
  friend class TweenManager;
  Tween(TweenManager* manager, TweenId id) : BasicTween(manager, id) {}
};

// Tweens, pauses and calls laid out on one timeline. Items can be added until the sequence
// starts (its first update); from then on it is locked. Its items are driven by it alone.
class Sequence final : public BasicTween<Sequence> {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // Where the last added item started (after an interval, where the interval started).
  Sequence& Join(const TweenHandle& tween);
  // At an absolute time of the timeline.
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  friend class TweenManager;
  Sequence(TweenManager* manager, TweenId id) : BasicTween(manager, id) {}
};

extern template class BasicTween<Tween>;
extern template class BasicTween<Sequence>;

}  // namespace engine

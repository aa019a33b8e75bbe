#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// The manager's own records. Nothing outside src/engine/tween uses them.
namespace engine {

// What a tween drives.
enum class TweenKind : std::uint8_t {
  FloatField,      // a float inside its target, written directly
  FloatAccessor,   // a float behind a getter and a setter
  LocalPosition,
  Position,
  LocalScale,
  LocalScaleAxis,  // one axis of the local scale
  LocalEuler,      // local rotation by Euler angles, per axis
  Euler,           // world rotation by Euler angles, per axis
  LocalRotation,   // local rotation to a quaternion
  Rotation,        // world rotation to a quaternion
  Delay,           // nothing but time: delayed calls
  Sequence,
};

enum class TweenState : std::uint8_t {
  Playing,
  Paused,
  Finished,  // done with auto-kill off: kept until killed
  Nested,    // driven by its sequence, never by the update loop
  Dead,      // waiting for the next compaction
};

// A float setter kept inside its tween and called without any lookup: a plain function and
// the bytes of a small callable (a lambda capturing a pointer or two) that can be called as
// const, so that running it from a copy changes nothing.
class FloatSetter {
 public:
  template <class Setter>
  static constexpr bool kFits = sizeof(Setter) <= 16 && alignof(Setter) <= alignof(void*) &&
                                std::is_trivially_copyable_v<Setter> &&
                                std::is_invocable_v<const Setter&, float>;

  // Trivial, so that it can share a union; value-initialise it (FloatSetter{}) for none.
  FloatSetter() = default;
  template <class Setter>
    requires kFits<Setter>
  explicit FloatSetter(const Setter& setter) : call_(&Call<Setter>) {
    new (state_) Setter(setter);
  }

  explicit operator bool() const { return call_ != nullptr; }

  // Runs from a copy: the setter may add tweens, and so move the slot this one lives in.
  void operator()(float value) const {
    const FloatSetter running = *this;
    running.call_(running.state_, value);
  }

 private:
  template <class Setter>
  static void Call(const void* state, float value) {
    (*std::launder(static_cast<const Setter*>(state)))(value);
  }

  void (*call_)(const void* state, float value);
  alignas(void*) unsigned char state_[16];
};

// The half of a tween the update reads every frame, one cache line, so that the update
// walks a contiguous array of them. The rest is in its TweenRecord, at the same position.
struct alignas(64) TweenSlot {
  // The clock reading at which it starts playing, its delay over. While paused: how long
  // it has been since then (negative while the delay runs).
  double start = 0;
  const Object::Anchor* anchor = nullptr;  // its target's, kept alive by its record
  union {
    void* target = nullptr;  // the float or the Transform written to
    FloatSetter setter;      // for FloatAccessor
  };
  // Up to this time it plays plainly, needing only its value set: once started, with one
  // loop, and no sequence. 0 otherwise.
  float plainUntil = 0;
  float duration = 0;  // one loop
  float from = 0;      // a float's start and end values
  float to = 0;
  std::int32_t callbacks = -1;  // entry in the callback pool, if any callback was set
  TweenState state = TweenState::Playing;
  TweenKind kind = TweenKind::Delay;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;  // real time
};
static_assert(sizeof(TweenSlot) == 64);

// The half of a tween the update seldom needs.
struct TweenRecord {
  std::shared_ptr<Object::Anchor> anchor;  // keeps its slot's anchor readable
  float delay = 0;
  // A vector's or rotation's start and end values; once an Euler rotation starts, `to`
  // holds its turn per axis.
  float from[4] = {0, 0, 0, 0};
  float to[4] = {0, 0, 0, 0};
  std::int32_t loops = 1;  // -1: forever
  std::int32_t completedLoops = 0;
  std::int32_t payload = -1;  // accessor or sequence entry, by kind
  std::uint32_t id = 0;       // entry in the id table
  TweenId parent;             // the sequence it is nested in
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  std::uint8_t axis = 0;  // for LocalScaleAxis
  bool started = false;   // start values read
  bool autoKill = true;
  bool complete = false;  // all loops done
};

struct TweenCallbacks {
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;
  std::function<void()> call;  // what a delayed call calls, at the end of each loop
};

// The cold half of a FloatAccessor: the getter, read once, and a setter too big to be kept
// inside the tween.
struct FloatAccessor {
  std::function<float()> get;
  std::function<void(float)> set;
};

struct SequenceItem {
  float start = 0;
  float end = 0;
  TweenId child;                   // a tween item
  std::function<void()> callback;  // a callback item
  bool isCallback = false;
};

struct SequenceData {
  std::vector<SequenceItem> items;  // sorted by start when the sequence starts
  float joinAt = 0;                 // where the last added item started
  float position = 0;               // timeline time last rendered, within the current loop
};

inline void RefreshPlainUntil(TweenSlot& slot, const TweenRecord& record) {
  const bool plain = record.started && record.loops == 1 && slot.kind != TweenKind::Sequence;
  slot.plainUntil = plain ? slot.duration : 0;
}

inline bool TargetGone(const TweenSlot& slot) { return slot.anchor && !slot.anchor->object; }

// Where the last loop leaves the curve: at its end, or back at its start after an even
// number of yoyo loops.
inline float EndProgress(const TweenRecord& record) {
  const bool backAtStart =
      record.loopType == LoopType::Yoyo && record.loops > 0 && record.loops % 2 == 0;
  return backAtStart ? 0.0f : 1.0f;
}

inline void StoreValues(float (&values)[4], const Vector3& v) {
  values[0] = v.x;
  values[1] = v.y;
  values[2] = v.z;
}

inline void StoreValues(float (&values)[4], const Quaternion& q) {
  values[0] = q.x;
  values[1] = q.y;
  values[2] = q.z;
  values[3] = q.w;
}

inline Quaternion QuaternionOf(const float (&values)[4]) {
  return Quaternion(values[3], values[0], values[1], values[2]);
}

// Runs a stored callback from a local, so that it may replace or clear itself while it runs;
// a replacement stays. The storage must outlive the call (pool entries are only freed
// between updates). A callback reached again while it runs is skipped.
inline void RunCallback(std::function<void()>& stored) {
  if (!stored) return;
  std::function<void()> running = std::move(stored);
  stored = nullptr;
  running();
  if (!stored) stored = std::move(running);
}

}  // namespace engine

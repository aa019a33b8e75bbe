#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/StablePool.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class Object;
class Transform;

// One live tween as the developer overlay lists it.
struct TweenInfo {
  TweenId id;
  std::string animates;    // the shortcut that made it: "LocalMove", "Float", "Sequence"...
  std::string target;      // its target's object path; empty without a target
  std::string targetType;  // "Transform", another component's type, or "GameObject"
  float elapsed = 0;       // seconds played over all loops; negative while its delay runs
  float duration = 0;      // all loops; infinite when endless
  Ease ease = Ease::Linear;
  int loops = 1;  // -1: forever
  int completedLoops = 0;
  LoopType loopType = LoopType::Restart;
  bool paused = false;
  bool finished = false;  // done, and kept because auto-kill is off
  TweenId sequence;       // the sequence it plays in; none when generation is 0
};

// The world's tweens: moves, rotations, scales, floats, delayed calls and sequences, advanced
// once per frame after the routines.
//
// - A tween starts on its first update after its delay: that is when it reads its start
//   values, so something else may move the target until then.
// - Tweens run on game time (the frame's scaled delta) unless SetUpdate(true) puts them on
//   real time; delayed calls run on real time unless told otherwise. The manager's own time
//   scale multiplies both.
// - At the natural end: OnUpdate, OnStepComplete, OnComplete, then OnKill (auto-kill).
// - A tween whose target was destroyed ends silently at its next update: neither OnComplete
//   nor OnKill fires, as both would most likely reach into the dead object.
// - Callbacks may create and kill tweens, their own included. Tweens created during an
//   update first advance on the next one.
// - Bad input never crashes: a non-finite end value refuses the tween (an empty handle and a
//   warning); a negative or non-finite duration or delay counts as 0. A zero duration
//   completes on the first update.
class TweenManager {
 public:
  static constexpr Ease kDefaultEase = Ease::OutQuad;
  static constexpr Ease kDefaultSequenceEase = Ease::Linear;

  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  Tween LocalMove(Transform& transform, const Vector3& end, float duration);
  Tween Move(Transform& transform, const Vector3& end, float duration);
  // To Euler angles in degrees, each axis interpolated on its own from the angles read back
  // at the start (0 up to 360).
  Tween LocalRotate(Transform& transform, const Vector3& endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
  Tween Rotate(Transform& transform, const Vector3& endEuler, float duration,
               RotateMode mode = RotateMode::Fast);
  // To a rotation, along the short arc.
  Tween LocalRotate(Transform& transform, const Quaternion& end, float duration);
  Tween Rotate(Transform& transform, const Quaternion& end, float duration);
  // Local scale.
  Tween Scale(Transform& transform, float end, float duration);
  Tween Scale(Transform& transform, const Vector3& end, float duration);
  Tween ScaleX(Transform& transform, float end, float duration);
  Tween ScaleY(Transform& transform, float end, float duration);
  Tween ScaleZ(Transform& transform, float end, float duration);
  // A float field that lives inside `target`.
  Tween Float(Object& target, float& value, float end, float duration);
  // Any float of `target`, read once at the start and written every update. A small setter
  // (a lambda capturing a pointer or two) is kept inside the tween; a bigger one in a
  // std::function.
  template <class Getter, class Setter>
    requires std::is_invocable_r_v<float, Getter&> && std::is_invocable_v<Setter&, float>
  Tween Float(Object& target, Getter getter, Setter setter, float end, float duration) {
    if constexpr (FloatSetter::kFits<Setter>) {
      return FloatThrough(target, std::move(getter), FloatSetter(setter), {}, end, duration);
    } else {
      return FloatThrough(target, std::move(getter), FloatSetter{}, std::move(setter), end,
                          duration);
    }
  }
  // A float property of `target` behind a member getter and setter, e.g. a fade:
  //   Float<&CanvasGroup::alpha, &CanvasGroup::SetAlpha>(group, 0, 0.3f)
  template <auto Getter, auto Setter, class Target>
  Tween Float(Target& target, float end, float duration) {
    return Float(
        target, [&target] { return float((target.*Getter)()); },
        [&target](float value) { (target.*Setter)(value); }, end, duration);
  }
  // Calls `call` after `delay` seconds of real time, or of game time when `ignoreTimeScale` is
  // false.
  Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = true);
  Sequence NewSequence();

  // Kills every tween whose target is `target`: the very object the shortcut was given (a
  // transform, not its game object). Tweens inside sequences are left to their sequence.
  // Returns how many were killed.
  int KillAll(const Object& target, bool complete = false);

  // Tweens alive, sequences counted once with their items.
  int ActiveCount() const;
  // Every live tween, items of sequences included, in creation order. For inspection: it
  // walks and copies, so it is not meant for every frame of a game.
  std::vector<TweenInfo> Running() const;
  float timeScale() const { return timeScale_; }
  // Negative or non-finite values are ignored.
  void SetTimeScale(float scale);

  // Called by the world once per frame.
  void Update(float deltaTime, float unscaledDeltaTime);

 private:
  friend class TweenHandle;
  template <class>
  friend class BasicTween;
  friend class Sequence;

  struct IdEntry {
    std::uint32_t generation = 1;
    std::uint32_t position = 0;  // in slots_
  };
  // Where a tween stands in its loops at a given time.
  struct LoopPhase {
    float progress;      // 0..1 along the curve, after yoyo turns
    int completedLoops;  // loops ended by then
    bool done;
  };
  using Callback = std::function<void()> TweenCallbacks::*;

  // Handle operations.
  bool IsActive(TweenId id) const { return Find(id) >= 0; }
  bool IsPlaying(TweenId id) const;
  void Kill(TweenId id, bool complete);
  void Pause(TweenId id);
  void Play(TweenId id);
  float Duration(TweenId id) const;
  void SetEase(TweenId id, Ease ease);
  void SetDelay(TweenId id, float seconds);
  void SetUpdate(TweenId id, bool unscaled);
  void SetLoops(TweenId id, int loops, LoopType type);
  void SetAutoKill(TweenId id, bool autoKill);
  void SetTarget(TweenId id, const Object& target);
  void SetCallback(TweenId id, Callback which, std::function<void()> callback);
  void Insert(TweenId sequence, float at, TweenId tween, const char* operation);
  void Append(TweenId sequence, TweenId tween);
  void Join(TweenId sequence, TweenId tween);
  void AppendInterval(TweenId sequence, float seconds);
  void InsertCallback(TweenId sequence, float at, std::function<void()> callback,
                      const char* operation);
  void AppendCallback(TweenId sequence, std::function<void()> callback);

  // Creation.
  std::uint32_t NewSlot(TweenKind kind, const Object* target, float duration);
  Tween HandleAt(std::uint32_t position);
  Tween VectorTween(TweenKind kind, Transform& transform, const Vector3& end, float duration,
                    const char* shortcut);
  Tween EulerTween(TweenKind kind, Transform& transform, const Vector3& end, float duration,
                   RotateMode mode, const char* shortcut);
  Tween QuaternionTween(TweenKind kind, Transform& transform, const Quaternion& end,
                        float duration, const char* shortcut);
  Tween ScaleAxis(Transform& transform, int axis, float end, float duration,
                  const char* shortcut);
  // `setter` when it fits, else `bigSetter`.
  Tween FloatThrough(Object& target, std::function<float()> getter, FloatSetter setter,
                     std::function<void(float)> bigSetter, float end, float duration);

  // Lookup.
  int Find(TweenId id) const;
  TweenId IdAt(std::uint32_t position) const;
  bool IsLive(TweenId id) const { return Find(id) >= 0; }
  // The sequence `id` names, while items can still be added; warns otherwise.
  SequenceData* ExtensibleSequence(TweenId id, const char* operation);
  // The tween `id` names when the operation may change it on its own; warns otherwise.
  int Controllable(TweenId id, const char* operation);

  // Listing.
  TweenInfo Describe(std::uint32_t position) const;
  float Elapsed(std::uint32_t position) const;
  float ElapsedInSequence(std::uint32_t position) const;

  // Advancing.
  void Advance(std::uint32_t position);
  void Render(std::uint32_t position, float time);
  void RenderSequence(std::uint32_t position, const LoopPhase& phase);
  void MoveItems(std::uint32_t position, float from, float to);
  void RenderItem(const SequenceItem& item, float time);
  void Rewind(std::uint32_t position);
  void Start(std::uint32_t position);
  void ApplyProgress(std::uint32_t position, float eased);
  LoopPhase PhaseAt(std::uint32_t position, float time) const;
  void FinishRender(std::uint32_t position, const LoopPhase& phase);

  // Ending.
  void Complete(std::uint32_t position);
  void KillNow(std::uint32_t position);
  void DropSilently(std::uint32_t position);
  void MarkDead(std::uint32_t position);
  void Compact();
  void FreeEntries(std::uint32_t position);

  void Fire(std::uint32_t position, Callback which);

  // In creation order, compacted between updates; a slot and its record share a position.
  std::vector<TweenSlot> slots_;
  std::vector<TweenRecord> records_;
  std::vector<IdEntry> ids_;
  std::vector<std::uint32_t> freeIds_;
  StablePool<TweenCallbacks> callbacks_;
  StablePool<FloatAccessor> accessors_;
  StablePool<SequenceData> sequences_;
  double clocks_[2] = {0, 0};  // seconds of tween time: [0] game, [1] real
  float timeScale_ = 1;
  bool needsCompaction_ = false;
  bool updating_ = false;
};

}  // namespace engine

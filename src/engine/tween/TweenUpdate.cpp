#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

// Advancing tweens and sequences. Any callback or setter may add tweens, so no reference to
// a slot is kept across one; slots keep their positions until the next compaction, which only
// happens between updates.
namespace engine {

namespace {

constexpr float kBeforeStart = -1;  // a sequence's position before its first render
constexpr int kMostLoops = 1'000'000'000;

float SafeDelta(float seconds) { return seconds >= 0 && std::isfinite(seconds) ? seconds : 0; }

// Exact at both ends: a finished tween lands on its end value to the bit.
float Lerp(float from, float to, float eased) { return from * (1 - eased) + to * eased; }

Vector3 LerpVector(const TweenSlot& slot, float eased) {
  return {Lerp(slot.from[0], slot.to[0], eased), Lerp(slot.from[1], slot.to[1], eased),
          Lerp(slot.from[2], slot.to[2], eased)};
}

// Euler tweens keep their start angles in `from` and their turn in `to`.
Vector3 TurnedEuler(const TweenSlot& slot, float eased) {
  return {slot.from[0] + slot.to[0] * eased, slot.from[1] + slot.to[1] * eased,
          slot.from[2] + slot.to[2] * eased};
}

Quaternion SlerpBetween(const TweenSlot& slot, float eased) {
  if (eased == 0) return QuaternionOf(slot.from);
  if (eased == 1) return QuaternionOf(slot.to);
  return glm::slerp(QuaternionOf(slot.from), QuaternionOf(slot.to), eased);  // short arc
}

Transform& TransformOf(const TweenSlot& slot) { return *static_cast<Transform*>(slot.target); }

// The per-axis rule: from the angles read back, the short way unless told to go beyond 360.
void StartTurn(TweenSlot& slot, const Vector3& fromEuler) {
  for (int axis = 0; axis < 3; ++axis) {
    float end = slot.to[axis];
    float turn;
    if (slot.rotateMode == RotateMode::Fast) {
      if (end > 360) end = std::fmod(end, 360.0f);
      turn = end - fromEuler[axis];
      if (turn > 180) turn -= 360;
      else if (turn < -180) turn += 360;
    } else {
      turn = end - fromEuler[axis];
    }
    slot.from[axis] = fromEuler[axis];
    slot.to[axis] = turn;
  }
}

}  // namespace

// One tween's share of the update. Inline: it runs for every tween every frame.
[[gnu::always_inline]] inline void TweenManager::Advance(std::uint32_t position) {
  const TweenSlot& slot = slots_[position];
  if (slot.state != TweenState::Playing) return;
  if (TargetGone(slot)) {
    DropSilently(position);
    return;
  }
  const auto time = float(clocks_[slot.unscaled] - slot.start);
  if (time < 0) return;  // its delay runs
  if (time >= slot.plainUntil) {
    Render(position, time);
    return;
  }
  // Most tweens, most of the time: started, one loop, not there yet.
  const float eased = EvaluateEase(slot.ease, time / slot.duration);
  const bool tellUpdate = slot.callbacks >= 0;
  if (slot.kind == TweenKind::FloatAccessor) {
    slot.setter(Lerp(slot.from[0], slot.to[0], eased));
  } else {
    ApplyProgress(slot, eased);
  }
  if (tellUpdate && slots_[position].state != TweenState::Dead) {
    Fire(position, &TweenCallbacks::onUpdate);
  }
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (updating_) {
    Log::Error("TweenManager::Update: called from inside a tween callback; ignored");
    return;
  }
  updating_ = true;
  Compact();
  clocks_[0] += double(SafeDelta(deltaTime)) * timeScale_;
  clocks_[1] += double(SafeDelta(unscaledDeltaTime)) * timeScale_;
  // Tweens added from callbacks land past `count` and first move next update.
  const std::size_t count = slots_.size();
  for (std::size_t position = 0; position < count; ++position) Advance(std::uint32_t(position));
  Compact();
  updating_ = false;
}

// Puts the tween where it is `time` seconds after its start, then tells its callbacks.
void TweenManager::Render(std::uint32_t position, float time) {
  if (!slots_[position].started) {
    const TweenId id = IdAt(position);
    Start(position);
    if (!IsLive(id)) return;
  }
  const TweenSlot& slot = slots_[position];
  const LoopPhase phase = PhaseAt(slot, time);
  if (slot.kind == TweenKind::Sequence) {
    RenderSequence(position, phase);
    return;
  }
  ApplyProgress(slot, phase.done ? phase.progress : EvaluateEase(slot.ease, phase.progress));
  FinishRender(position, phase);
}

TweenManager::LoopPhase TweenManager::PhaseAt(const TweenSlot& slot, float time) const {
  const bool forever = slot.loops < 0;
  if (slot.duration <= 0) {
    // Nothing to play: every update ends a loop.
    if (forever) return {1, std::min(slot.completedLoops, kMostLoops) + 1, false};
    return {EndProgress(slot), slot.loops, true};
  }
  const float cycles = time / slot.duration;
  if (!forever && cycles >= float(slot.loops)) return {EndProgress(slot), slot.loops, true};
  if (slot.loops == 1) return {cycles, 0, false};
  const float whole = std::floor(cycles);
  const int loop = whole < float(kMostLoops) ? int(whole) : kMostLoops;
  const float fraction = cycles - whole;
  const bool backwards = slot.loopType == LoopType::Yoyo && loop % 2 == 1;
  return {backwards ? 1 - fraction : fraction, loop, false};
}

// OnUpdate, then OnStepComplete when a loop ended, then OnComplete and the auto-kill when the
// last one did. A callback that ends the tween ends the telling too.
void TweenManager::FinishRender(std::uint32_t position, const LoopPhase& phase) {
  TweenSlot& slot = slots_[position];
  const bool stepped = phase.completedLoops > slot.completedLoops;
  slot.completedLoops = phase.completedLoops;  // may go back, in a yoyo sequence
  if (!phase.done) slot.complete = false;
  const bool completes = phase.done && !slot.complete;
  if (slot.callbacks < 0 && !completes) return;

  const TweenId id = IdAt(position);
  Fire(position, &TweenCallbacks::onUpdate);
  if (!IsLive(id)) return;
  if (stepped) {
    Fire(position, &TweenCallbacks::call);
    if (!IsLive(id)) return;
    Fire(position, &TweenCallbacks::onStepComplete);
    if (!IsLive(id)) return;
  }
  if (!completes || slots_[position].complete) return;  // a callback completed it already
  slots_[position].complete = true;
  Fire(position, &TweenCallbacks::onComplete);
  if (!IsLive(id)) return;
  TweenSlot& ended = slots_[position];
  if (ended.state == TweenState::Nested) return;
  if (ended.autoKill) KillNow(position);
  else ended.state = TweenState::Finished;
}

void TweenManager::Start(std::uint32_t position) {
  TweenSlot& slot = slots_[position];
  slot.started = true;
  RefreshPlainUntil(slot);
  switch (slot.kind) {
    case TweenKind::FloatField:
      slot.from[0] = *static_cast<const float*>(slot.target);
      return;
    case TweenKind::FloatAccessor: {
      const float value = accessors_[slot.payload].get();
      slots_[position].from[0] = value;
      return;
    }
    case TweenKind::LocalPosition:
      StoreValues(slot.from, TransformOf(slot).localPosition());
      return;
    case TweenKind::Position:
      StoreValues(slot.from, TransformOf(slot).position());
      return;
    case TweenKind::LocalScale:
      StoreValues(slot.from, TransformOf(slot).localScale());
      return;
    case TweenKind::LocalScaleAxis:
      slot.from[0] = TransformOf(slot).localScale()[slot.axis];
      return;
    case TweenKind::LocalEuler:
      StartTurn(slot, TransformOf(slot).localEulerAngles());
      return;
    case TweenKind::Euler:
      StartTurn(slot, TransformOf(slot).eulerAngles());
      return;
    case TweenKind::LocalRotation:
      StoreValues(slot.from, TransformOf(slot).localRotation());
      return;
    case TweenKind::Rotation:
      StoreValues(slot.from, TransformOf(slot).rotation());
      return;
    case TweenKind::Delay: return;
    case TweenKind::Sequence: {
      // Locked from here on: items play in timeline order, ties in the order they were added.
      SequenceData& data = sequences_[slot.payload];
      std::stable_sort(
          data.items.begin(), data.items.end(),
          [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
      data.position = kBeforeStart;
      return;
    }
  }
}

// The setter of a FloatAccessor may add tweens: nothing may touch `slot` after it.
void TweenManager::ApplyProgress(const TweenSlot& slot, float eased) {
  switch (slot.kind) {
    case TweenKind::FloatField:
      *static_cast<float*>(slot.target) = Lerp(slot.from[0], slot.to[0], eased);
      return;
    case TweenKind::FloatAccessor:
      slot.setter(Lerp(slot.from[0], slot.to[0], eased));
      return;
    case TweenKind::LocalPosition:
      TransformOf(slot).SetLocalPosition(LerpVector(slot, eased));
      return;
    case TweenKind::Position:
      TransformOf(slot).SetPosition(LerpVector(slot, eased));
      return;
    case TweenKind::LocalScale:
      TransformOf(slot).SetLocalScale(LerpVector(slot, eased));
      return;
    case TweenKind::LocalScaleAxis: {
      Transform& transform = TransformOf(slot);
      Vector3 scale = transform.localScale();
      scale[slot.axis] = Lerp(slot.from[0], slot.to[0], eased);
      transform.SetLocalScale(scale);
      return;
    }
    case TweenKind::LocalEuler:
      TransformOf(slot).SetLocalEulerAngles(TurnedEuler(slot, eased));
      return;
    case TweenKind::Euler:
      TransformOf(slot).SetEulerAngles(TurnedEuler(slot, eased));
      return;
    case TweenKind::LocalRotation:
      TransformOf(slot).SetLocalRotation(SlerpBetween(slot, eased));
      return;
    case TweenKind::Rotation:
      TransformOf(slot).SetRotation(SlerpBetween(slot, eased));
      return;
    case TweenKind::Delay:
    case TweenKind::Sequence: return;
  }
}

// ---- sequences

void TweenManager::RenderSequence(std::uint32_t position, const LoopPhase& phase) {
  const TweenId id = IdAt(position);
  const TweenSlot& slot = slots_[position];
  const float length = slot.duration;
  const float eased = phase.done ? phase.progress : EvaluateEase(slot.ease, phase.progress);
  const int payload = slot.payload;
  if (phase.completedLoops > slot.completedLoops) {
    // Play out the loop that was running, then turn round (yoyo) or go back to the start.
    const int running = slot.completedLoops;
    const bool lastLoop = slot.loops > 0 && running == slot.loops - 1;
    const bool restart = slot.loopType == LoopType::Restart;
    const bool runningBackwards = !restart && running % 2 == 1;
    MoveItems(position, sequences_[payload].position, runningBackwards ? 0 : length);
    if (!IsLive(id)) return;
    if (restart && !(phase.done && lastLoop)) Rewind(position);
  }
  MoveItems(position, sequences_[payload].position, eased * length);
  if (!IsLive(id)) return;
  FinishRender(position, phase);
}

// Renders every item the timeline passes between `from` and `to`, in timeline order, or in
// reverse order when going back. An item that ended before `from` is left alone; a callback
// fires when its time is crossed.
void TweenManager::MoveItems(std::uint32_t position, float from, float to) {
  const TweenId id = IdAt(position);
  SequenceData& data = sequences_[slots_[position].payload];
  const int count = int(data.items.size());
  const bool forward = to >= from;
  for (int step = 0; step < count; ++step) {
    SequenceItem& item = data.items[forward ? step : count - 1 - step];
    bool passed;
    if (forward) {
      passed = item.isCallback ? from < item.start && item.start <= to
                               : item.start <= to && item.end > from;
    } else {
      passed = item.isCallback ? to <= item.start && item.start < from
                               : item.start < from && item.end >= to;
    }
    if (!passed) continue;
    if (item.isCallback) RunCallback(item.callback);
    else RenderItem(item, std::max(0.0f, to - item.start));
    if (!IsLive(id)) return;
  }
  data.position = to;
}

void TweenManager::RenderItem(const SequenceItem& item, float time) {
  const int child = Find(item.child);
  if (child < 0) return;  // ended with its target
  if (TargetGone(slots_[child])) {
    DropSilently(child);
    return;
  }
  Render(child, time);
}

// Back to the start for the next loop, silently, last item first so the first one's start
// values are what stays.
void TweenManager::Rewind(std::uint32_t position) {
  SequenceData& data = sequences_[slots_[position].payload];
  for (int index = int(data.items.size()) - 1; index >= 0; --index) {
    const SequenceItem& item = data.items[index];
    const int child = item.isCallback ? -1 : Find(item.child);
    if (child < 0 || !slots_[child].started) continue;
    if (TargetGone(slots_[child])) {
      DropSilently(child);
      continue;
    }
    if (slots_[child].kind == TweenKind::Sequence) Rewind(child);
    else ApplyProgress(slots_[child], 0);
    slots_[child].complete = false;
    slots_[child].completedLoops = 0;
  }
  data.position = kBeforeStart;
}

}  // namespace engine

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

Vector3 LerpVector(const TweenRecord& record, float eased) {
  return {Lerp(record.from[0], record.to[0], eased), Lerp(record.from[1], record.to[1], eased),
          Lerp(record.from[2], record.to[2], eased)};
}

// Euler tweens keep their start angles in `from` and their turn in `to`.
Vector3 TurnedEuler(const TweenRecord& record, float eased) {
  return {record.from[0] + record.to[0] * eased, record.from[1] + record.to[1] * eased,
          record.from[2] + record.to[2] * eased};
}

Quaternion SlerpBetween(const TweenRecord& record, float eased) {
  if (eased == 0) return QuaternionOf(record.from);
  if (eased == 1) return QuaternionOf(record.to);
  return glm::slerp(QuaternionOf(record.from), QuaternionOf(record.to), eased);  // short arc
}

Transform& TransformOf(const TweenSlot& slot) { return *static_cast<Transform*>(slot.target); }

// The per-axis rule: from the angles read back, the short way unless told to go beyond 360.
void StartTurn(TweenRecord& record, const Vector3& fromEuler) {
  for (int axis = 0; axis < 3; ++axis) {
    float end = record.to[axis];
    float turn;
    if (record.rotateMode == RotateMode::Fast) {
      if (end > 360) end = std::fmod(end, 360.0f);
      turn = end - fromEuler[axis];
      if (turn > 180) turn -= 360;
      else if (turn < -180) turn += 360;
    } else {
      turn = end - fromEuler[axis];
    }
    record.from[axis] = fromEuler[axis];
    record.to[axis] = turn;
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
    slot.setter(Lerp(slot.from, slot.to, eased));
  } else {
    ApplyProgress(position, eased);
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
  if (!records_[position].started) {
    const TweenId id = IdAt(position);
    Start(position);
    if (!IsLive(id)) return;
  }
  const LoopPhase phase = PhaseAt(position, time);
  const TweenSlot& slot = slots_[position];
  if (slot.kind == TweenKind::Sequence) {
    RenderSequence(position, phase);
    return;
  }
  ApplyProgress(position, phase.done ? phase.progress : EvaluateEase(slot.ease, phase.progress));
  FinishRender(position, phase);
}

TweenManager::LoopPhase TweenManager::PhaseAt(std::uint32_t position, float time) const {
  const float length = slots_[position].duration;
  const TweenRecord& record = records_[position];
  const bool forever = record.loops < 0;
  if (length <= 0) {
    // Nothing to play: every update ends a loop.
    if (forever) return {1, std::min(record.completedLoops, kMostLoops) + 1, false};
    return {EndProgress(record), record.loops, true};
  }
  const float cycles = time / length;
  if (!forever && cycles >= float(record.loops)) return {EndProgress(record), record.loops, true};
  if (record.loops == 1) return {cycles, 0, false};
  const float whole = std::floor(cycles);
  const int loop = whole < float(kMostLoops) ? int(whole) : kMostLoops;
  const float fraction = cycles - whole;
  const bool backwards = record.loopType == LoopType::Yoyo && loop % 2 == 1;
  return {backwards ? 1 - fraction : fraction, loop, false};
}

// OnUpdate, then OnStepComplete when a loop ended, then OnComplete and the auto-kill when the
// last one did. A callback that ends the tween ends the telling too.
void TweenManager::FinishRender(std::uint32_t position, const LoopPhase& phase) {
  TweenRecord& record = records_[position];
  const bool stepped = phase.completedLoops > record.completedLoops;
  record.completedLoops = phase.completedLoops;  // may go back, in a yoyo sequence
  if (!phase.done) record.complete = false;
  const bool completes = phase.done && !record.complete;
  if (slots_[position].callbacks < 0 && !completes) return;

  const TweenId id = IdAt(position);
  Fire(position, &TweenCallbacks::onUpdate);
  if (!IsLive(id)) return;
  if (stepped) {
    Fire(position, &TweenCallbacks::call);
    if (!IsLive(id)) return;
    Fire(position, &TweenCallbacks::onStepComplete);
    if (!IsLive(id)) return;
  }
  if (!completes || records_[position].complete) return;  // a callback completed it already
  records_[position].complete = true;
  Fire(position, &TweenCallbacks::onComplete);
  if (!IsLive(id)) return;
  if (slots_[position].state == TweenState::Nested) return;
  if (records_[position].autoKill) KillNow(position);
  else slots_[position].state = TweenState::Finished;
}

void TweenManager::Start(std::uint32_t position) {
  TweenSlot& slot = slots_[position];
  TweenRecord& record = records_[position];
  record.started = true;
  RefreshPlainUntil(slot, record);
  switch (slot.kind) {
    case TweenKind::FloatField:
      slot.from = *static_cast<const float*>(slot.target);
      return;
    case TweenKind::FloatAccessor: {
      const float value = accessors_[record.payload].get();
      slots_[position].from = value;
      return;
    }
    case TweenKind::LocalPosition:
      StoreValues(record.from, TransformOf(slot).localPosition());
      return;
    case TweenKind::Position:
      StoreValues(record.from, TransformOf(slot).position());
      return;
    case TweenKind::LocalScale:
      StoreValues(record.from, TransformOf(slot).localScale());
      return;
    case TweenKind::LocalScaleAxis:
      slot.from = TransformOf(slot).localScale()[record.axis];
      return;
    case TweenKind::LocalEuler:
      StartTurn(record, TransformOf(slot).localEulerAngles());
      return;
    case TweenKind::Euler:
      StartTurn(record, TransformOf(slot).eulerAngles());
      return;
    case TweenKind::LocalRotation:
      StoreValues(record.from, TransformOf(slot).localRotation());
      return;
    case TweenKind::Rotation:
      StoreValues(record.from, TransformOf(slot).rotation());
      return;
    case TweenKind::Delay: return;
    case TweenKind::Sequence: {
      // Locked from here on: items play in timeline order, ties in the order they were added.
      SequenceData& data = sequences_[record.payload];
      std::stable_sort(
          data.items.begin(), data.items.end(),
          [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
      data.position = kBeforeStart;
      return;
    }
  }
}

// The setter of a FloatAccessor may add tweens: nothing may touch the slot after it.
void TweenManager::ApplyProgress(std::uint32_t position, float eased) {
  const TweenSlot& slot = slots_[position];
  const TweenRecord& record = records_[position];
  switch (slot.kind) {
    case TweenKind::FloatField:
      *static_cast<float*>(slot.target) = Lerp(slot.from, slot.to, eased);
      return;
    case TweenKind::FloatAccessor:
      slot.setter(Lerp(slot.from, slot.to, eased));
      return;
    case TweenKind::LocalPosition:
      TransformOf(slot).SetLocalPosition(LerpVector(record, eased));
      return;
    case TweenKind::Position:
      TransformOf(slot).SetPosition(LerpVector(record, eased));
      return;
    case TweenKind::LocalScale:
      TransformOf(slot).SetLocalScale(LerpVector(record, eased));
      return;
    case TweenKind::LocalScaleAxis: {
      Transform& transform = TransformOf(slot);
      Vector3 scale = transform.localScale();
      scale[record.axis] = Lerp(slot.from, slot.to, eased);
      transform.SetLocalScale(scale);
      return;
    }
    case TweenKind::LocalEuler:
      TransformOf(slot).SetLocalEulerAngles(TurnedEuler(record, eased));
      return;
    case TweenKind::Euler:
      TransformOf(slot).SetEulerAngles(TurnedEuler(record, eased));
      return;
    case TweenKind::LocalRotation:
      TransformOf(slot).SetLocalRotation(SlerpBetween(record, eased));
      return;
    case TweenKind::Rotation:
      TransformOf(slot).SetRotation(SlerpBetween(record, eased));
      return;
    case TweenKind::Delay:
    case TweenKind::Sequence: return;
  }
}

// ---- sequences

void TweenManager::RenderSequence(std::uint32_t position, const LoopPhase& phase) {
  const TweenId id = IdAt(position);
  const float length = slots_[position].duration;
  const float eased =
      phase.done ? phase.progress : EvaluateEase(slots_[position].ease, phase.progress);
  const TweenRecord& record = records_[position];
  const int payload = record.payload;
  if (phase.completedLoops > record.completedLoops) {
    // Play out the loop that was running, then turn round (yoyo) or go back to the start.
    const int running = record.completedLoops;
    const bool lastLoop = record.loops > 0 && running == record.loops - 1;
    const bool restart = record.loopType == LoopType::Restart;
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
  SequenceData& data = sequences_[records_[position].payload];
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
  SequenceData& data = sequences_[records_[position].payload];
  for (int index = int(data.items.size()) - 1; index >= 0; --index) {
    const SequenceItem& item = data.items[index];
    const int child = item.isCallback ? -1 : Find(item.child);
    if (child < 0 || !records_[child].started) continue;
    if (TargetGone(slots_[child])) {
      DropSilently(child);
      continue;
    }
    if (slots_[child].kind == TweenKind::Sequence) Rewind(child);
    else ApplyProgress(child, 0);
    records_[child].complete = false;
    records_[child].completedLoops = 0;
  }
  data.position = kBeforeStart;
}

}  // namespace engine

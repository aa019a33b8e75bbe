/*
 * Builds one TweenInfo per live tween by walking the manager's slots in position order. Describe
 * joins what the slot and the record at that position hold, and Elapsed picks the source of the
 * time by the tween's state. An item of a sequence has no clock time of its own, so its time is
 * worked out from the parent's timeline.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

// Listing the live tweens for inspection. Nothing here runs in the update.
namespace engine {

namespace {

// Kinds that differ only in how the value is reached or stored share a name, as the Euler and
// quaternion rotations do.
const char* ShortcutName(TweenKind kind, int axis) {
  switch (kind) {
    case TweenKind::FloatField:
    case TweenKind::FloatAccessor: return "Float";
    case TweenKind::LocalPosition: return "LocalMove";
    case TweenKind::Position: return "Move";
    case TweenKind::LocalScale: return "Scale";
    case TweenKind::LocalScaleAxis: return axis == 0 ? "ScaleX" : axis == 1 ? "ScaleY" : "ScaleZ";
    case TweenKind::LocalEuler:
    case TweenKind::LocalRotation: return "LocalRotate";
    case TweenKind::Euler:
    case TweenKind::Rotation: return "Rotate";
    case TweenKind::Delay: return "DelayedCall";
    case TweenKind::Sequence: return "Sequence";
  }
  return "Tween";
}

// A null target, or one of another type, fails both casts and leaves the fields of info as they
// were.
void NameTarget(const Object* target, TweenInfo& info) {
  if (const auto* component = dynamic_cast<const Component*>(target)) {
    info.target = component->gameObject().Path();
    info.targetType = component->type().name;
  } else if (const auto* object = dynamic_cast<const GameObject*>(target)) {
    info.target = object->Path();
    info.targetType = "GameObject";
  }
}

}  // namespace

std::vector<TweenInfo> TweenManager::Running() const {
  std::vector<TweenInfo> running;
  for (std::uint32_t position = 0; position < slots_.size(); ++position) {
    const TweenSlot& slot = slots_[position];
    // One whose target is gone ends silently at the next update: it does nothing more.
    if (slot.state == TweenState::Dead || TargetGone(slot)) continue;
    running.push_back(Describe(position));
  }
  return running;
}

TweenInfo TweenManager::Describe(std::uint32_t position) const {
  const TweenSlot& slot = slots_[position];
  const TweenRecord& record = records_[position];
  TweenInfo info;
  info.id = IdAt(position);
  info.animates = ShortcutName(slot.kind, record.axis);
  // A delayed call or a sequence has no anchor until SetTarget gives it one.
  if (slot.anchor) NameTarget(slot.anchor->object, info);
  info.elapsed = Elapsed(position);
  info.duration = Duration(info.id);
  info.ease = slot.ease;
  info.loops = record.loops;
  info.completedLoops = record.completedLoops;
  info.loopType = record.loopType;
  info.paused = slot.state == TweenState::Paused;
  info.finished = slot.state == TweenState::Finished;
  info.sequence = record.parent;
  return info;
}

float TweenManager::Elapsed(std::uint32_t position) const {
  const TweenSlot& slot = slots_[position];
  switch (slot.state) {
    // Negative while a delay runs, because SetDelay moves start into the future: right after a
    // delay of 2 is set on a new tween this gives -2.
    case TweenState::Playing: return float(clocks_[slot.unscaled] - slot.start);
    case TweenState::Paused: return float(slot.start);  // paused, it holds the time played
    case TweenState::Finished: return Duration(IdAt(position));
    case TweenState::Nested: return ElapsedInSequence(position);
    case TweenState::Dead: break;
  }
  return 0;
}

// An item's time is where its sequence's timeline stands, from the item's start on.
float TweenManager::ElapsedInSequence(std::uint32_t position) const {
  const int parent = Find(records_[position].parent);
  if (parent < 0) return 0;
  const SequenceData& data = sequences_[records_[parent].payload];
  const TweenId id = IdAt(position);
  for (const SequenceItem& item : data.items) {
    // Callback items carry no child id, so they are passed over.
    if (item.isCallback || item.child != id) continue;
    // For an item from 2 to 5, a timeline at 3.5 gives 1.5, one at 1 gives 0 and one at 9 gives 3.
    return std::clamp(data.position - item.start, 0.0f, item.end - item.start);
  }
  return 0;
}

}  // namespace engine

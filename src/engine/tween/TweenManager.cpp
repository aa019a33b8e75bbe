/*
 * A tween is a slot and a record at the same position of slots_ and records_. Handles hold an id
 * instead, which ids_ maps to the current position, so entries can move. Handle operations first
 * resolve the id, and a stale one makes them do nothing. Callbacks, float accessors and sequence
 * data sit in pools and are named by index. Ending a tween only marks it dead; Compact later
 * closes the gaps and releases the pool entries. Positions therefore hold until the next
 * compaction, and references into the two vectors only until a tween is added.
 */
#include "engine/tween/TweenManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

// Creating, controlling and ending tweens. Advancing them is in TweenUpdate.cpp.
namespace engine {

namespace {

// Durations, delays and times: a negative or non-finite value counts as 0.
float CheckedSeconds(float seconds, const char* operation) {
  // NaN fails the comparison and infinity fails isfinite, so both end in the warning below.
  if (seconds >= 0 && std::isfinite(seconds)) return seconds;
  Log::Warning(fmt::format("{}: {} is not a usable number of seconds; 0 is used", operation,
                           seconds));
  return 0;
}

// The empty handle returned ignores further calls, so settings chained to a refused shortcut are
// harmless.
Tween Refuse(const char* shortcut) {
  Log::Warning(fmt::format("{}: the end value is not a finite number; no tween made", shortcut));
  return {};
}

bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// ---- creation

Tween TweenManager::LocalMove(Transform& transform, const Vector3& end, float duration) {
  return VectorTween(TweenKind::LocalPosition, transform, end, duration, "LocalMove");
}

Tween TweenManager::Move(Transform& transform, const Vector3& end, float duration) {
  return VectorTween(TweenKind::Position, transform, end, duration, "Move");
}

Tween TweenManager::LocalRotate(Transform& transform, const Vector3& endEuler, float duration,
                                RotateMode mode) {
  return EulerTween(TweenKind::LocalEuler, transform, endEuler, duration, mode, "LocalRotate");
}

Tween TweenManager::Rotate(Transform& transform, const Vector3& endEuler, float duration,
                           RotateMode mode) {
  return EulerTween(TweenKind::Euler, transform, endEuler, duration, mode, "Rotate");
}

Tween TweenManager::LocalRotate(Transform& transform, const Quaternion& end, float duration) {
  return QuaternionTween(TweenKind::LocalRotation, transform, end, duration, "LocalRotate");
}

Tween TweenManager::Rotate(Transform& transform, const Quaternion& end, float duration) {
  return QuaternionTween(TweenKind::Rotation, transform, end, duration, "Rotate");
}

Tween TweenManager::Scale(Transform& transform, float end, float duration) {
  return VectorTween(TweenKind::LocalScale, transform, Vector3(end), duration, "Scale");
}

Tween TweenManager::Scale(Transform& transform, const Vector3& end, float duration) {
  return VectorTween(TweenKind::LocalScale, transform, end, duration, "Scale");
}

// The axis numbers 0, 1 and 2 are the ones the listing turns back into ScaleX, ScaleY and ScaleZ.
Tween TweenManager::ScaleX(Transform& transform, float end, float duration) {
  return ScaleAxis(transform, 0, end, duration, "ScaleX");
}

Tween TweenManager::ScaleY(Transform& transform, float end, float duration) {
  return ScaleAxis(transform, 1, end, duration, "ScaleY");
}

Tween TweenManager::ScaleZ(Transform& transform, float end, float duration) {
  return ScaleAxis(transform, 2, end, duration, "ScaleZ");
}

// Only target is watched, through its anchor. The float is kept as a bare address, so it must live
// as long as target does, for example as one of its fields.
Tween TweenManager::Float(Object& target, float& value, float end, float duration) {
  if (!std::isfinite(end)) return Refuse("Float");
  const std::uint32_t position =
      NewSlot(TweenKind::FloatField, &target, CheckedSeconds(duration, "Float"));
  TweenSlot& slot = slots_[position];
  slot.target = &value;
  slot.to = end;
  return HandleAt(position);
}

Tween TweenManager::FloatThrough(Object& target, std::function<float()> getter,
                                 FloatSetter setter, std::function<void(float)> bigSetter,
                                 float end, float duration) {
  if (!std::isfinite(end)) return Refuse("Float");
  if (!getter || !(setter || bigSetter)) {
    Log::Warning("Float: a getter and a setter are both needed; no tween made");
    return {};
  }
  const std::uint32_t position =
      NewSlot(TweenKind::FloatAccessor, &target, CheckedSeconds(duration, "Float"));
  const int accessor = accessors_.Acquire();
  FloatAccessor& access = accessors_[accessor];
  access.get = std::move(getter);
  // Without a direct setter, the std::function is stored in the pool entry and a small lambda
  // holding its address calls it. The address stays good because pool elements do not move; it
  // must not be used after the entry is released.
  if (!setter) {
    access.set = std::move(bigSetter);
    setter = FloatSetter([call = &access.set](float value) { (*call)(value); });  // stays put
  }
  // FreeEntries finds the accessor again through this index.
  records_[position].payload = accessor;
  TweenSlot& slot = slots_[position];
  slot.setter = setter;
  slot.to = end;
  return HandleAt(position);
}

// The delay is the duration of a tween that changes no value: a delay of 3 is a Delay tween 3
// seconds long. With no target it has no anchor, so no object's destruction ends it unless
// SetTarget is called.
Tween TweenManager::DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
  const std::uint32_t position =
      NewSlot(TweenKind::Delay, nullptr, CheckedSeconds(delay, "DelayedCall"));
  Tween tween = HandleAt(position);
  tween.SetUpdate(ignoreTimeScale);
  SetCallback(tween.id(), &TweenCallbacks::call, std::move(call));
  return tween;
}

// Starts with length 0; inserting items, intervals and callbacks extends it.
Sequence TweenManager::NewSequence() {
  const std::uint32_t position = NewSlot(TweenKind::Sequence, nullptr, 0);
  slots_[position].ease = kDefaultSequenceEase;
  records_[position].payload = sequences_.Acquire();
  return Sequence(this, IdAt(position));
}

// Takes an id, reusing the last one freed, and adds the slot and record that go with it. A reused
// id already got a new generation in MarkDead, so handles to its former tween do not match the new
// one. The position returned is the last in both vectors, and a null target leaves the tween
// without an anchor.
std::uint32_t TweenManager::NewSlot(TweenKind kind, const Object* target, float duration) {
  std::uint32_t id;
  if (freeIds_.empty()) {
    id = std::uint32_t(ids_.size());
    ids_.emplace_back();
  } else {
    id = freeIds_.back();
    freeIds_.pop_back();
  }
  const auto position = std::uint32_t(slots_.size());
  ids_[id].position = position;
  TweenSlot& slot = slots_.emplace_back();
  TweenRecord& record = records_.emplace_back();
  slot.kind = kind;
  slot.duration = duration;
  // Index 0 is the clock read when unscaled is false; SetUpdate shifts start if the tween changes
  // clocks.
  slot.start = clocks_[0];
  record.id = id;
  if (target) {
    // The record holds the smart pointer and the slot a bare copy of it for quick checks, so the
    // two must be set together.
    record.anchor = target->anchor();
    slot.anchor = record.anchor.get();
  }
  return position;
}

Tween TweenManager::HandleAt(std::uint32_t position) { return Tween(this, IdAt(position)); }

Tween TweenManager::VectorTween(TweenKind kind, Transform& transform, const Vector3& end,
                                float duration, const char* shortcut) {
  // Checked before NewSlot, so that a refused tween leaves no slot or id behind.
  if (!Mathf::IsFinite(end)) return Refuse(shortcut);
  const std::uint32_t position = NewSlot(kind, &transform, CheckedSeconds(duration, shortcut));
  slots_[position].target = &transform;
  StoreValues(records_[position].to, end);
  return HandleAt(position);
}

Tween TweenManager::EulerTween(TweenKind kind, Transform& transform, const Vector3& end,
                               float duration, RotateMode mode, const char* shortcut) {
  Tween tween = VectorTween(kind, transform, end, duration, shortcut);
  // A refused tween comes back with generation 0, for which Find gives -1, so the mode is written
  // only to a tween that exists.
  if (const int position = Find(tween.id()); position >= 0) records_[position].rotateMode = mode;
  return tween;
}

Tween TweenManager::QuaternionTween(TweenKind kind, Transform& transform, const Quaternion& end,
                                    float duration, const char* shortcut) {
  const float length = glm::length(end);
  // A length near zero gives no direction to normalise. The negated comparison also refuses a NaN
  // length.
  if (!IsFinite(end) || !(length > 1e-9f)) return Refuse(shortcut);
  const std::uint32_t position = NewSlot(kind, &transform, CheckedSeconds(duration, shortcut));
  slots_[position].target = &transform;
  // Stored at unit length: (0, 0, 0, 2) becomes (0, 0, 0, 1).
  StoreValues(records_[position].to, end / length);
  return HandleAt(position);
}

Tween TweenManager::ScaleAxis(Transform& transform, int axis, float end, float duration,
                              const char* shortcut) {
  if (!std::isfinite(end)) return Refuse(shortcut);
  const std::uint32_t position =
      NewSlot(TweenKind::LocalScaleAxis, &transform, CheckedSeconds(duration, shortcut));
  TweenSlot& slot = slots_[position];
  slot.target = &transform;
  slot.to = end;
  records_[position].axis = std::uint8_t(axis);
  return HandleAt(position);
}

// ---- lookup

int TweenManager::Find(TweenId id) const {
  // Generation 0 marks an empty handle. A stale id fails the generation check below even when its
  // index is in use again, and gives -1 like the others.
  if (id.generation == 0 || id.index >= ids_.size()) return -1;
  const IdEntry& entry = ids_[id.index];
  return entry.generation == id.generation ? int(entry.position) : -1;
}

// Meant for live positions: once MarkDead has run, the id entry carries the generation of its next
// user.
TweenId TweenManager::IdAt(std::uint32_t position) const {
  const std::uint32_t id = records_[position].id;
  return {id, ids_[id].generation};
}

// Like Find, but also gives -1, with a warning, for an item of a sequence. Operations that would
// upset the timeline the item was placed on go through here.
int TweenManager::Controllable(TweenId id, const char* operation) {
  const int position = Find(id);
  if (position >= 0 && slots_[position].state == TweenState::Nested) {
    Log::Warning(fmt::format(
        "{}: this tween belongs to a sequence, which alone controls it; ignored", operation));
    return -1;
  }
  return position;
}

// Gives null for an ended tween or one that is not a sequence, and for a sequence that has
// started. The start is the limit because item times and the length must not change while the
// timeline runs.
SequenceData* TweenManager::ExtensibleSequence(TweenId id, const char* operation) {
  const int position = Find(id);
  if (position < 0 || slots_[position].kind != TweenKind::Sequence) return nullptr;
  const TweenRecord& record = records_[position];
  if (record.started) {
    Log::Warning(fmt::format("{}: the sequence has started and is locked; ignored", operation));
    return nullptr;
  }
  return &sequences_[record.payload];
}

// ---- handle operations

bool TweenManager::IsPlaying(TweenId id) const {
  const int position = Find(id);
  if (position < 0) return false;
  const TweenRecord& record = records_[position];
  // An item has no playing state of its own: it plays while it is not complete and its parent
  // plays. The recursion climbs through nested sequences up to the outermost.
  if (slots_[position].state == TweenState::Nested) {
    return !record.complete && IsPlaying(record.parent);
  }
  return slots_[position].state == TweenState::Playing;
}

void TweenManager::Kill(TweenId id, bool complete) {
  const int position = Controllable(id, "Kill");
  if (position < 0) return;
  // With the target destroyed, neither end values nor callbacks apply, even if completion was
  // asked for.
  if (TargetGone(slots_[position])) {
    DropSilently(position);
    return;
  }
  if (complete) {
    Complete(position);
    if (!IsLive(id)) return;  // its OnComplete killed it already
  }
  KillNow(position);
}

void TweenManager::Pause(TweenId id) {
  const int position = Controllable(id, "Pause");
  if (position < 0 || slots_[position].state != TweenState::Playing) return;
  TweenSlot& slot = slots_[position];
  // While playing, start is a clock reading; while paused, it is the time played. With the clock
  // at 10 and start at 7, pausing stores 3.
  slot.start = clocks_[slot.unscaled] - slot.start;
  slot.state = TweenState::Paused;
}

void TweenManager::Play(TweenId id) {
  const int position = Controllable(id, "Play");
  if (position < 0 || slots_[position].state != TweenState::Paused) return;
  TweenSlot& slot = slots_[position];
  // The same subtraction undoes the pause: resuming at clock 20 with 3 stored gives start 17, so 3
  // seconds have still been played.
  slot.start = clocks_[slot.unscaled] - slot.start;
  slot.state = TweenState::Playing;
}

float TweenManager::Duration(TweenId id) const {
  const int position = Find(id);
  if (position < 0) return 0;
  const float length = slots_[position].duration;
  const int loops = records_[position].loops;
  // The -1 of an endless tween must not reach the product below. One of zero length reports 0
  // rather than infinity.
  if (loops < 0) return length > 0 ? std::numeric_limits<float>::infinity() : 0;
  return length * float(loops);
}

// Uses Find rather than Controllable, so the ease of an item inside a sequence can still be
// changed; its place on the timeline does not depend on it.
void TweenManager::SetEase(TweenId id, Ease ease) {
  if (const int position = Find(id); position >= 0) slots_[position].ease = ease;
}

void TweenManager::SetDelay(TweenId id, float seconds) {
  const int position = Controllable(id, "SetDelay");
  if (position < 0) return;
  TweenSlot& slot = slots_[position];
  TweenRecord& record = records_[position];
  if (record.started) {
    Log::Warning("SetDelay: the tween has started already; ignored");
    return;
  }
  const float delay = CheckedSeconds(seconds, "SetDelay");
  // Only the difference to the former delay moves start, so a second call replaces the first: 2
  // and then 5 moves it by 3 more.
  const double later = double(delay) - double(record.delay);
  // A paused start counts time played, where waiting longer means having played less, hence the
  // opposite sign.
  slot.start += slot.state == TweenState::Paused ? -later : later;
  record.delay = delay;
}

void TweenManager::SetUpdate(TweenId id, bool unscaled) {
  const int position = Controllable(id, "SetUpdate");
  if (position < 0) return;
  TweenSlot& slot = slots_[position];
  if (slot.unscaled == unscaled) return;
  // Keep the time it has run: only the clock it reads changes.
  if (slot.state != TweenState::Paused) slot.start += clocks_[unscaled] - clocks_[slot.unscaled];
  // With the old clock at 8, the new one at 20 and start at 5, start has become 17 and the time
  // run is still 3. A paused start is a span, not a clock reading, so it needs no shift.
  slot.unscaled = unscaled;
}

void TweenManager::SetLoops(TweenId id, int loops, LoopType type) {
  const int position = Controllable(id, "SetLoops");
  if (position < 0) return;
  TweenRecord& record = records_[position];
  // Any negative count means endless and is stored as -1; 0 is raised to 1, so a tween plays at
  // least once.
  record.loops = loops < 0 ? -1 : std::max(loops, 1);
  record.loopType = type;
  RefreshPlainUntil(slots_[position], record);
}

void TweenManager::SetAutoKill(TweenId id, bool autoKill) {
  if (const int position = Controllable(id, "SetAutoKill"); position >= 0) {
    records_[position].autoKill = autoKill;
  }
}

void TweenManager::SetTarget(TweenId id, const Object& target) {
  const int position = Controllable(id, "SetTarget");
  if (position < 0) return;
  TweenSlot& slot = slots_[position];
  // The other kinds write to the object their anchor watches. Anchoring them elsewhere would let
  // that object be destroyed unnoticed.
  if (slot.kind != TweenKind::Delay && slot.kind != TweenKind::Sequence) {
    Log::Warning("SetTarget: this tween drives its own target; ignored");
    return;
  }
  TweenRecord& record = records_[position];
  record.anchor = target.anchor();
  slot.anchor = record.anchor.get();
}

// Works on items of a sequence too, since it looks the tween up with Find.
void TweenManager::SetCallback(TweenId id, Callback which, std::function<void()> callback) {
  const int position = Find(id);
  if (position < 0) return;
  TweenSlot& slot = slots_[position];
  // A negative index means no pool entry yet. One is taken with the first real callback, so tweens
  // without callbacks use none.
  if (slot.callbacks < 0) {
    if (!callback) return;
    slot.callbacks = callbacks_.Acquire();
  }
  // Replaces what was set before; an empty function clears it.
  callbacks_[slot.callbacks].*which = std::move(callback);
}

// ---- sequences

void TweenManager::Insert(TweenId sequence, float at, TweenId tween, const char* operation) {
  // All checks come before the first change, so a refused call leaves both the sequence and the
  // tween as they were.
  SequenceData* data = ExtensibleSequence(sequence, operation);
  if (!data) return;
  at = CheckedSeconds(at, operation);
  const int position = Find(tween);
  if (position < 0) {
    Log::Warning(fmt::format("{}: the tween has ended or was never made; ignored", operation));
    return;
  }
  // Climbs from the sequence through its parents. Finding the tween among them would close a ring,
  // on which the recursion in IsPlaying would not end.
  for (TweenId above = sequence; IsLive(above); above = records_[Find(above)].parent) {
    if (above == tween) {
      Log::Warning(fmt::format("{}: a sequence cannot hold itself; ignored", operation));
      return;
    }
  }
  TweenSlot& child = slots_[position];
  TweenRecord& childRecord = records_[position];
  // A paused tween may be added; a finished, nested or dead one may not.
  if (childRecord.started ||
      (child.state != TweenState::Playing && child.state != TweenState::Paused)) {
    Log::Warning(fmt::format(
        "{}: only a tween that has not started and is in no sequence can be added; ignored",
        operation));
    return;
  }
  // Its own delay becomes an offset on the timeline; endless loops play once.
  const float start = at + childRecord.delay;
  // The delay is now part of start, and keeping it as well would count it twice.
  childRecord.delay = 0;
  // Left at -1, the loop count would put the end before the start.
  if (childRecord.loops < 0) childRecord.loops = 1;
  // Added at 2 with a delay of 0.5, a duration of 1 and 3 loops, the item runs from 2.5 to 5.5.
  const float end = start + child.duration * float(childRecord.loops);
  // From here on Controllable refuses the tween, and KillAll and ActiveCount pass over it.
  child.state = TweenState::Nested;
  childRecord.parent = sequence;
  data->items.push_back({start, end, tween, {}, false});
  // This includes the item's own delay, so a joined tween starts when the item really begins to
  // move.
  data->joinAt = start;
  TweenSlot& parent = slots_[Find(sequence)];
  // An item placed inside the present length leaves it unchanged; only a later end extends it.
  parent.duration = std::max(parent.duration, end);
}

// The end of the timeline is the sequence's present duration. An id that names a plain tween gets
// this far but is turned away in Insert.
void TweenManager::Append(TweenId sequence, TweenId tween) {
  const int position = Find(sequence);
  if (position >= 0) Insert(sequence, slots_[position].duration, tween, "Sequence.Append");
}

void TweenManager::Join(TweenId sequence, TweenId tween) {
  if (SequenceData* data = ExtensibleSequence(sequence, "Sequence.Join")) {
    Insert(sequence, data->joinAt, tween, "Sequence.Join");
  }
}

void TweenManager::AppendInterval(TweenId sequence, float seconds) {
  SequenceData* data = ExtensibleSequence(sequence, "Sequence.AppendInterval");
  if (!data) return;
  TweenSlot& slot = slots_[Find(sequence)];
  // Taken before the length grows, so a join runs alongside the interval: with length 4 and an
  // interval of 2, the next join starts at 4 and the next append at 6.
  data->joinAt = slot.duration;
  slot.duration += CheckedSeconds(seconds, "Sequence.AppendInterval");
}

void TweenManager::InsertCallback(TweenId sequence, float at, std::function<void()> callback,
                                  const char* operation) {
  SequenceData* data = ExtensibleSequence(sequence, operation);
  if (!data) return;
  at = CheckedSeconds(at, operation);
  // A callback item has equal start and end and no child id; the final flag tells it from a tween
  // item.
  data->items.push_back({at, at, {}, std::move(callback), true});
  data->joinAt = at;
  TweenSlot& slot = slots_[Find(sequence)];
  slot.duration = std::max(slot.duration, at);
}

void TweenManager::AppendCallback(TweenId sequence, std::function<void()> callback) {
  const int position = Find(sequence);
  if (position >= 0) {
    InsertCallback(sequence, slots_[position].duration, std::move(callback),
                   "Sequence.AppendCallback");
  }
}

// ---- kill by target, counts, time scale

int TweenManager::KillAll(const Object& target, bool complete) {
  // Tweens of one object share its anchor, so comparing addresses is enough to find them.
  const Object::Anchor* anchor = target.anchor().get();
  int killed = 0;
  // Callbacks fired by the kills may add tweens; those are not this call's business.
  const std::size_t count = slots_.size();
  // The slot is fetched anew in each round and not read after Kill, because callbacks may add
  // tweens and make slots_ reallocate.
  for (std::size_t position = 0; position < count; ++position) {
    const TweenSlot& slot = slots_[position];
    // Items are left to their sequence, so a sequence killed here counts as one whatever it holds.
    if (slot.anchor != anchor || slot.state == TweenState::Dead ||
        slot.state == TweenState::Nested) {
      continue;
    }
    Kill(IdAt(std::uint32_t(position)), complete);
    ++killed;
  }
  return killed;
}

// Paused tweens and finished ones kept alive count too; a sequence counts as one, without its
// items.
int TweenManager::ActiveCount() const {
  return int(std::count_if(slots_.begin(), slots_.end(), [](const TweenSlot& slot) {
    return slot.state != TweenState::Dead && slot.state != TweenState::Nested;
  }));
}

// A negative or non-finite scale is dropped without a warning and the former one stays.
void TweenManager::SetTimeScale(float scale) {
  if (scale >= 0 && std::isfinite(scale)) timeScale_ = scale;
}

// ---- ending

void TweenManager::Complete(std::uint32_t position) {
  // Kept because starting, applying values and firing callbacks can end this tween; the id is
  // checked again before its entries are used further.
  const TweenId id = IdAt(position);
  if (records_[position].complete) return;  // finished before, with auto-kill off
  if (!records_[position].started) {
    Start(position);
    if (!IsLive(id)) return;
  }
  const float end = EndProgress(records_[position]);
  if (slots_[position].kind == TweenKind::Sequence) {
    const float length = slots_[position].duration;
    // A sequence has no value of its own, so its items are moved from where the timeline stands to
    // the end position.
    MoveItems(position, sequences_[records_[position].payload].position, end * length);
  } else {
    ApplyProgress(position, end);
    // The delayed call itself runs here, ahead of onComplete.
    if (slots_[position].kind == TweenKind::Delay) Fire(position, &TweenCallbacks::call);
  }
  if (!IsLive(id)) return;
  // Bound only now: the calls above may add tweens, and a reference taken earlier could be left
  // dangling when records_ grows.
  TweenRecord& record = records_[position];
  // Set before onComplete fires, so a completing Kill made inside that callback returns early from
  // Complete instead of firing it again.
  record.complete = true;
  // An endless tween has no final count, so it keeps the loops it has completed.
  if (record.loops > 0) record.completedLoops = record.loops;
  Fire(position, &TweenCallbacks::onComplete);
}

void TweenManager::KillNow(std::uint32_t position) {
  // Done before onKill, so inside the callback the handle already reads as ended and a further
  // Kill on it does nothing.
  MarkDead(position);
  Fire(position, &TweenCallbacks::onKill);
  if (slots_[position].kind != TweenKind::Sequence) return;
  // Items die with their sequence, after it.
  const std::vector<SequenceItem>& items = sequences_[records_[position].payload].items;
  // Callback items and children that have already ended resolve to -1 and are skipped. Nested
  // sequences take their own items along through the recursion.
  for (const SequenceItem& item : items) {
    if (const int child = Find(item.child); child >= 0) KillNow(child);
  }
}

// The same walk as KillNow without onKill, for a tween whose target is gone; the items of a
// sequence go just as quietly.
void TweenManager::DropSilently(std::uint32_t position) {
  MarkDead(position);
  if (slots_[position].kind != TweenKind::Sequence) return;
  for (const SequenceItem& item : sequences_[records_[position].payload].items) {
    if (const int child = Find(item.child); child >= 0) DropSilently(child);
  }
}

// The handle reads as ended at once; the slot and what it holds go at the next compaction,
// when no callback of it can be running.
void TweenManager::MarkDead(std::uint32_t position) {
  slots_[position].state = TweenState::Dead;
  const std::uint32_t id = records_[position].id;
  IdEntry& entry = ids_[id];
  // The new generation makes old handles stale. On overflow it skips 0, which stands for no tween.
  if (++entry.generation == 0) entry.generation = 1;
  // The id can be reused at once, even while the dead slot still waits for compaction.
  freeIds_.push_back(id);
  needsCompaction_ = true;
}

// Slides live entries down over dead ones and keeps their order: with position 1 of 0 to 2 dead,
// the entry at 2 moves to 1. Positions held from before are no longer valid afterwards.
void TweenManager::Compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  std::size_t kept = 0;
  for (std::size_t position = 0; position < slots_.size(); ++position) {
    if (slots_[position].state == TweenState::Dead) {
      // Must happen before a later entry overwrites this position, or the indices of its pool
      // entries would be lost.
      FreeEntries(std::uint32_t(position));
      continue;
    }
    // Skips moving a record onto itself, which could empty the members it holds.
    if (kept != position) {
      slots_[kept] = slots_[position];
      records_[kept] = std::move(records_[position]);
    }
    // Written for kept entries only, because the id of a dead one may already belong to a newer
    // tween.
    ids_[records_[kept].id].position = std::uint32_t(kept);
    ++kept;
  }
  slots_.resize(kept);
  records_.resize(kept);
}

void TweenManager::FreeEntries(std::uint32_t position) {
  const TweenSlot& slot = slots_[position];
  TweenRecord& record = records_[position];
  if (slot.callbacks >= 0) callbacks_.Release(slot.callbacks);
  // The payload indexes a different pool depending on the kind: accessors for FloatAccessor,
  // sequence data otherwise.
  if (record.payload >= 0) {
    if (slot.kind == TweenKind::FloatAccessor) accessors_.Release(record.payload);
    else sequences_.Release(record.payload);
  }
  record.anchor.reset();
}

// The function runs from its pool entry without being copied. That entry stays in place and is
// released only at compaction, so the callback may add tweens or kill its own.
void TweenManager::Fire(std::uint32_t position, Callback which) {
  const int index = slots_[position].callbacks;
  if (index >= 0) RunCallback(callbacks_[index].*which);
}

}  // namespace engine

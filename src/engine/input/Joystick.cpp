/*
 * Turns a finger, a timed hold, held keys or a controller's stick into one deflection and moves
 * the handle to match. Pointer events and Hold write the state, RawDeflection picks one source
 * from it, and deflection applies the dead zone for readers and for PlaceHandle alike. Each change
 * of finger or hold ends in PlaceHandle, and LateUpdate places the handle again for input that
 * comes without an event.
 */
#include "engine/input/Joystick.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector2 InsideUnitCircle(const Vector2& v) {
  const float length = glm::length(v);
  // (3, 4) becomes (0.6, 0.8) while (0.3, 0.4) stays as it is; a zero vector is never divided by
  // its length.
  return length > 1 ? v / length : v;
}

bool IsFinite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float Axis(bool negative, bool positive) { return float(int(positive) - int(negative)); }

}  // namespace

Vector2 Joystick::deflection() const {
  const Vector2 raw = RawDeflection();
  // The zone cuts off without rescaling: at 0.2, a length of 0.2 reads 0 and one of 0.21 reads
  // 0.21.
  return glm::length(raw) > deadZone ? raw : Vector2(0, 0);
}

// A finger or a hold owns the stick; the keyboard counts only when neither does.
Vector2 Joystick::RawDeflection() const {
  if (fingerId_ != kNoFinger) return fingerDeflection_;
  if (holding_) return holdDeflection_;
  return KeyboardDeflection();
}

// A stick that is hidden (the player's controls put away for a camera's view) takes no keys
// and no controller. Keys held win over the controller's left stick.
Vector2 Joystick::KeyboardDeflection() const {
  const Input* input = world().GetService<Input>();
  if (!input || !isActiveAndEnabled()) return {0, 0};
  const WalkKeys& walk = input->walkKeys();
  auto held = [input](Key a, Key b) { return input->GetKey(a) || input->GetKey(b); };
  const Vector2 keys(Axis(held(walk.left, Key::Left), held(walk.right, Key::Right)),
                     Axis(held(walk.back, Key::Down), held(walk.forward, Key::Up)));
  // Opposite keys cancel out, so left and right held together, with nothing else, also leave the
  // controller's stick in charge.
  if (keys == Vector2(0, 0)) return input->GetStick(Stick::Left);
  return keys.x != 0 && keys.y != 0 ? glm::normalize(keys) : keys;
}

void Joystick::Release() {
  fingerId_ = kNoFinger;
  fingerDeflection_ = {0, 0};
  holding_ = false;
  holdDeflection_ = {0, 0};
  holdLeft_ = 0;
  PlaceHandle();
}

void Joystick::Hold(Vector2 deflection, float seconds) {
  // Checked before Release, so a refused call leaves the present finger or hold as it was.
  // Infinite seconds pass.
  if (!IsFinite(deflection) || std::isnan(seconds)) {
    Log::Warning(fmt::format("'{}': a joystick hold that is not a number was ignored.", name()));
    return;
  }
  // RawDeflection prefers a finger to a hold, so a finger left in place would mask the new
  // deflection.
  Release();
  if (!(seconds > 0)) return;
  holding_ = true;
  holdDeflection_ = InsideUnitCircle(deflection);
  holdLeft_ = seconds;
  PlaceHandle();
}

void Joystick::OnPointerDown(PointerEventData& data) {
  if (fingerId_ != kNoFinger || holding_ || !GroupsAllowInteraction(gameObject())) return;
  fingerId_ = data.pointerId;
  FollowFinger(data.position);
}

void Joystick::OnDrag(PointerEventData& data) {
  if (data.pointerId == fingerId_) FollowFinger(data.position);
}

void Joystick::OnPointerUp(PointerEventData& data) {
  if (data.pointerId == fingerId_) Release();
}

void Joystick::FollowFinger(const Vector2& screenPoint) {
  const RectTransform& base = rectTransform();
  const Vector2 offset = base.ScreenToLocal(screenPoint) - base.rect().center();
  const Vector2 reach = Reach();
  // Written as negations so that a NaN reach also lands here and never becomes a divisor.
  if (!(reach.x > 0) || !(reach.y > 0)) {
    if (!warnedNoReach_) {
      Log::Warning(fmt::format("'{}': the joystick has no reach (its size or handle range is "
                               "zero); it reads no deflection.", name()));
      warnedNoReach_ = true;
    }
    fingerDeflection_ = {0, 0};
  } else {
    // Each axis has its own scale: with a reach of (100, 50), an offset of (100, 50) gives (1, 1),
    // which is then shortened to about (0.71, 0.71).
    const Vector2 deflection = offset / reach;
    fingerDeflection_ = IsFinite(deflection) ? InsideUnitCircle(deflection) : Vector2(0, 0);
  }
  PlaceHandle();
}

Vector2 Joystick::Reach() const { return rectTransform().rect().size() * 0.5f * handleRange; }

void Joystick::PlaceHandle() const {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  handle->anchorMin = handle->anchorMax = {0.5f, 0.5f};
  // Takes the deflection after the dead zone, so the handle rests at the centre until the stick
  // reads something.
  const Vector2 position = deflection() * Reach();
  handle->anchoredPosition = IsFinite(position) ? position : Vector2(0, 0);
}

// The hold counts down after the frame's updates have read it, so a hold of N frames'
// time is seen by N frames. The handle follows the keyboard here too.
void Joystick::LateUpdate() {
  if (holding_) {
    // An infinite hold stays infinite whatever is subtracted, so it lasts until something calls
    // Release.
    holdLeft_ -= world().time().unscaledDeltaTime();
    if (holdLeft_ <= Time::kDueTolerance) Release();
  }
  PlaceHandle();
}

void Joystick::OnDisable() {
  UiBehaviour::OnDisable();
  // Ownership does not outlast disabling: a finger still down needs a new press to be followed
  // again.
  Release();
}

void Joystick::Describe(FieldVisitor& inspector) {
  inspector.Field("handleRect", handleRect);
  inspector.Field("handleRange", handleRange);
  inspector.Field("deadZone", deadZone);
  // Computed values go in as local copies, so writing to them would not move the stick.
  float horizontal = Horizontal();
  float vertical = Vertical();
  inspector.Field("Horizontal", horizontal);
  inspector.Field("Vertical", vertical);
}

}  // namespace engine

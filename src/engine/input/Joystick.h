#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;

// An on-screen stick with a fixed base: the object's rectangle, which needs a graphic to
// take the fingers. A finger that presses it owns it until it lifts or the stick is
// released; a second finger meanwhile is ignored. The deflection is the finger's offset
// from the base's centre divided by the handle's reach, kept inside the unit circle, and
// reads 0 within the dead zone. Without a finger, the keyboard drives it while it is shown:
// the walking keys (W A S D unless rebound) or the arrow keys give -1, 0 or 1 per axis, a
// diagonal shortened to length 1, and with no key held the game controller's left stick
// deflects it as far as it is pushed. The console can
// hold it at a deflection, which counts as the owning finger.
class Joystick final : public UiBehaviour,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
 public:
  static constexpr int kNoFinger = -1;

  // Follows the deflection; a child of the base, anchored at its centre.
  Ref<RectTransform> handleRect;
  // The handle's reach, the finger's distance from the centre for a full deflection, as a
  // fraction of the base's half size on each axis.
  float handleRange = 1;
  // Deflections of at most this length read 0.
  float deadZone = 0;

  float Horizontal() const { return deflection().x; }
  float Vertical() const { return deflection().y; }
  Vector2 deflection() const;
  // The finger that owns the stick, or kNoFinger (also while the console holds it).
  int fingerId() const { return fingerId_; }
  bool isHeld() const { return holding_; }

  // Lets go as if the finger had lifted, ends a hold, and recentres the handle.
  void Release();
  // Holds the stick at `deflection` (kept inside the unit circle) while `seconds` of real
  // frame time pass, so a hold of N frames' time is read by N frames' updates. A finger on
  // it is let go; a time of 0 or less only lets go. Refuses values that are not numbers.
  void Hold(Vector2 deflection, float seconds = Mathf::Infinity);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  bool usesDragThreshold() const override { return false; }

  void LateUpdate() override;
  void OnDisable() override;
  void Describe(FieldVisitor& inspector) override;

 private:
  Vector2 RawDeflection() const;
  Vector2 KeyboardDeflection() const;
  Vector2 Reach() const;
  void FollowFinger(const Vector2& screenPoint);
  void PlaceHandle() const;

  int fingerId_ = kNoFinger;
  Vector2 fingerDeflection_{0, 0};
  bool holding_ = false;
  Vector2 holdDeflection_{0, 0};
  float holdLeft_ = 0;  // seconds
  bool warnedNoReach_ = false;
};

}  // namespace engine

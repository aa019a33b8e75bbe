#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class GameObject;
class UiSystem;
class World;

// The phases of a finger (or of the mouse, as pointer 0) that the input layer reports.
enum class PointerPhase { Began, Moved, Stationary, Ended, Cancelled };

// One report about one pointer: screen pixels from the lower-left corner, y up.
struct PointerEvent {
  int pointerId = 0;
  Vector2 position{0, 0};
  PointerPhase phase = PointerPhase::Began;
};

// Routes pointers to interface elements, each pointer on its own, so two fingers can work
// two controls at once. A pointer that goes down lands on the topmost graphic under it that
// takes pointers (a touch on none goes nowhere); from there the first object up the
// hierarchy with a handler of each kind receives it:
//   down    IPointerDownHandler, at once;
//   up      IPointerUpHandler of the object that took the press, when the pointer lifts;
//   click   IPointerClickHandler of that object, when the pointer lifts over the same one;
//   drag    IBeginDragHandler, IDragHandler and IEndDragHandler of the object with the drag
//           handler, once the pointer has moved `dragThreshold` pixels; a drag is never a
//           click, and a drag taken by another object ends the press at once (its up).
// A cancelled pointer gets its up and end of drag, never a click. Handlers must not feed
// pointer events back in while one is being handled.
class EventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10;

  static EventSystem& Of(World& world);
  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  float dragThreshold = kDefaultDragThreshold;

  // The one entry point of the input layer.
  void Process(const PointerEvent& event);
  // Whether the pointer is down (or was last seen) over an element that takes pointers.
  bool IsPointerOverUI(int pointerId) const;

 private:
  struct Pointer {
    int id = 0;
    PointerEventData data;
    Ref<GameObject> over;   // the element under it at its last event
    Ref<GameObject> press;  // the object that took the press
    Ref<GameObject> drag;   // the object that takes the drag
    bool down = false;
    bool eligibleForClick = false;
    bool dragging = false;
  };

  void Dispatch(const PointerEvent& event);
  void Press(Pointer& pointer, const Vector2& position);
  void MoveTo(Pointer& pointer, const Vector2& position);
  void Release(Pointer& pointer, bool cancelled);
  bool DragIsDue(const Pointer& pointer) const;
  void BeginDrag(Pointer& pointer);
  Pointer& Track(int pointerId);
  Pointer* Find(int pointerId);
  const Pointer* Find(int pointerId) const;
  void Forget(int pointerId);

  UiSystem& ui_;
  std::vector<Pointer> pointers_;
  bool processing_ = false;
};

}  // namespace engine

/*
 * Turns pointer reports into handler calls. Process screens each event, Dispatch picks the steps
 * for its phase, and Press, MoveTo and Release raycast and send to the objects found. What must
 * last between events sits in one record per pointer id, made by Track and erased by Forget when
 * the pointer ends or is cancelled. The press and drag targets are chosen when the pointer goes
 * down; later moves update only `over`.
 */
#include "engine/ui/EventSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The first active and enabled component of the object that implements `Handler`.
template <class Handler>
Handler* HandlerOn(GameObject* object) {
  if (!object || !object->activeInHierarchy()) return nullptr;
  for (Component* component : object->components()) {
    const Behaviour* behaviour = component->AsBehaviour();
    // A disabled behaviour is passed over, so HandlerAbove can go on to a parent. Components that
    // are not behaviours have no such switch and always qualify.
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component)) return handler;
  }
  return nullptr;
}

// The object itself or the nearest parent with such a handler.
template <class Handler>
GameObject* HandlerAbove(GameObject* start) {
  for (Transform* at = start ? &start->transform() : nullptr; at; at = at->parent()) {
    if (HandlerOn<Handler>(&at->gameObject())) return &at->gameObject();
  }
  return nullptr;
}

// Looks the handler up again at each send, so a target that was deactivated or lost its handler
// since the press is skipped silently.
template <class Handler, class Call>
void Send(const Ref<GameObject>& target, Call call) {
  if (Handler* handler = HandlerOn<Handler>(target.Get())) call(*handler);
}

bool IsFinite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

EventSystem& EventSystem::Of(World& world) { return UiSystem::Of(world).eventSystem(); }

void EventSystem::Process(const PointerEvent& event) {
  // Handlers run while references into `pointers_` are held. A nested event could add or erase
  // records and leave those references dangling.
  if (processing_) {
    Log::Warning(fmt::format("Pointer {} was reported while another was being handled; ignored.",
                             event.pointerId));
    return;
  }
  // A stored NaN or infinity would also spoil the delta of the pointer's next event.
  if (!IsFinite(event.position)) {
    Log::Warning(fmt::format("Pointer {} at a position that is not a number was ignored.",
                             event.pointerId));
    return;
  }
  ui_.EnsureLayout();
  processing_ = true;
  Dispatch(event);
  processing_ = false;
}

void EventSystem::Dispatch(const PointerEvent& event) {
  switch (event.phase) {
    case PointerPhase::Began: {
      if (Pointer* stale = Find(event.pointerId)) Release(*stale, true);  // it never lifted
      Press(Track(event.pointerId), event.position);
      break;
    }
    case PointerPhase::Moved:
    case PointerPhase::Stationary:
      MoveTo(Track(event.pointerId), event.position);
      break;
    case PointerPhase::Ended:
    case PointerPhase::Cancelled: {
      // Uses Find, not Track, so the end of an unknown pointer creates no record.
      Pointer* pointer = Find(event.pointerId);
      if (!pointer) break;
      // Moving first lets the last position still start a drag: a lift 12 pixels from the press,
      // with a threshold of 10 and a drag handler, ends as a drag and not a click.
      MoveTo(*pointer, event.position);
      Release(*pointer, event.phase == PointerPhase::Cancelled);
      Forget(event.pointerId);
      break;
    }
  }
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  const Pointer* pointer = Find(pointerId);
  return pointer && pointer->over && pointer->over->activeInHierarchy();
}

// Without a down handler, the press belongs to the click handler, so a click still needs
// the press and the release on one object.
void EventSystem::Press(Pointer& pointer, const Vector2& position) {
  pointer.data.position = pointer.data.pressPosition = position;
  pointer.data.delta = {0, 0};
  GameObject* hit = ui_.Raycast(position);
  pointer.over = hit;
  pointer.down = true;
  pointer.eligibleForClick = true;
  pointer.dragging = false;
  GameObject* down = HandlerAbove<IPointerDownHandler>(hit);
  pointer.press = down ? down : HandlerAbove<IPointerClickHandler>(hit);
  pointer.drag = HandlerAbove<IDragHandler>(hit);
  if (down) Send<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(pointer.data); });
}

void EventSystem::MoveTo(Pointer& pointer, const Vector2& position) {
  pointer.data.delta = position - pointer.data.position;
  pointer.data.position = position;
  pointer.over = ui_.Raycast(position);
  const bool moving = pointer.data.delta != Vector2(0, 0);
  // A pointer that has not moved since its last event neither starts a drag nor sends OnDrag.
  if (!pointer.down || !pointer.drag || !moving) return;
  if (!pointer.dragging && DragIsDue(pointer)) BeginDrag(pointer);
  if (pointer.dragging) Send<IDragHandler>(pointer.drag, [&](auto& h) { h.OnDrag(pointer.data); });
}

bool EventSystem::DragIsDue(const Pointer& pointer) const {
  const IDragHandler* handler = HandlerOn<IDragHandler>(pointer.drag.Get());
  if (handler && !handler->usesDragThreshold()) return true;
  // Measured straight from the press point, not along the path: with a threshold of 10, a move
  // from (0, 0) to (6, 8) is just enough.
  return glm::length(pointer.data.position - pointer.data.pressPosition) >= dragThreshold;
}

// A drag is never a click, even of the object that takes the drag.
void EventSystem::BeginDrag(Pointer& pointer) {
  pointer.dragging = true;
  pointer.eligibleForClick = false;
  Send<IBeginDragHandler>(pointer.drag, [&](auto& h) { h.OnBeginDrag(pointer.data); });
  // Clearing the press after its early up keeps Release from sending a second one. When one object
  // holds both, its press stays and the up comes at release.
  if (pointer.press != pointer.drag) {
    Send<IPointerUpHandler>(pointer.press, [&](auto& h) { h.OnPointerUp(pointer.data); });
    pointer.press = nullptr;
  }
}

void EventSystem::Release(Pointer& pointer, bool cancelled) {
  if (!pointer.down) return;
  pointer.down = false;
  Send<IPointerUpHandler>(pointer.press, [&](auto& h) { h.OnPointerUp(pointer.data); });
  if (!cancelled && pointer.eligibleForClick && pointer.press) {
    // Raycasts afresh after OnPointerUp, so changes made by that handler can affect the click. A
    // press taken by a child's down handler does not click a parent, since the two objects differ.
    GameObject* released = HandlerAbove<IPointerClickHandler>(ui_.Raycast(pointer.data.position));
    if (released == pointer.press.Get()) {
      Send<IPointerClickHandler>(pointer.press, [&](auto& h) { h.OnPointerClick(pointer.data); });
    }
  }
  if (pointer.dragging) {
    pointer.dragging = false;
    Send<IEndDragHandler>(pointer.drag, [&](auto& h) { h.OnEndDrag(pointer.data); });
  }
}

// The returned reference lasts only until a record is added or erased.
EventSystem::Pointer& EventSystem::Track(int pointerId) {
  if (Pointer* found = Find(pointerId)) return *found;
  pointers_.push_back({});
  pointers_.back().id = pointerId;
  pointers_.back().data.pointerId = pointerId;
  return pointers_.back();
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
  auto found = std::find_if(pointers_.begin(), pointers_.end(),
                            [&](const Pointer& p) { return p.id == pointerId; });
  return found == pointers_.end() ? nullptr : &*found;
}

const EventSystem::Pointer* EventSystem::Find(int pointerId) const {
  return const_cast<EventSystem*>(this)->Find(pointerId);
}

void EventSystem::Forget(int pointerId) {
  std::erase_if(pointers_, [&](const Pointer& p) { return p.id == pointerId; });
}

}  // namespace engine

#pragma once

#include "engine/core/Math.h"

namespace engine {

// What a handler learns about the pointer that reached it. Positions are screen pixels.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0, 0};
  Vector2 delta{0, 0};          // movement since the pointer's previous event
  Vector2 pressPosition{0, 0};  // where the pointer went down
};

// Interface components implement the ones they need; the event system finds the first
// active and enabled implementer on the element hit or, going up, on its parents.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Pressed and released on the same element, without a drag in between taking it over.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// A drag starts once the pointer has moved the event system's drag threshold from where
// it went down, unless the handler wants every movement at once.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
  virtual bool usesDragThreshold() const { return true; }
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine

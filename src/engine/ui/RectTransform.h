#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Text;

// The interface parts of one object, as the layout pass reads them: only those that are
// active and enabled.
struct UiParts {
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Graphic* graphic = nullptr;
  Text* text = nullptr;  // the graphic, when it is a text
  LayoutGroup* layoutGroup = nullptr;
  LayoutElement* layoutElement = nullptr;
};

// The rectangle of an interface object, placed inside its parent's rectangle. It lives
// beside the object's Transform, which still owns the hierarchy (parent, sibling order,
// activation) and whose local scale (x, y) scales the rectangle and everything under it
// about the pivot; the Transform's position and rotation play no part in interface layout.
//
// The anchors are fractions of the parent's rectangle; the pivot a fraction of this one.
// With both anchors at one point, `sizeDelta` is the size and `anchoredPosition` the
// pivot's offset from that point; with anchors apart, the rectangle stretches with its
// parent and `sizeDelta` is added to the stretched size. The results of the last layout
// pass are `rect()` (in this object's own units, around the pivot) and `screenRect()`.
class RectTransform final : public Component {
 public:
  RectTransform() = default;
  // A copy keeps the placement; its layout results and parts are found anew.
  RectTransform(const RectTransform& other);
  RectTransform& operator=(const RectTransform&) = delete;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // Local rectangle: lower-left corner relative to the pivot, and size.
  const Rect& rect() const { return rect_; }
  // Screen pixels, origin at the lower-left corner of the screen, y up.
  const Rect& screenRect() const { return screenRect_; }
  // Whether the last layout pass reached this object (it is active and under a canvas).
  bool isLaidOut() const;
  // A screen point in this object's own units, relative to its pivot; zero when the
  // object is scaled flat.
  Vector2 ScreenToLocal(const Vector2& screenPoint) const;
  // The size this rectangle takes inside a parent rectangle of `parentSize`.
  Vector2 SizeIn(const Vector2& parentSize) const;

  const UiParts& parts();
  // Called by the interface parts when they are enabled or disabled.
  void MarkPartsStale() { partsStale_ = true; }

  void Describe(FieldVisitor& inspector) override;

 private:
  friend class LayoutPass;
  void Rescan();

  Rect rect_;
  Rect screenRect_;
  Vector2 pivotOnScreen_{0, 0};
  Vector2 scaleOnScreen_{0, 0};  // screen pixels per local unit
  bool warnedNotFinite_ = false;
  int laidOutIn_ = -1;  // the layout pass that last placed it
  UiParts parts_;
  bool partsStale_ = true;
};

// The object's RectTransform, if it has one. Fast: used for every object on every frame.
RectTransform* FindRectTransform(const GameObject& object);
// The object's RectTransform, added if missing.
RectTransform& RectTransformOf(GameObject& object);

// Whether a screen point lies in the element's rectangle as laid out this frame. Screen
// points equal canvas pixels for screen-overlay canvases, which are the only kind here.
bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);

}  // namespace engine

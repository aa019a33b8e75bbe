#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;

// One layout pass over one root canvas: places every active rectangle under it inside its
// parent, lets layout groups place their children first, and lists the graphics to draw.
class LayoutPass {
 public:
  LayoutPass(const Screen& screen, const Font& font, int passNumber,
             std::vector<UiDrawItem>& drawList)
      : screen_(screen), font_(font), passNumber_(passNumber), drawList_(drawList) {}

  void LayOut(Canvas& canvas);

 private:
  // Where a rectangle's local units land on the screen.
  struct Frame {
    Vector2 pivotOnScreen;
    Vector2 scaleOnScreen;
    Rect rect;
  };
  // What the canvas groups above hand down.
  struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    Inherited Under(const CanvasGroup& group) const;
  };

  void Visit(Transform& transform, const Frame& parent, const Inherited& inherited);
  void Descend(Transform& transform, RectTransform* rect, const Frame& frame,
               Inherited inherited);
  void List(RectTransform& rect, const Inherited& inherited);
  Frame Place(RectTransform& rect, const Transform& transform, const Frame& parent);
  void Store(RectTransform& rect, const Frame& frame);
  static Rect ToScreen(const Frame& frame);

  const Screen& screen_;
  const Font& font_;
  int passNumber_;
  std::vector<UiDrawItem>& drawList_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace scenes::shop {

// Everything the layout pass reads of where an element hangs in its parent.
struct RectPlacement {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 anchoredPosition{0, 0};
  engine::Vector2 sizeDelta{100, 100};

  // Hangs from one point of the parent: anchors and pivot all on `anchor`.
  static RectPlacement At(engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
  // Spans the parent's top edge less `margin` each side, `height` tall, `top` below the edge.
  static RectPlacement AcrossTop(float margin, float top, float height);
  static RectPlacement Of(const engine::RectTransform& rect);
  void ApplyTo(engine::RectTransform& rect) const;
};

// Holds the interface together in windows of any shape. The screen is built for a wide
// window; where the canvas is narrower than its top band needs (a phone held upright),
// the elements that would collide take their tall placements instead, stacked down the
// screen. Elements that may not fit shrink about their pivot: to the window's width, and
// in a short window to end above the crosshair in the screen's middle. The shape is
// checked every frame, so a resized window is arranged again at once.
class InterfaceArrangement : public engine::Behaviour {
 public:
  enum class Shape { Wide, Tall };

  engine::Ref<engine::Canvas> canvas;
  // Canvas units: a narrower canvas takes the tall arrangement (0: never).
  float narrowestWide = 0;

  // The element's placement as it stands is its wide one; `tall` is for narrow windows.
  void Add(engine::RectTransform& rect, const RectPlacement& tall);
  // The element, hanging from the top by a pivot on its top edge, shrinks as it must to keep `sideMargin` canvas
  // units clear of both sides and to end `centreClearance` units above the middle.
  void Fit(engine::RectTransform& rect, float sideMargin, float centreClearance);

  Shape shape() const { return shape_; }

  void Start() override;
  void Update() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  struct Element {
    engine::Ref<engine::RectTransform> rect;
    RectPlacement wide;
    RectPlacement tall;
  };
  struct Fitted {
    engine::Ref<engine::RectTransform> rect;
    float sideMargin;
    float centreClearance;
  };

  engine::Vector2 CanvasSize();
  void Arrange(engine::Vector2 canvasSize);
  static void Shrink(const Fitted& fitted, engine::Vector2 canvasSize);

  std::vector<Element> elements_;
  std::vector<Fitted> fitted_;
  Shape shape_ = Shape::Wide;
  engine::Vector2 arrangedFor_{-1, -1};  // the canvas size of the last arrangement
};

}  // namespace scenes::shop

#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A picture, or a plain coloured rectangle when it names none. A filled image shows only
// the part its fill amount says, which makes progress bars and countdown rings.
class Image final : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where the fill starts: for a horizontal fill 0 is the left edge and 1 the right; for a
  // vertical fill 0 is the bottom and 1 the top; for a radial fill 0 bottom, 1 right,
  // 2 top, 3 left.
  enum FillOrigin { kOriginLeftOrBottom = 0, kOriginRightOrTop = 1 };

  std::string sprite;  // the picture's name; empty for a plain rectangle
  // A render texture's name (see Camera::targetTexture): its picture, tinted by color,
  // stretched over the rectangle in place of the sprite; plain color until it is there.
  std::string texture;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial fills only

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; only a filled image shows it. A value that is not a number is
  // refused and the amount stays.
  void SetFillAmount(float amount);

  // The part of `full` a horizontal or vertical fill shows; all of it for a simple image
  // and for a radial fill, which the renderer cuts as a sector.
  Rect FilledRect(const Rect& full) const;

  void Describe(FieldVisitor& inspector) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine

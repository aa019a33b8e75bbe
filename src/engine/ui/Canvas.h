#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

struct Screen;

// The root of an interface drawn over the screen. Its rectangle covers the whole screen,
// measured in canvas units: screen pixels divided by the canvas's scale. Canvases draw in
// order of `sortingOrder` (higher on top; equal orders in the order they were enabled). A
// canvas inside another one is laid out as an ordinary element of the outer one.
class Canvas final : public UiBehaviour {
 public:
  enum class ScaleMode {
    ConstantPixelSize,   // one canvas unit is `scaleFactor` pixels
    ScaleWithScreenSize, // the reference resolution is stretched to the screen
  };

  int sortingOrder = 0;
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{1280, 720};
  // With ScaleWithScreenSize: 0 follows the width, 1 the height, between them a blend
  // (on a logarithmic scale, so that halving one and doubling the other cancel).
  float matchWidthOrHeight = 0;
  // Grows the type of every text under the canvas (times those of the canvases above it)
  // while the panels keep their sizes: the player's text size.
  float textScale = 1;

  // Screen pixels per canvas unit on `screen`. A scene value that makes no sense (zero or
  // negative sizes, a factor that is not a number) gives 1 and a warning.
  float ScaleFor(const Screen& screen);

  void OnEnable() override;
  void OnDisable() override;
  void Describe(FieldVisitor& inspector) override;

 private:
  float Unchecked(const Screen& screen) const;
  bool warned_ = false;
};

}  // namespace engine

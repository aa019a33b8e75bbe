#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace scenes::menu {

// Paints the reward wheel at the angle its transform is turned to. The interface draws
// rectangles upright, so the slices are filled circles stacked so that each shows one
// slice: every layer is filled clockwise from the top to where a slice ends, in colours
// picked for the angle, and the captions ride round on the slices' middles.
class WheelView final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> wheel;
  // One more than the slices: the slice across the top shows in the first and the last.
  std::vector<engine::Ref<engine::Image>> layers;
  std::vector<engine::Color> sliceColours;
  std::vector<engine::Ref<engine::RectTransform>> captions;  // one per slice
  float captionRadius = 100;

  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void PaintSlices(float degrees);
  void PlaceCaptions(float degrees);
};

// Shows another label's words: a card repeats what its panel says.
class TextMirror final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> source;
  engine::Ref<engine::Text> target;

  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace scenes::menu

#include "scenes/menu/WheelView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes::menu {
namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180;

float Wrap360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void WheelView::LateUpdate() {
  if (!wheel || sliceColours.empty()) return;
  const float degrees = wheel->localEulerAngles().z;
  PaintSlices(degrees);
  PlaceCaptions(degrees);
}

// Slice i spans (degrees + i s) to (degrees + (i + 1) s) counter-clockwise from the right;
// clockwise from the top, where the fills start, it starts at 90 - degrees - (i + 1) s.
void WheelView::PaintSlices(float degrees) {
  const int count = int(sliceColours.size());
  if (int(layers.size()) != count + 1) return;
  const float slice = 360.0f / float(count);
  std::vector<float> starts(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) starts[std::size_t(i)] = Wrap360(90 - degrees - float(i + 1) * slice);
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return starts[std::size_t(a)] < starts[std::size_t(b)]; });

  // Bottom layer: the whole circle in the colour of the slice that starts last and runs on
  // past the top; each next layer stops where the slice after it starts.
  auto paint = [&](std::size_t layer, float fill, int sliceIndex) {
    if (!layers[layer]) return;
    layers[layer]->SetFillAmount(fill);
    layers[layer]->color = sliceColours[std::size_t(sliceIndex)];
  };
  const int acrossTheTop = order.back();
  paint(0, 1, acrossTheTop);
  for (int k = count - 1; k >= 1; --k) paint(std::size_t(count - k), starts[std::size_t(order[std::size_t(k)])] / 360, order[std::size_t(k - 1)]);
  paint(std::size_t(count), starts[std::size_t(order[0])] / 360, acrossTheTop);
}

void WheelView::PlaceCaptions(float degrees) {
  const float slice = 360.0f / float(sliceColours.size());
  for (std::size_t i = 0; i < captions.size(); ++i) {
    if (!captions[i]) continue;
    const float middle = (degrees + (float(i) + 0.5f) * slice) * kDegreesToRadians;
    captions[i]->anchoredPosition = {captionRadius * std::cos(middle), captionRadius * std::sin(middle)};
  }
}

void WheelView::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("wheel", wheel);
  inspector.Field("captionRadius", captionRadius);
}

void TextMirror::LateUpdate() {
  if (source && target && target->text != source->text) target->text = source->text;
}

void TextMirror::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("source", source);
  inspector.Field("target", target);
}

}  // namespace scenes::menu

/*
 * Rewrites the RectTransforms of a group's children so that they stand in a row or column. Arrange
 * collects the children that take part with their wishes and current sizes, PlaceAlong and
 * PlaceAcross each fill in one axis of size and start, and Arrange then turns the results into
 * anchors, size and position. It works on inputs only: the layout pass visits the children
 * afterwards and computes their final rectangles from these values.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct AxisSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

AxisSizes SizesOf(const LayoutElement* element, const Text* text, const Font& font, int axis) {
  AxisSizes sizes;
  if (element) {
    const float min = axis == 0 ? element->minWidth : element->minHeight;
    const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
    const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
    if (min >= 0) sizes.min = min;
    if (preferred >= 0) sizes.preferred = preferred;
    if (flexible >= 0) sizes.flexible = flexible;
    // A preferred size that is set, even 0, takes the place of the text's measured one, so the
    // text is dropped and not measured.
    if (preferred >= 0) text = nullptr;
  }
  if (text) {
    sizes.preferred = axis == 0 ? text->Measure(font, 0).x : text->Measure(font, text->wrapWidth()).y;
  }
  // Comes last so that the minimum also holds for a measured text: minimum 80 and measured 60 give
  // 80.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

}  // namespace

// One laid-out child: what it asks for and where it goes, measured from the group's
// upper-left inner corner (y downwards).
struct LayoutGroup::Child {
  RectTransform* rect;
  AxisSizes sizes[2];
  Vector2 current;  // its size as it stands
  Vector2 size{0, 0};
  Vector2 start{0, 0};
};

void LayoutGroup::Arrange(RectTransform& self, const Font& font) const {
  const Vector2 own = self.rect().size();
  // Kept from call to call, so a frame's layout allocates nothing; arranging never nests.
  thread_local std::vector<Child> children;
  children.clear();
  for (Transform* transform : self.transform().children()) {
    GameObject& child = transform->gameObject();
    if (!child.activeInHierarchy()) continue;
    RectTransform* rect = FindRectTransform(child);
    if (!rect) continue;
    const UiParts& parts = rect->parts();
    if (parts.layoutElement && parts.layoutElement->ignoreLayout) continue;
    const LayoutElement* element = parts.layoutElement;
    // The child has not been placed in this pass yet, so its size comes from its anchors and not
    // from rect(). Once Arrange has joined both anchors, SizeIn gives back sizeDelta, and an
    // uncontrolled child keeps its size from pass to pass.
    children.push_back({rect,
                        {SizesOf(element, parts.text, font, 0), SizesOf(element, parts.text, font, 1)},
                        rect->SizeIn(own)});
  }
  // PlaceAlong relies on this: size() - 1 is unsigned and would wrap round to a huge number for an
  // empty list.
  if (children.empty()) return;
  const Vector2 inner{own.x - paddingTotal(0), own.y - paddingTotal(1)};
  PlaceAlong(children, inner);
  PlaceAcross(children, inner);
  for (const Child& placed : children) {
    RectTransform& rect = *placed.rect;
    const Vector2 topLeft{paddingBefore(0) + placed.start.x, paddingBefore(1) + placed.start.y};
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.sizeDelta = placed.size;
    // Starts count downwards while anchored positions count upwards, hence the minus. A child 40
    // high with pivot 0.5, padding 5 and start 10 gets y = -(15 + 20) = -35.
    rect.anchoredPosition = {topLeft.x + rect.pivot.x * placed.size.x,
                             -(topLeft.y + (1 - rect.pivot.y) * placed.size.y)};
  }
}

void LayoutGroup::PlaceAlong(std::vector<Child>& children, const Vector2& inner) const {
  const int axis = mainAxis_;
  const bool control = controls(axis);
  const float minimumWeight = expands(axis) ? 1.0f : 0.0f;
  float total = spacing * float(children.size() - 1);
  float totalWeight = 0;
  for (Child& child : children) {
    child.size[axis] = control ? child.sizes[axis].preferred : child.current[axis];
    total += child.size[axis];
    totalWeight += std::max(child.sizes[axis].flexible, minimumWeight);
  }
  // Inner width 300, children of 100 and 50 and spacing 10 leave 140 free; weights 1 and 3 split
  // it into 35 and 105.
  const float free = inner[axis] - total;
  const bool shares = free > 0 && totalWeight > 0;
  const float alignment = AlignmentFromTopLeft(childAlignment)[axis];
  // When the space is shared, the slots fill the inner size exactly, so the run starts at 0. An
  // overflowing run gets a negative start unless the alignment is 0: 360 in 300 at 0.5 starts at
  // -30 and sticks out equally at both ends.
  float at = shares ? 0 : (inner[axis] - total) * alignment;
  for (Child& child : children) {
    const float weight = std::max(child.sizes[axis].flexible, minimumWeight);
    const float extra = shares ? free * weight / totalWeight : 0;
    if (control) child.size[axis] += extra;
    // A controlled child has already grown by its share, so slot and size are equal. An
    // uncontrolled child of 50 with 30 extra gets a slot of 80 and, at alignment 0.5, starts 15
    // into it.
    const float slot = child.size[axis] + (control ? 0 : extra);
    child.start[axis] = at + (slot - child.size[axis]) * alignment;
    at += slot + spacing;
  }
}

void LayoutGroup::PlaceAcross(std::vector<Child>& children, const Vector2& inner) const {
  const int axis = 1 - mainAxis_;
  const float alignment = AlignmentFromTopLeft(childAlignment)[axis];
  for (Child& child : children) {
    const AxisSizes& sizes = child.sizes[axis];
    float size = child.current[axis];
    if (controls(axis)) {
      const bool fills = expands(axis) || sizes.flexible > 0;
      // The minimum is applied last and may exceed the inner size: minimum 120 in 100 stays 120
      // and overflows.
      size = std::max(sizes.min, fills ? inner[axis] : std::min(inner[axis], sizes.preferred));
    }
    child.size[axis] = size;
    child.start[axis] = (inner[axis] - size) * alignment;
  }
}

void LayoutGroup::Describe(FieldVisitor& inspector) {
  inspector.Field("padding.left", padding.left);
  inspector.Field("padding.right", padding.right);
  inspector.Field("padding.top", padding.top);
  inspector.Field("padding.bottom", padding.bottom);
  inspector.Field("spacing", spacing);
  inspector.Field("childAlignment", childAlignment);
  inspector.Field("childControlWidth", childControlWidth);
  inspector.Field("childControlHeight", childControlHeight);
  inspector.Field("childForceExpandWidth", childForceExpandWidth);
  inspector.Field("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace engine

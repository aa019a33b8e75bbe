#pragma once

#include <vector>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Font;
class RectTransform;

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Places its children in a row or a column, in sibling order, inside its own rectangle less
// the padding. Inactive children and those whose LayoutElement says `ignoreLayout` are
// skipped and left where they are. The group drives the rectangles of the others: it
// anchors them to its upper-left corner and sets their position and size.
//
// Along the row (or column), a child is as large as it is, or with the control flag its
// preferred size (a LayoutElement's, else a Text's measured size, else 0, never below its
// minimum). Free space is shared out by the children's flexible sizes, where force-expand
// counts every child as at least 1: controlled children grow, the others get a wider slot
// and sit in it by the alignment. Across, a controlled child fills the inner size when it
// expands or is flexible, and else takes its preferred size within it; the alignment
// places it. The whole run sits in the inner space by the alignment as well.
class LayoutGroup : public UiBehaviour {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  // Called by the layout pass once this object's rectangle is known.
  void Arrange(RectTransform& self, const Font& font) const;

  void Describe(FieldVisitor& inspector) override;

 protected:
  // Axis 0 lays out a row, axis 1 a column.
  explicit LayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}
  LayoutGroup(const LayoutGroup&) = default;
  LayoutGroup& operator=(const LayoutGroup&) = default;

 private:
  struct Child;
  void PlaceAlong(std::vector<Child>& children, const Vector2& inner) const;
  void PlaceAcross(std::vector<Child>& children, const Vector2& inner) const;
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  float paddingBefore(int axis) const { return float(axis == 0 ? padding.left : padding.top); }
  float paddingTotal(int axis) const {
    return float(axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
  }

  int mainAxis_;
};

}  // namespace engine

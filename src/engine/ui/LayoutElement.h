#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// What a layout group may know about one child. Sizes below zero are unset.
class LayoutElement final : public UiBehaviour {
 public:
  bool ignoreLayout = false;  // the group leaves the child where it is
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;   // share of the free space, against the other children's
  float flexibleHeight = -1;

  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine

#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Something the interface draws: it has a colour, and with `raycastTarget` it takes the
// pointers that land on it (and hides what lies below from them).
class Graphic : public UiBehaviour {
 public:
  Color color;
  bool raycastTarget = true;

  void Describe(FieldVisitor& inspector) override;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  Graphic& operator=(const Graphic&) = default;
};

// The four channels of a colour as inspector fields "<name>.r" and so on.
void DescribeColor(FieldVisitor& inspector, std::string_view name, Color& color);

}  // namespace engine

/*
 * Reports a graphic's own fields to a FieldVisitor; a subclass such as Image calls this Describe
 * first, so they come ahead of its own.
 */
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

void Graphic::Describe(FieldVisitor& inspector) {
  DescribeColor(inspector, "color", color);
  inspector.Field("raycastTarget", raycastTarget);
}

void DescribeColor(FieldVisitor& inspector, std::string_view name, Color& color) {
  const std::string prefix(name);
  inspector.Field(prefix + ".r", color.r);
  inspector.Field(prefix + ".g", color.g);
  inspector.Field(prefix + ".b", color.b);
  inspector.Field(prefix + ".a", color.a);
}

}  // namespace engine

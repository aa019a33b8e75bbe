/*
 * Reports a child's layout settings to a FieldVisitor just as they are stored, so a size left at
 * its default appears as -1.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutElement::Describe(FieldVisitor& inspector) {
  inspector.Field("ignoreLayout", ignoreLayout);
  inspector.Field("minWidth", minWidth);
  inspector.Field("minHeight", minHeight);
  inspector.Field("preferredWidth", preferredWidth);
  inspector.Field("preferredHeight", preferredHeight);
  inspector.Field("flexibleWidth", flexibleWidth);
  inspector.Field("flexibleHeight", flexibleHeight);
}

}  // namespace engine

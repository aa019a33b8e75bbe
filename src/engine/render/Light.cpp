/*
 * Hands an inspector a light's type and numeric settings; `color` and `baked` stay out.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Describe(FieldVisitor& inspector) {
  inspector.Field("type", type);
  inspector.Field("intensity", intensity);
  inspector.Field("range", range);
  inspector.Field("spotAngle", spotAngle);
}

}  // namespace engine

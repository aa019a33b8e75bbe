#include "engine/render/Light.h"

namespace engine {

void Light::Describe(Inspector& inspector) {
  inspector.Field("type", type);
  inspector.Field("intensity", intensity);
  inspector.Field("range", range);
  inspector.Field("spotAngle", spotAngle);
}

}  // namespace engine

/*
 * Hands the obstacle's box to a visitor, field by field.
 */
#include "engine/navigation/NavMeshObstacle.h"

namespace engine {

void NavMeshObstacle::Describe(FieldVisitor& inspector) {
  inspector.Field("center", center);
  inspector.Field("size", size);
}

}  // namespace engine

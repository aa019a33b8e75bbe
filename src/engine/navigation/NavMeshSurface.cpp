/*
 * Gives a visitor the box whose top face is floor.
 */
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

void NavMeshSurface::Describe(FieldVisitor& inspector) {
  inspector.Field("center", center);
  inspector.Field("size", size);
}

}  // namespace engine

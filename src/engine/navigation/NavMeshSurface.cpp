#include "engine/navigation/NavMeshSurface.h"

namespace engine {

void NavMeshSurface::Describe(Inspector& inspector) {
  inspector.Field("center", center);
  inspector.Field("size", size);
}

}  // namespace engine

#include "engine/navigation/NavMeshObstacle.h"

namespace engine {

void NavMeshObstacle::Describe(Inspector& inspector) {
  inspector.Field("center", center);
  inspector.Field("size", size);
}

}  // namespace engine

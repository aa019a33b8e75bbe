#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

// Bakes a navigation mesh with Recast: the floors are rasterized into voxels, the obstacles
// filled in as solid columns, the floor an agent cannot stand on (too steep, too low under
// something, too near an obstacle or an edge) is dropped, and the rest becomes Detour's
// polygons. A bake that cannot be made logs a warning and gives an empty mesh.
NavMesh BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace engine

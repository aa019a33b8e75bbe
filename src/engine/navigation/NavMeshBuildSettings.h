#pragma once

namespace engine {

// How a navigation mesh is baked: the agent it is made for and the voxel grid Recast works on.
// The defaults suit a person in a shop.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.3f;   // highest step walked up or down
  float agentMaxSlope = 45.0f;  // degrees
  // A radius of a whole number of cells keeps the margin along walls exact.
  float cellSize = 1.0f / 6;
  float cellHeight = 0.05f;  // how far above a floor an agent may stand
  // A wider floor is baked with coarser cells rather than eat the memory.
  double maxCells = 4'000'000;
  // Islands smaller than this many square metres are dropped.
  float minRegionArea = 1.0f;
  float maxEdgeLength = 12.0f;
  // The mesh's heights follow the floor to within this, sampled this far apart.
  float detailMaxError = 0.1f;
  float detailSampleDistance = 0.75f;
};

}  // namespace engine

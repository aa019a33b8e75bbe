/*
 * Bakes a navigation mesh from floor triangles and obstacle boxes. Recast marks the floors and
 * then the obstacles in a grid of voxels, trims what an agent cannot stand on, splits the rest
 * into regions and turns these into polygons, which Detour loads as a NavMesh. The stages of
 * RecastBake hand their results on through config_ and the owned Recast objects, so their order is
 * fixed. A stage that fails logs the reason, and the caller gets an empty mesh.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>

#include "DetourAlloc.h"
#include "DetourNavMeshBuilder.h"
#include "Recast.h"
#include "engine/core/Log.h"
#include "engine/navigation/DetourPoint.h"

namespace engine {
namespace {

constexpr int kMaxVerticesPerPolygon = 6;
constexpr float kMaxSimplificationError = 1.3f;  // cells
// Regions smaller than this are merged into a neighbour where possible: with cells of 1/6 m, 400
// cells are about 11 square metres.
constexpr int kMergeRegionCells = 20 * 20;
// Detour's default filter passes a polygon only if it has some flag set, so one left at 0 is not
// walked.
constexpr unsigned short kWalkFlag = 1;

struct HeightfieldDeleter {
  void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct ContourDeleter {
  void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* detail) const { rcFreePolyMeshDetail(detail); }
};

// Keeps Recast's last error, so a failed bake can say why.
class RecastLog final : public rcContext {
 public:
  RecastLog() : rcContext(true) { enableTimer(false); }
  const std::string& lastError() const { return lastError_; }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_ERROR) lastError_.assign(message, std::size_t(std::max(length, 0)));
  }

 private:
  std::string lastError_;
};

// Rounded the given way, but a hair off a whole number counts as that number: 0.3 / 0.05 is
// six cells of climb, not five.
int WholeCells(float cells, bool roundUp) {
  const float nearest = std::round(cells);
  // With the default settings 0.5 / (1 / 6) must give 3 cells of radius; an error just above 3
  // would otherwise round up to 4.
  if (std::abs(cells - nearest) < 1e-3f) return int(nearest);
  return int(roundUp ? std::ceil(cells) : std::floor(cells));
}

// The cell of `coordinate` on a row of `count` cells from `origin`; -1 or `count` when off the
// row, however far.
int Cell(float coordinate, float origin, float size, int count) {
  const float cell = std::floor((coordinate - origin) / size);
  // Clamped while still a float, because casting a float beyond the range of int is undefined.
  // With origin 0, cells of 0.5 and a row of 10, 1.3 is in cell 2, -40 gives -1 and 99 gives 10.
  return int(std::clamp(cell, -1.0f, float(count)));
}

bool IsPositive(float value) { return std::isfinite(value) && value > 0; }

// minRegionArea and detailSampleDistance may be negative here, as DeriveAgentCells raises them to
// 0. The cell sizes must be above 0 because later stages divide by them.
bool AreUsable(const NavMeshBuildSettings& settings) {
  return IsPositive(settings.agentRadius) && IsPositive(settings.agentHeight) &&
         std::isfinite(settings.agentMaxClimb) && settings.agentMaxClimb >= 0 &&
         IsPositive(settings.agentMaxSlope) && settings.agentMaxSlope < 90 &&
         IsPositive(settings.cellSize) && IsPositive(settings.cellHeight) &&
         std::isfinite(settings.maxCells) && settings.maxCells >= 1 &&
         std::isfinite(settings.minRegionArea) && IsPositive(settings.maxEdgeLength) &&
         IsPositive(settings.detailMaxError) && std::isfinite(settings.detailSampleDistance);
}

// The twelve triangles of a box's faces, three corners each.
std::vector<Vector3> Faces(const OrientedBox& box) {
  static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  std::vector<Vector3> triangles;
  triangles.reserve(36);
  for (const auto& face : kFaces) {
    // Each face is split along one diagonal: 0, 2, 3, 1 becomes the triangles 0, 2, 3 and 0, 3, 1.
    // The corner numbers in kFaces must match those of OrientedBox::Corner.
    for (int corner : {face[0], face[1], face[2], face[0], face[2], face[3]}) {
      triangles.push_back(box.Corner(corner));
    }
  }
  return triangles;
}

// One bake, stage by stage; each stage returns false once the bake has failed.
class RecastBake {
 public:
  // Keeps references, so geometry and settings must outlive the bake.
  RecastBake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings)
      : geometry_(geometry), settings_(settings) {}

  NavMesh Run() {
    if (!Configure() || !Rasterize() || !BuildRegions() || !BuildPolygons()) return NavMesh();
    return CreateDetourMesh();
  }

 private:
  // Returns false so that a stage can fail and leave in one statement; Recast's own last error, if
  // there is one, goes in brackets.
  bool Fail(std::string_view why) {
    std::string line = fmt::format("Navigation bake failed: {}", why);
    if (!log_.lastError().empty()) line += fmt::format(" ({})", log_.lastError());
    Log::Warning(line + "; the navigation mesh is empty");
    return false;
  }

  bool Configure() {
    if (geometry_.empty()) return Fail("there is no NavMeshSurface");
    if (!AreUsable(settings_)) return Fail("the bake settings are not positive finite numbers");
    FindBounds();
    config_.cs = settings_.cellSize;
    config_.ch = settings_.cellHeight;
    if (!FitGrid()) return false;
    // A Recast span stores its heights in a limited number of bits. With cells 0.05 m high, 8191
    // levels reach about 410 m.
    const float verticalCells = (config_.bmax[1] - config_.bmin[1]) / config_.ch;
    if (verticalCells > float(RC_SPAN_MAX_HEIGHT)) {
      return Fail(fmt::format("the floors span more than {:.0f} m in height",
                              RC_SPAN_MAX_HEIGHT * config_.ch));
    }
    // Comes after FitGrid, which may have made the cells larger.
    DeriveAgentCells();
    return true;
  }

  // Floors decide the extent; obstacles count only as high as an agent standing on a floor.
  // Recast rounds a floor up to the top of its cell, so the lowest floor is put just under a
  // cell's top: agents on it stand at its true height.
  void FindBounds() {
    Vector3 low(Mathf::Infinity), high(-Mathf::Infinity);
    for (const Vector3& corner : geometry_.floorTriangles) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
    // For a floor at 0 and cells 0.05 m high the grid starts at -0.04995; the floor then rounds up
    // to the first cell's top, 0.05 mm above its true height.
    low.y -= settings_.cellHeight * 0.999f;
    // Headroom over the highest floor, so that obstacles an agent there would bump into are inside
    // the grid.
    high.y += settings_.agentHeight + settings_.cellHeight;
    std::copy_n(ToDetour(low), 3, config_.bmin);
    std::copy_n(ToDetour(high), 3, config_.bmax);
  }

  // Counted in floating point first: a floor kilometres wide would overflow Recast's ints.
  bool FitGrid() {
    const double wide = double(config_.bmax[0] - config_.bmin[0]) / config_.cs;
    const double deep = double(config_.bmax[2] - config_.bmin[2]) / config_.cs;
    if (!std::isfinite(wide * deep)) return Fail("the floors are too far apart");
    if (wide * deep > settings_.maxCells) {
      // A floor of 500 m x 500 m with cells of 1/6 m would need 9,000,000; against a limit of
      // 4,000,000 the cell grows by 1.5 * 1.01 to about 0.25 m, giving some 3,900,000. The extra
      // 1% absorbs rounding to whole cells.
      config_.cs *= float(std::sqrt(wide * deep / settings_.maxCells) * 1.01);
      Log::Warning(fmt::format(
          "The navigation mesh covers {:.0f} m x {:.0f} m; baked with "
          "cells of {:.2f} m",
          config_.bmax[0] - config_.bmin[0], config_.bmax[2] - config_.bmin[2], config_.cs));
    }
    // config_.height counts cells along z, not upward.
    rcCalcGridSize(config_.bmin, config_.bmax, config_.cs, &config_.width, &config_.height);
    if (config_.width < 1 || config_.height < 1) return Fail("the floors have no area");
    return true;
  }

  void DeriveAgentCells() {
    config_.walkableSlopeAngle = settings_.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding errs toward less walkable
    // floor. The defaults give 40 cells of height, 6 of climb and 3 of radius.
    config_.walkableHeight = WholeCells(settings_.agentHeight / config_.ch, true);
    config_.walkableClimb = WholeCells(settings_.agentMaxClimb / config_.ch, false);
    config_.walkableRadius = WholeCells(settings_.agentRadius / config_.cs, true);
    config_.maxEdgeLen = int(settings_.maxEdgeLength / config_.cs);
    config_.maxSimplificationError = kMaxSimplificationError;
    config_.minRegionArea =
        int(std::max(0.0f, settings_.minRegionArea) / (config_.cs * config_.cs));
    config_.mergeRegionArea = kMergeRegionCells;
    config_.maxVertsPerPoly = kMaxVerticesPerPolygon;
    // The detail distances stay in world units, and 0 turns the extra sampling off.
    config_.detailSampleDist = std::max(0.0f, settings_.detailSampleDistance);
    config_.detailSampleMaxError = settings_.detailMaxError;
  }

  // Floors first: an obstacle's span merged onto a floor keeps the obstacle's top, and with
  // it its unwalkable area, however low the obstacle is.
  bool Rasterize() {
    solid_.reset(rcAllocHeightfield());
    if (!solid_ || !rcCreateHeightfield(&log_, *solid_, config_.width, config_.height, config_.bmin,
                                        config_.bmax, config_.cs, config_.ch)) {
      return Fail("no memory for the voxel grid");
    }
    if (!RasterizeFloors()) return false;
    for (const OrientedBox& obstacle : geometry_.obstacles) {
      if (!RasterizeObstacle(obstacle)) return false;
    }
    return true;
  }

  bool RasterizeFloors() {
    const std::vector<Vector3>& corners = geometry_.floorTriangles;
    const int triangleCount = int(corners.size() / 3);
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(std::size_t(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&log_, config_.walkableSlopeAngle, ToDetour(corners[0]),
                            int(corners.size()), indices.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&log_, ToDetour(corners[0]), int(corners.size()), indices.data(),
                              areas.data(), triangleCount, *solid_, config_.walkableClimb)) {
      return Fail("the floors could not be rasterized");
    }
    return true;
  }

  // The faces catch obstacles thinner than a cell; the columns fill the inside, so no floor
  // is left in a hollow under a tall obstacle's top.
  bool RasterizeObstacle(const OrientedBox& obstacle) {
    const std::vector<Vector3> faces = Faces(obstacle);
    const std::vector<unsigned char> areas(faces.size() / 3, RC_NULL_AREA);
    // The last argument is the merge threshold in cells: 0 lets an obstacle rising even one cell
    // above the floor override the floor's walkable area.
    if (!rcRasterizeTriangles(&log_, ToDetour(faces[0]), areas.data(), int(areas.size()), *solid_,
                              0)) {
      return Fail("an obstacle could not be rasterized");
    }
    return FillColumns(obstacle);
  }

  bool FillColumns(const OrientedBox& obstacle) {
    Vector3 low(Mathf::Infinity), high(-Mathf::Infinity);
    for (int i = 0; i < 8; ++i) {
      low = glm::min(low, obstacle.Corner(i));
      high = glm::max(high, obstacle.Corner(i));
    }
    const int firstX = Cell(low.x, config_.bmin[0], config_.cs, config_.width);
    const int lastX = Cell(high.x, config_.bmin[0], config_.cs, config_.width);
    const int firstZ = Cell(low.z, config_.bmin[2], config_.cs, config_.height);
    const int lastZ = Cell(high.z, config_.bmin[2], config_.cs, config_.height);
    // Cells off the grid came back as -1 or the count, so an obstacle wholly outside runs no loop:
    // on a row of 10, one beyond the far end gives 10 to 9.
    for (int z = std::max(firstZ, 0); z <= std::min(lastZ, config_.height - 1); ++z) {
      for (int x = std::max(firstX, 0); x <= std::min(lastX, config_.width - 1); ++x) {
        if (!FillColumn(obstacle, x, z)) return false;
      }
    }
    return true;
  }

  bool FillColumn(const OrientedBox& obstacle, int x, int z) {
    // Only columns whose centre the box covers are filled; the faces take care of those it merely
    // touches at its edge.
    const float centreX = config_.bmin[0] + (float(x) + 0.5f) * config_.cs;
    const float centreZ = config_.bmin[2] + (float(z) + 0.5f) * config_.cs;
    const auto extent = obstacle.VerticalExtent(centreX, centreZ);
    // An obstacle wholly under or over the grid would otherwise be clamped into its lowest or
    // highest cells.
    if (!extent || extent->y < config_.bmin[1] || extent->x > config_.bmax[1]) return true;
    const int low = Cell(extent->x, config_.bmin[1], config_.ch, RC_SPAN_MAX_HEIGHT);
    // The top is exclusive, hence the extra cell: from 0.12 to 0.98 m above the grid's base, with
    // cells 0.05 m high, the span is 2 to 20.
    const int high = Cell(extent->y, config_.bmin[1], config_.ch, RC_SPAN_MAX_HEIGHT) + 1;
    const auto bottom = (unsigned short)std::clamp(low, 0, RC_SPAN_MAX_HEIGHT - 1);
    const auto top = (unsigned short)std::clamp(high, bottom + 1, RC_SPAN_MAX_HEIGHT);
    if (!rcAddSpan(&log_, *solid_, x, z, bottom, top, RC_NULL_AREA, 0)) {
      return Fail("no memory for an obstacle");
    }
    return true;
  }

  // Floor too near a drop, too low under something or too near an obstacle goes.
  bool BuildRegions() {
    // Both filters work on solid_, so they come before compaction.
    // rcFilterLowHangingWalkableObstacles has to stay out of this list: it would make the tops of
    // obstacles within walkableClimb of a floor walkable again.
    rcFilterLedgeSpans(&log_, config_.walkableHeight, config_.walkableClimb, *solid_);
    rcFilterWalkableLowHeightSpans(&log_, config_.walkableHeight, *solid_);
    compact_.reset(rcAllocCompactHeightfield());
    if (!compact_ || !rcBuildCompactHeightfield(&log_, config_.walkableHeight,
                                                config_.walkableClimb, *solid_, *compact_)) {
      return Fail("the voxels could not be compacted");
    }
    // Nothing after this reads the voxels, so releasing them lowers the peak memory of the bake.
    solid_.reset();
    // With the radius taken off, the area left is where the agent's centre may be, so a path can
    // treat the agent as a point.
    if (!rcErodeWalkableArea(&log_, config_.walkableRadius, *compact_)) {
      return Fail("the agent's margin could not be taken off");
    }
    if (!rcBuildDistanceField(&log_, *compact_) ||
        !rcBuildRegions(&log_, *compact_, 0, config_.minRegionArea, config_.mergeRegionArea)) {
      return Fail("the walkable area could not be split into regions");
    }
    return true;
  }

  bool BuildPolygons() {
    contours_.reset(rcAllocContourSet());
    if (!contours_ || !rcBuildContours(&log_, *compact_, config_.maxSimplificationError,
                                       config_.maxEdgeLen, *contours_)) {
      return Fail("the outlines of the walkable area could not be traced");
    }
    polygons_.reset(rcAllocPolyMesh());
    if (!polygons_ || !rcBuildPolyMesh(&log_, *contours_, config_.maxVertsPerPoly, *polygons_)) {
      return Fail("the walkable area could not be made into polygons");
    }
    // An empty polygon mesh is no error to Recast, but Detour cannot build from it.
    if (polygons_->npolys == 0) return Fail("no floor is wide, flat and clear enough to walk on");
    // Heights are sampled out of compact_, which must therefore still be held here.
    detail_.reset(rcAllocPolyMeshDetail());
    if (!detail_ || !rcBuildPolyMeshDetail(&log_, *polygons_, *compact_, config_.detailSampleDist,
                                           config_.detailSampleMaxError, *detail_)) {
      return Fail("the heights of the polygons could not be sampled");
    }
    return true;
  }

  NavMesh CreateDetourMesh() {
    std::vector<unsigned short> flags(std::size_t(polygons_->npolys), 0);
    for (int i = 0; i < polygons_->npolys; ++i) {
      if (polygons_->areas[i] == RC_WALKABLE_AREA) flags[std::size_t(i)] = kWalkFlag;
    }
    // Holds pointers into flags, polygons_ and detail_, which must live until dtCreateNavMeshData
    // has copied them.
    dtNavMeshCreateParams params{};
    params.verts = polygons_->verts;
    params.vertCount = polygons_->nverts;
    params.polys = polygons_->polys;
    params.polyAreas = polygons_->areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons_->npolys;
    params.nvp = polygons_->nvp;
    params.detailMeshes = detail_->meshes;
    params.detailVerts = detail_->verts;
    params.detailVertsCount = detail_->nverts;
    params.detailTris = detail_->tris;
    params.detailTriCount = detail_->ntris;
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.agentMaxClimb;
    std::copy_n(polygons_->bmin, 3, params.bmin);
    std::copy_n(polygons_->bmax, 3, params.bmax);
    params.cs = config_.cs;
    params.ch = config_.ch;
    params.buildBvTree = true;
    return MakeDetourMesh(params);
  }

  NavMesh MakeDetourMesh(dtNavMeshCreateParams& params) {
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
      Fail("the mesh has more vertices than Detour takes");
      return NavMesh();
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns data once init succeeds; on failure it is still ours to
    // free, and dtFreeNavMesh accepts null.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
      dtFree(data);
      dtFreeNavMesh(mesh);
      Fail("Detour could not load the mesh");
      return NavMesh();
    }
    NavMesh result(mesh);
    if (result.empty()) Fail("no memory for queries on the mesh");
    return result;
  }

  const NavMeshGeometry& geometry_;
  const NavMeshBuildSettings& settings_;
  RecastLog log_;
  rcConfig config_{};
  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid_;
  std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact_;
  std::unique_ptr<rcContourSet, ContourDeleter> contours_;
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polygons_;
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail_;
};

}  // namespace

NavMesh BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  return RecastBake(geometry, settings).Run();
}

}  // namespace engine

/*
 * Checks the triangles and lines that SceneGeometry appends to a SceneStream for a mesh instance.
 * Each test builds its instances with Scaled, appends them to empty streams and reads the result
 * back through the indices: three to a triangle from Append, two to a line from AppendEdges. Flat
 * faces are expected to be cut into cells or tiles, while a sphere keeps its mesh's vertex count.
 * AppendSilhouette works from a stream that Append has already filled, so its test has to append
 * the ball first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/SceneGeometry.h"

namespace {

using namespace engine;
using namespace platform;

// Scales first and moves afterwards, so the position is not multiplied by the scale. The normal
// columns are the inverse transpose of the 3 x 3 part, which drops the translation and keeps
// normals perpendicular under uneven scales. A scale of (4, 3, 0.2) gives columns of length 1/4,
// 1/3 and 5, so unit normals in the stream depend on Append normalising them. Each w is 0 here;
// the capsule test sets normal0.w to ask for a stretch.
MeshInstance Scaled(Vector3 scale, Vector3 position = {0, 0, 0}) {
  MeshInstance instance{};
  instance.model = glm::translate(Matrix4(1), position) * glm::scale(Matrix4(1), scale);
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(instance.model)));
  instance.normal0 = Vector4(normal[0], 0);
  instance.normal1 = Vector4(normal[1], 0);
  instance.normal2 = Vector4(normal[2], 0);
  instance.color = {1, 0, 0, 1};
  instance.emission = {0, 0, 1, 1};
  return instance;
}

// Every triangle's corners wind so that (b - a) x (c - a) points along its normals.
void ExpectOutwardWinding(const SceneStream& stream) {
  for (std::size_t i = 0; i < stream.indices.size(); i += 3) {
    const SceneVertex& a = stream.vertices[stream.indices[i]];
    const SceneVertex& b = stream.vertices[stream.indices[i + 1]];
    const SceneVertex& c = stream.vertices[stream.indices[i + 2]];
    const Vector3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product's length is twice the triangle's area. A triangle collapsed to a line or a
    // point has no facing, and its dot product of about 0 would fail the strict comparison below.
    if (glm::length(facing) < 1e-9f) continue;
    // A fatal failure returns from this helper only, so the calling test still goes on to its
    // later checks.
    ASSERT_GT(glm::dot(facing, a.normal), 0) << "triangle " << i / 3;
  }
}

TEST(SceneGeometryTest, LargeFacesAreCutIntoCellsSoLightFallsInPools) {
  const SceneGeometry geometry;
  SceneStream small, wall;
  geometry.Append(int(MeshShape::Box), Scaled({0.4f, 0.4f, 0.4f}), small);
  EXPECT_EQ(small.indices.size(), 6u * 6) << "one cell a face";
  geometry.Append(int(MeshShape::Box), Scaled({4, 3, 0.2f}, {0, 1.5f, 5}), wall);
  // A side up to kCellMetres long stays one cell; a longer one is divided and rounded up, so no
  // cell is longer than kCellMetres.
  const auto cells = [](float metres) {
    return metres > SceneGeometry::kCellMetres ? int(std::ceil(metres / SceneGeometry::kCellMetres)) : 1;
  };
  // A box has three pairs of equal faces, here 4 x 3, 3 x 0.2 and 0.2 x 4. The cells of one face
  // from each pair are summed and doubled, and each cell is two triangles, hence six indices.
  const std::size_t expected = std::size_t(2 * (cells(4) * cells(3) + cells(3) * cells(0.2f) + cells(0.2f) * cells(4)));
  EXPECT_EQ(wall.indices.size(), expected * 6);
  ExpectOutwardWinding(wall);
  for (const SceneVertex& vertex : wall.vertices) {
    EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-5);
    // The box is 4 wide and centred on x = 0, so its corners lie at -2 and 2; cutting it into
    // cells must not push a vertex past them.
    EXPECT_LE(std::abs(vertex.position.x), 2 + 1e-5f);
    EXPECT_EQ(vertex.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(vertex.emission, Vector3(0, 0, 1));
  }
  SceneStream floor;
  // Cells per side stop growing at 24, so this face gives 24 x 24 x 6 = 3456 indices. Without a
  // limit the count would grow with the square of the side.
  geometry.Append(int(MeshShape::Quad), Scaled({1000, 1000, 1}), floor);
  EXPECT_EQ(floor.indices.size(), std::size_t(24 * 24 * 6))
      << "however large, a face has a bounded number of cells";
}

// A quad laid in tiles: how many whole tiles each side gets, and how many cells each
// tile is cut into along a side.
struct Tiling {
  const char* what;
  Vector3 size;
  // The tile side asked for. The laid tile can differ from it, because a side holds a whole number
  // of tiles.
  float tileMetres;
  int tilesAcross;  // along the quad's x, then its y
  int tilesDeep;
  // Counted along one side of a tile, so a tile has the square of this many cells.
  int cellsPerTile;
};

class TiledFaceTest : public testing::TestWithParam<Tiling> {};

TEST_P(TiledFaceTest, NeighbouringTilesAlternateColoursAndEachKeepsOne) {
  const Tiling& tiling = GetParam();
  const SceneGeometry geometry;
  // The instance's own colour is red and the tile colour set below is white, so the two kinds of
  // tile can be told apart.
  MeshInstance instance = Scaled(tiling.size);
  instance.tileColor = {1, 1, 1, 1};
  instance.tileMetres = tiling.tileMetres;
  SceneStream floor;
  geometry.Append(int(MeshShape::Quad), instance, floor);
  // For the 6 x 3 floor with 1.5 metre tiles this is 4 x 2 tiles of 2 x 2 cells: 32 cells and 192
  // indices.
  const int cells = tiling.tilesAcross * tiling.tilesDeep * tiling.cellsPerTile * tiling.cellsPerTile;
  ASSERT_EQ(floor.indices.size(), std::size_t(cells) * 6) << tiling.what;
  ExpectOutwardWinding(floor);
  // The width as laid, not as asked: 2.2 metres in 4 tiles makes each 0.55 wide, although 0.5 was
  // requested.
  const float tileWide = tiling.size.x / float(tiling.tilesAcross);
  const float tileHigh = tiling.size.y / float(tiling.tilesDeep);
  for (std::size_t i = 0; i < floor.indices.size(); i += 3) {
    // The triangle's centre tells which tile it belongs to. Its corners can lie exactly on a
    // border between tiles, where the floor below could pick either side.
    Vector3 middle(0);
    for (std::size_t corner = 0; corner < 3; ++corner) middle += floor.vertices[floor.indices[i + corner]].position;
    middle /= 3.0f;
    // The quad is centred on the origin, so half its size is added to count from its low corner.
    // On the 2.2 metre floor a centre at x = -1 gives 0.1 / 0.55, which is column 0.
    const int column = int(std::floor((middle.x + tiling.size.x / 2) / tileWide));
    const int row = int(std::floor((middle.y + tiling.size.y / 2) / tileHigh));
    // The tile at the low corner, where row + column is 0, has the instance's own colour; the next
    // one along either side has the tile colour.
    const Color expected = (row + column) % 2 == 0 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1};
    // All three corners must have the tile's colour, or it would blend across the triangle.
    // Neighbouring tiles of different colours therefore need separate vertices at the border they
    // share.
    for (std::size_t corner = 0; corner < 3; ++corner) {
      ASSERT_EQ(floor.vertices[floor.indices[i + corner]].color, expected)
          << tiling.what << ": tile " << column << ", " << row;
    }
  }
}

// The cases are named by index because GoogleTest does not accept the spaces and hyphens of the
// descriptions in test names; the descriptions appear in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    Floors, TiledFaceTest,
    testing::Values(Tiling{"half-metre tiles on a 3 x 2 floor", {3, 2, 1}, 0.5f, 6, 4, 1},
                    Tiling{"tiles rounded to fit the side", {2.2f, 1, 1}, 0.5f, 4, 2, 1},
                    Tiling{"tiles larger than a cell are cut for the light", {6, 3, 1}, 1.5f, 4, 2, 2},
                    Tiling{"a face smaller than a tile is one tile", {0.3f, 0.3f, 1}, 0.5f, 1, 1, 1},
                    Tiling{"however small the tiles, a bounded number", {100, 100, 1}, 0.1f,
                           SceneGeometry::kMostCells, SceneGeometry::kMostCells, 1}),
    [](const testing::TestParamInfo<Tiling>& info) { return "Case" + std::to_string(info.index); });

TEST(SceneGeometryTest, RoundShapesKeepTheirMeshAndCapsulesStretch) {
  const SceneGeometry geometry;
  SceneStream sphere, capsule;
  geometry.Append(int(MeshShape::Sphere), Scaled({2, 2, 2}), sphere);
  // The same vertex count as the unscaled mesh shows that a round shape is not cut into cells,
  // even at a scale of 2.
  EXPECT_EQ(sphere.vertices.size(), BuildMesh(MeshShape::Sphere).vertices.size());
  ExpectOutwardWinding(sphere);
  MeshInstance tall = Scaled({1, 1, 1});
  tall.normal0.w = 1;  // each half moves one unit: two of cylinder between them
  geometry.Append(int(MeshShape::Capsule), tall, capsule);
  float top = -10, bottom = 10;
  for (const SceneVertex& vertex : capsule.vertices) {
    top = std::max(top, vertex.position.y);
    bottom = std::min(bottom, vertex.position.y);
  }
  // The capsule is 1 high before stretching, from -0.5 to 0.5. Moving each half by 1 puts the ends
  // at -1.5 and 1.5, a height of 3.
  EXPECT_NEAR(top - bottom, 3, 1e-4);
  ExpectOutwardWinding(capsule);
}

// The smoothing pass works along these lines only: a wall's light cells must not add lines,
// a tiled floor's borders must.
TEST(SceneGeometryTest, EdgesFollowTheBoxAndItsTilesButNotItsLightCells) {
  const SceneGeometry geometry;
  SceneStream wall;
  geometry.AppendEdges(int(MeshShape::Box), Scaled({4, 3, 3}), wall);
  ASSERT_EQ(wall.indices.size(), 6u * 4 * 2) << "each face's four sides";
  for (std::size_t i = 0; i < wall.indices.size(); i += 2) {
    const Vector3 along = glm::abs(wall.vertices[wall.indices[i + 1]].position - wall.vertices[wall.indices[i]].position);
    // Each comparison adds 1 when the line runs along that axis. The box is not rotated, so a side
    // gives 1, a diagonal across a face would give 2 and a line of no length 0.
    const int axes = (along.x > 1e-4f) + (along.y > 1e-4f) + (along.z > 1e-4f);
    EXPECT_EQ(axes, 1) << "no diagonals across the face";
  }
  MeshInstance tiled = Scaled({2, 1, 1});
  tiled.tileMetres = 0.5f;
  SceneStream floor;
  geometry.AppendEdges(int(MeshShape::Quad), tiled, floor);
  // Tiles of 0.5 on a 2 x 1 quad make 4 columns and 2 rows, so 5 and 3 border lines with the outer
  // sides included. Each is one unbroken line of two indices, 16 in all.
  EXPECT_EQ(floor.indices.size(), std::size_t(5 + 3) * 2) << "five lines across, three along";
  SceneStream ball;
  geometry.AppendEdges(int(MeshShape::Sphere), Scaled({1, 1, 1}), ball);
  EXPECT_TRUE(ball.indices.empty()) << "round shapes have their outlines of their own";
}

// A ball's outline runs all the way round its rim as the eye sees it, from whichever side,
// and never across the middle that faces the eye.
TEST(SceneGeometryTest, ARoundShapesOutlineIsItsRimAsSeenFromTheEye) {
  const SceneGeometry geometry;
  SceneStream ball;
  geometry.Append(int(MeshShape::Sphere), Scaled({1, 1, 1}, {0, 1, 0}), ball);
  for (const Vector3 toEye : {Vector3(0, 0, 6), Vector3(-6, 0, 0), Vector3(0, 6, 0)}) {
    SCOPED_TRACE(testing::Message() << "eye at " << toEye.x << ", " << toEye.y << ", " << toEye.z);
    SceneStream outline;
    geometry.AppendSilhouette(int(MeshShape::Sphere), ball, 0, Vector3(0, 1, 0) + toEye, outline);
    ASSERT_GE(outline.indices.size(), 16u);
    const Vector3 view = glm::normalize(toEye);
    int quadrants[4] = {0, 0, 0, 0};
    // The reference direction must not be parallel to the view, or the cross product below would
    // vanish. Up serves for the level views and x for the one from above.
    const Vector3 side = std::abs(view.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    const Vector3 other = glm::cross(view, side);
    for (const std::uint32_t index : outline.indices) {
      const Vector3 offset = outline.vertices[index].position - Vector3(0, 1, 0);
      // Taking away the part along the view leaves the distance from the line of sight. The ball's
      // radius is 0.5 and the eye is 6 away, so the true rim lies at about 0.498; the limit of 0.4
      // leaves room for a rim built from flat facets.
      const Vector3 across = offset - view * glm::dot(offset, view);
      EXPECT_GT(glm::length(across), 0.4f) << "on the rim, not across the face";
      // The two signs form an index from 0 to 3, one for each quarter of the rim, so an outline
      // with a quarter missing leaves a zero count.
      ++quadrants[(glm::dot(across, side) > 0 ? 1 : 0) + (glm::dot(across, other) > 0 ? 2 : 0)];
    }
    for (const int count : quadrants) EXPECT_GT(count, 0) << "all the way round";
  }
}

}  // namespace

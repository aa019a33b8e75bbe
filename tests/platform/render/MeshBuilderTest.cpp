/*
 * Checks the built-in meshes as plain data, without a renderer: size, normals, indices, winding
 * and the capsule's two halves. AllShapes pairs each mesh with its name and whether it should be
 * closed, and the tests walk that list. Placed repeats the shader's stretching, so that long
 * capsules can be tested as well as the sphere they start from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace {

using engine::MeshShape;
using engine::Vector3;
using platform::BuildMesh;
using platform::MeshData;

struct ShapeCase {
  const char* name;
  MeshData mesh;
  bool closed;
};

std::vector<ShapeCase> AllShapes() {
  return {{"Box", BuildMesh(MeshShape::Box), true},
          {"Cylinder", BuildMesh(MeshShape::Cylinder), true},
          {"Sphere", BuildMesh(MeshShape::Sphere), true},
          {"Capsule", BuildMesh(MeshShape::Capsule), true},
          {"Quad", BuildMesh(MeshShape::Quad), false},
          {"Disc", BuildMesh(MeshShape::Disc), false},
          {"Arrow", BuildMesh(platform::BuiltinMesh::Arrow), false}};
}

// Where the shader puts a vertex of a capsule stretched by `stretch`.
Vector3 Placed(const platform::MeshVertex& vertex, float stretch) {
  return vertex.position + Vector3(0, vertex.capsuleHalf * stretch, 0);
}

TEST(MeshBuilderTest, EveryShapeIsUnitSizedWithUnitNormalsAndValidIndices) {
  for (const ShapeCase& shape : AllShapes()) {
    SCOPED_TRACE(shape.name);
    EXPECT_EQ(shape.mesh.closed, shape.closed);
    ASSERT_FALSE(shape.mesh.indices.empty());
    EXPECT_EQ(shape.mesh.indices.size() % 3, 0u);
    for (const auto index : shape.mesh.indices) ASSERT_LT(index, shape.mesh.vertices.size());
    // The bounds start inside out, so the first vertex sets both.
    Vector3 low(1e9f), high(-1e9f);
    for (const auto& vertex : shape.mesh.vertices) {
      EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4);
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    EXPECT_GE(low.x, -0.5f - 1e-5f);
    EXPECT_LE(high.x, 0.5f + 1e-5f);
    // The bounds above already cap this span at 1.00002, so in effect it catches a shape that is
    // too narrow.
    EXPECT_NEAR(high.x - low.x, 1, 0.02) << "one unit across";
    EXPECT_NEAR(high.y - low.y, 1, 0.02) << "one unit high";
  }
}

// Culling keeps the faces that wind outwards; one wound the wrong way would vanish.
TEST(MeshBuilderTest, TrianglesWindOutwardsAlongTheirNormals) {
  for (const ShapeCase& shape : AllShapes()) {
    // Only vertices with a nonzero capsuleHalf move, so the other shapes are the same at both
    // values.
    for (const float stretch : {0.0f, 1.5f}) {
      SCOPED_TRACE(std::string(shape.name) + " stretched " + std::to_string(stretch));
      const auto& v = shape.mesh.vertices;
      for (std::size_t i = 0; i < shape.mesh.indices.size(); i += 3) {
        const auto& a = v[shape.mesh.indices[i]];
        const auto& b = v[shape.mesh.indices[i + 1]];
        const auto& c = v[shape.mesh.indices[i + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise: edges
        // along +x and then +y give +z.
        const Vector3 facing = glm::cross(Placed(b, stretch) - Placed(a, stretch), Placed(c, stretch) - Placed(a, stretch));
        // A triangle without area faces nowhere, such as one between the capsule's two equator
        // rings while the stretch is 0.
        if (glm::length(facing) < 1e-7f) continue;
        EXPECT_GT(glm::dot(facing, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
      }
    }
  }
}

TEST(MeshBuilderTest, OnlyTheCapsuleMarksHalvesAndItsEquatorOpensIntoACylinder) {
  for (const ShapeCase& shape : AllShapes()) {
    bool marked = false;
    for (const auto& vertex : shape.mesh.vertices) marked = marked || vertex.capsuleHalf != 0;
    EXPECT_EQ(marked, std::string(shape.name) == "Capsule") << shape.name;
  }
  const MeshData capsule = BuildMesh(MeshShape::Capsule);
  // Both start on the wrong side, so any real vertex replaces them. At a stretch of 1 the top goes
  // from 0.5 to 1.5 and the bottom from -0.5 to -1.5, 3 in all.
  float top = -1, bottom = 1;
  for (const auto& vertex : capsule.vertices) {
    top = std::max(top, Placed(vertex, 1).y);
    bottom = std::min(bottom, Placed(vertex, 1).y);
    if (vertex.capsuleHalf > 0) {
      EXPECT_GE(vertex.position.y, -1e-6f);
    } else {
      EXPECT_LE(vertex.position.y, 1e-6f);
    }
  }
  EXPECT_NEAR(top - bottom, 3, 1e-4) << "a sphere of 1 plus a cylinder of 2";
}

}  // namespace

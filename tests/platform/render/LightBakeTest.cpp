/*
 * Bakes a lamp's light and the ambient into a floor and reads back the value at single corners.
 * Each test adds boxes or changes the light, then asks FloorLightAt, which runs Update, looks the
 * floor up by its model matrix and picks the value of the matching vertex. Brightness folds a
 * colour into one number, so that points can be compared with a simple factor.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "platform/render/LightBake.h"

namespace {

using namespace engine;
using namespace platform;

// A floor under a lamp, and whatever box stands in the lamp's way.
class LightBakeTest : public ::testing::Test {
 protected:
  LightBakeTest() {
    // Centred at y = -0.1 and 0.2 thick, the floor has its top at y = 0, which is why the tests
    // ask for points at that height.
    floor = &Box("Floor", {0, -0.1f, 0}, {6, 0.2f, 6});
    GameObject& lamp = world.CreateGameObject("Lamp");
    lamp.transform().SetLocalPosition({0, 2.5f, 0});
    light = &lamp.AddComponent<Light>();
    light->range = 8;
    light->baked = true;
  }

  MeshRenderer& Box(const std::string& name, const Vector3& at, const Vector3& size) {
    GameObject& box = world.CreateGameObject(name);
    box.transform().SetLocalPosition(at);
    box.transform().SetLocalScale(size);
    box.AddComponent<BoxCollider>();
    auto& mesh = box.AddComponent<MeshRenderer>();
    mesh.material.isStatic = true;
    return mesh;
  }

  // The baked light of the floor's top at `point`, a corner of its cells.
  std::optional<Vector3> FloorLightAt(const Vector3& point) {
    bake.Update(world, ambient);
    const MeshInstance instance = PlaceMesh(*floor);
    const std::vector<Vector3>* light = bake.Find(*floor, instance.model);
    if (!light) return std::nullopt;
    SceneStream stream;
    // The baked values follow the order in which Append writes the vertices, so index i means the
    // same corner in both lists.
    SceneGeometry().Append(int(MeshShape::Box), instance, stream);
    for (std::size_t i = 0; i < stream.vertices.size(); ++i) {
      const SceneVertex& vertex = stream.vertices[i];
      // The normal keeps out side and bottom faces, whose corners can lie at the same place as the
      // top's.
      if (vertex.normal.y > 0.9f && glm::distance(vertex.position, point) < 1e-3f) return (*light)[i];
    }
    ADD_FAILURE() << "no corner of the floor's top there";
    return std::nullopt;
  }

  static float Brightness(const Vector3& light) { return light.x + light.y + light.z; }

  World world;
  MeshRenderer* floor = nullptr;
  Light* light = nullptr;
  AmbientLight ambient;
  LightBake bake;
};

TEST_F(LightBakeTest, APointInTheOpenTakesTheLampsLightAndTheAmbient) {
  const Vector3 point{-2, 0, 0};
  const std::optional<Vector3> baked = FloorLightAt(point);
  ASSERT_TRUE(baked);
  SceneLight lamp;
  ASSERT_TRUE(SceneLightOf(*light, lamp));
  const Vector3 direct = LightAt(lamp, point, Vectors::up);
  const Vector3 sky(ambient.sky.r, ambient.sky.g, ambient.sky.b);
  // The window is lopsided: if direct light and sky sum to 2.0, a baked value between 1.90 and
  // 2.02 passes.
  EXPECT_GT(Brightness(*baked), 0.95f * Brightness(direct + sky));
  EXPECT_LT(Brightness(*baked), 1.01f * Brightness(direct + sky));
}

TEST_F(LightBakeTest, ARoofOrAWallInTheLampsWayDarkensThePointBehindIt) {
  const Vector3 point{-2, 0, 0};
  const float open = Brightness(*FloorLightAt(point));
  struct Case {
    const char* name;
    Vector3 at, size;
  };
  // The line from the point to the lamp at (0, 2.5, 0) passes height 1.2 at x = -1.04, under a
  // roof that spans -3.25 to -0.75. It passes x = -1 at height 1.25, halfway up the wall.
  const Case cases[] = {{"under a roof", {-2, 1.2f, 0}, {2.5f, 0.1f, 2.5f}},
                        {"behind a wall", {-1, 1.25f, 0}, {0.1f, 2.5f, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshRenderer& blocker = Box(c.name, c.at, c.size);
    bake = LightBake();  // the floor has not moved: only a new bake sees the blocker
    const float shaded = Brightness(*FloorLightAt(point));
    EXPECT_LT(shaded, 0.5f * open) << "the lamp's light is cut off";
    EXPECT_GT(shaded, 0) << "the ambient light still reaches it";
    // Switched off so that the next case is shaded by its own box alone.
    blocker.gameObject().SetActive(false);
  }
}

TEST_F(LightBakeTest, ANearbyWallShadesTheFloorAtItsFoot) {
  // The wall's near face stands at x = 2, exactly over the first point measured; the second is 3
  // units away from it.
  Box("Wall", {2.05f, 0.5f, 0}, {0.1f, 1, 6});
  light->intensity = 0;  // ambient only
  const float byTheWall = Brightness(*FloorLightAt({2, 0, 0}));
  const float inTheOpen = Brightness(*FloorLightAt({-1, 0, 0}));
  EXPECT_LT(byTheWall, 0.9f * inTheOpen);
}

TEST_F(LightBakeTest, OnlyBakedLampsAreBakedAndAMovedMeshWaitsForTheNextBake) {
  light->baked = false;
  const Vector3 sky(ambient.sky.r, ambient.sky.g, ambient.sky.b);
  EXPECT_NEAR(Brightness(*FloorLightAt({-2, 0, 0})), Brightness(sky), 1e-3f) << "the lamp is lit every frame";

  floor->transform().SetLocalPosition({0, -0.2f, 0});
  // No Update has run since the move, so the new matrix matches nothing baked yet.
  EXPECT_EQ(bake.Find(*floor, PlaceMesh(*floor).model), nullptr) << "baked where it stood";
  bake.Update(world, ambient);
  EXPECT_NE(bake.Find(*floor, PlaceMesh(*floor).model), nullptr);
}

}  // namespace

/*
 * Checks what CollectScene gathers from a world for one camera: which meshes are drawn and in what
 * order, and which lights, outlines and picture surfaces go with them. Mesh adds objects, and
 * Collect builds a new frame from the world's present state, so a test can change a component and
 * collect again. The camera looks along +z from the origin unless a test turns it. Meshes are
 * mostly told apart by the model matrix: column 3 is the position, and the lengths of columns 0 to
 * 2 are the scales.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occlusion.h"
#include "platform/render/SceneFrame.h"

namespace {

using namespace engine;
using namespace platform;

class SceneFrameTest : public ::testing::Test {
 protected:
  SceneFrameTest() : camera(world.CreateGameObject("Camera").AddComponent<Camera>()) {}

  MeshRenderer& Mesh(const char* name, Vector3 position, MeshShape shape = MeshShape::Box,
                     Transform* parent = nullptr) {
    GameObject& object = world.CreateGameObject(name, parent);
    object.transform().SetLocalPosition(position);
    auto& mesh = object.AddComponent<MeshRenderer>();
    mesh.shape = shape;
    return mesh;
  }
  SceneFrame Collect() { return CollectScene(world, camera, {}); }

  // Must stay declared before camera, whose initializer creates an object in this world; members
  // are built in the order of declaration.
  World world;
  Camera& camera;
};

TEST_F(SceneFrameTest, OpaqueMeshesNearestFirstTransparentOnesFarthestFirst) {
  Mesh("Far", {0, 0, 9});
  Mesh("Near", {0, 0, 2});
  Mesh("Middle", {0, 0, 5});
  // Neither these nor the boxes are added in sorted order, so the order of creation cannot pass
  // for sorting.
  for (float z : {3.0f, 8.0f, 6.0f}) Mesh("Glass", {0, 0, z}, MeshShape::Sphere).material.transparent = true;
  Mesh("Ball", {0, 0, 3}, MeshShape::Sphere);
  const SceneFrame frame = Collect();
  ASSERT_EQ(frame.opaque.size(), 4u);
  EXPECT_FLOAT_EQ(frame.opaque[0].instance.model[3].z, 2);
  EXPECT_EQ(frame.opaque[1].mesh, int(MeshShape::Sphere)) << "shapes mixed, by distance alone";
  EXPECT_FLOAT_EQ(frame.opaque[3].instance.model[3].z, 9);
  EXPECT_FLOAT_EQ(frame.opaque[0].depth, 1.5f) << "to the near face of the unit box";
  ASSERT_EQ(frame.transparent.size(), 3u);
  // Transparent meshes are measured to their centre: the sphere at z = 8 has depth 8, not the 7.5
  // of its near side.
  EXPECT_FLOAT_EQ(frame.transparent[0].depth, 8);
  EXPECT_FLOAT_EQ(frame.transparent[2].depth, 3);
  EXPECT_EQ(frame.transparent[0].mesh, int(MeshShape::Sphere));
}

TEST_F(SceneFrameTest, AWideWallNearTheEyeGoesBeforeWhatStandsBehindIt) {
  Mesh("Crate", {0, 0, 6});
  // The wall's centre is about 9.4 from the eye and the crate's only 6. But the wall spans x from
  // -7 to 23, so straight ahead its face at z = 4.9 comes before the crate's at 5.5.
  MeshRenderer& wall = Mesh("Wall", {8, 0, 5});
  wall.transform().SetLocalScale({30, 3, 0.2f});
  // The room's box surrounds the camera, so its near side lies behind the eye and cannot tell how
  // far away its visible walls are.
  Mesh("Room", {0, 0, 0}).transform().SetLocalScale({50, 50, 50});
  const SceneFrame frame = Collect();
  ASSERT_EQ(frame.opaque.size(), 3u);
  EXPECT_FLOAT_EQ(frame.opaque[0].instance.model[3].x, 8) << "its centre is farther than the crate's";
  EXPECT_FLOAT_EQ(glm::length(Vector3(frame.opaque[2].instance.model[0])), 50) << "seen from inside: last";
}

TEST_F(SceneFrameTest, WhatTheCameraCannotSeeIsLeftOut) {
  Mesh("Behind", {0, 0, -5});
  Mesh("FarLeft", {-50, 0, 5});
  Mesh("BeyondTheFarPlane", {0, 0, 2000});
  Mesh("Ahead", {0, 0, 5});
  // Centred behind the eye, the box runs from z = -7.5 to 1.5, so a test of the centre alone would
  // lose it.
  MeshRenderer& poking = Mesh("PokingIn", {0, 0.8f, -3});
  poking.transform().SetLocalScale({1, 1, 9});  // reaches from behind into view
  // Its sphere reaches into view; the rod itself stays off to the left.
  Mesh("RodOffToTheLeft", {-30, 0, 5}).transform().SetLocalScale({40, 0.1f, 0.1f});
  const SceneFrame frame = Collect();
  // The rod runs from x = -50 to -10 at z = 5, so even its near end is about 63 degrees off the
  // view axis.
  ASSERT_EQ(frame.opaque.size(), 2u);
  EXPECT_FLOAT_EQ(frame.opaque[0].instance.model[3].z, -3);
  EXPECT_FLOAT_EQ(frame.opaque[1].instance.model[3].z, 5);
}

// The camera stands in a room 10 m square with a doorway in its +z wall, looking along +z.
TEST_F(SceneFrameTest, TheSkyIsLeftOutWhereTheRoomsWallsHideIt) {
  EXPECT_TRUE(Collect().showsSky) << "no rooms: out in the open";
  GameObject& room = world.CreateGameObject("Room");
  // Centred on the camera, the area has its walls 5 units away, which puts the doorway at z = 5
  // right in the front one.
  room.AddComponent<OcclusionArea>().size = {10, 4, 10};
  GameObject& doorway = world.CreateGameObject("Doorway");
  doorway.transform().SetLocalPosition({0, 0, 5});
  auto& portal = doorway.AddComponent<OcclusionPortal>();
  portal.size = {2, 2};
  EXPECT_TRUE(Collect().showsSky) << "through the doorway ahead";
  camera.transform().SetLocalEulerAngles({0, 180, 0});
  EXPECT_FALSE(Collect().showsSky) << "facing the back wall";
  // Facing the doorway again, so only the shut portal can account for the hidden sky.
  camera.transform().SetLocalEulerAngles({0, 0, 0});
  portal.open = false;
  EXPECT_FALSE(Collect().showsSky) << "the doorway shut";
}

TEST_F(SceneFrameTest, DisabledHiddenAndUnplaceableMeshesAreLeftOut) {
  // The two ways of hiding are tried apart: first the component is disabled, then its whole object
  // is made inactive.
  Mesh("Off", {0, 0, 1}).SetEnabled(false);
  Mesh("Hidden", {0, 0, 1}).gameObject().SetActive(false);
  // Finite scales whose product is not: a scene gone wrong, never a crash.
  MeshRenderer& huge = Mesh("Huge", {0, 0, 1});
  // 1e30 fits in a float, whose limit is about 3.4e38, but the child's own 1e30 on top makes 1e60,
  // which overflows to infinity.
  huge.transform().SetLocalScale({1e30f, 1e30f, 1e30f});
  Mesh("Lost", {0, 0, 1}, MeshShape::Box, &huge.transform()).transform().SetLocalScale({1e30f, 1e30f, 1e30f});
  // Only the renderer goes off, to keep this box out of the count; its transform still scales the
  // child.
  huge.SetEnabled(false);
  Mesh("Shown", {0, 0, 1});
  EXPECT_EQ(Collect().opaque.size(), 1u);
}

// The hemispheres keep the narrower across size; the rest of the height is cylinder.
TEST_F(SceneFrameTest, ATallCapsuleKeepsRoundEnds) {
  MeshRenderer& capsule = Mesh("Customer", {0, 1, 3}, MeshShape::Capsule);
  capsule.transform().SetLocalScale({0.5f, 1.8f, 0.6f});
  const SceneFrame frame = Collect();
  const MeshInstance& placed = frame.opaque.at(0).instance;
  EXPECT_FLOAT_EQ(glm::length(Vector3(placed.model[0])), 0.5f);
  // The height axis takes the narrower across size, 0.5, and not the full 1.8, or the ends would
  // be drawn out into ellipsoids.
  EXPECT_FLOAT_EQ(glm::length(Vector3(placed.model[1])), 0.5f);
  // Half the height is 0.9 and the round end takes 0.25 of it, which leaves 0.65; in units of the
  // 0.5 scale, w is 1.3.
  EXPECT_FLOAT_EQ(placed.normal0.w * 0.5f, 0.9f - 0.25f) << "each half moves up or down by the cylinder's half";
  capsule.transform().SetLocalScale({1, 0.5f, 1});
  // Half the height, 0.25, less a radius of 0.5 would give -0.25, so the value has to stop at 0 or
  // the halves would pass through each other.
  EXPECT_FLOAT_EQ(Collect().opaque.at(0).instance.normal0.w, 0) << "too short for a cylinder";
}

TEST_F(SceneFrameTest, AnOutlineTakesEveryMeshBelowItsObjectAndGrowsTheShells) {
  MeshRenderer& pizza = Mesh("Pizza", {0, 0, 4}, MeshShape::Cylinder);
  Mesh("Sauce", {0, 0.1f, 0}, MeshShape::Cylinder, &pizza.transform());
  Mesh("Topping", {0, 0.2f, 0}, MeshShape::Sphere, &pizza.transform()).gameObject().SetActive(false);
  Outline& outline = pizza.gameObject().AddComponent<Outline>();
  outline.colorIndex = 1;
  SceneFrame frame = Collect();
  ASSERT_EQ(frame.outlines.size(), 1u);
  const OutlineGroup& group = frame.outlines[0];
  EXPECT_EQ(group.color, OutlineColor(1));
  ASSERT_EQ(group.parts.size(), 2u) << "the hidden topping is no part of the silhouette";
  ASSERT_EQ(group.shells.size(), 2u);
  // Pizza and sauce both have a scale of 1, so a longer axis can only come from the growing of the
  // shell.
  EXPECT_GT(glm::length(Vector3(group.shells[0].instance.model[0])), glm::length(Vector3(group.parts[0].instance.model[0])));
  EXPECT_EQ(group.shells[0].instance.emission, OutlineColor(1));
  outline.SetEnabled(false);
  EXPECT_TRUE(Collect().outlines.empty());
}

TEST_F(SceneFrameTest, OutlineColoursWrapAroundTheirTable) {
  EXPECT_EQ(OutlineColor(0), Color::White());
  EXPECT_EQ(OutlineColor(5), OutlineColor(0));
  // The table has five colours. In C++ -1 % 5 is -1, so a plain remainder would not do for
  // negative indices.
  EXPECT_EQ(OutlineColor(-1), OutlineColor(4));
}

TEST_F(SceneFrameTest, SpritesFaceTheCameraUnlitAmongTheTransparentOnes) {
  // The camera now looks along +x, towards the arrow. A sprite left in its own orientation would
  // stand edge-on, and the facing check would give 0 instead of 1.
  camera.transform().SetLocalEulerAngles({0, 90, 0});
  GameObject& arrow = world.CreateGameObject("Arrow");
  arrow.transform().SetLocalPosition({4, 0, 0});
  auto& sprite = arrow.AddComponent<SpriteRenderer>();
  sprite.sprite = "Arrow";
  sprite.color = {0, 1, 0, 0.5f};
  sprite.size = {2, 3};
  const SceneFrame frame = Collect();
  ASSERT_EQ(frame.transparent.size(), 1u);
  const PlacedInstance& placed = frame.transparent[0];
  EXPECT_EQ(placed.mesh, kArrowMesh);
  const Vector3 facing = glm::normalize(Vector3(placed.instance.model[2]));
  EXPECT_NEAR(glm::dot(facing, camera.transform().forward()), 1, 1e-5);
  EXPECT_FLOAT_EQ(glm::length(Vector3(placed.instance.model[1])), 3);
  // The colour is split in two: red, green and blue go into the emission with an alpha of 1, while
  // the sprite's own alpha goes into the instance colour.
  EXPECT_EQ(placed.instance.emission, (Color{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(placed.instance.color.a, 0.5f);
}

TEST_F(SceneFrameTest, DirectionalLightsFirstThenTheNearestUpToTheLimit) {
  // Four lamps more than the limit, so some must be dropped whatever the limit is.
  for (int i = 0; i < kMaxLights + 4; ++i) {
    GameObject& lamp = world.CreateGameObject("Lamp");
    lamp.transform().SetLocalPosition({0, 0, float(5 + i)});
    lamp.AddComponent<Light>().range = 1;
  }
  GameObject& moon = world.CreateGameObject("Moon");
  // Farther away than the nearest lamps, so distance alone would not put it first.
  moon.transform().SetLocalPosition({0, 0, 100});
  moon.AddComponent<Light>().type = LightType::Directional;
  world.CreateGameObject("Dark").AddComponent<Light>().intensity = 0;
  const SceneFrame frame = Collect();
  ASSERT_EQ(frame.lights.size(), std::size_t(kMaxLights));
  EXPECT_EQ(frame.lights[0].position.w, 2);
  EXPECT_FLOAT_EQ(frame.lights[1].position.z, 5);
  // The moon takes one place, which leaves kMaxLights - 1 lamps, numbered from 0 to kMaxLights -
  // 2. With a limit of 8 the last would be number 6, at z = 11.
  EXPECT_FLOAT_EQ(frame.lights.back().position.z, float(5 + kMaxLights - 2));
}

// A quad that names a texture shows a picture instead of its colour; any other shape keeps
// drawing as a mesh, and out of view it is left out like any mesh.
TEST_F(SceneFrameTest, AQuadNamingATextureIsAPictureSurface) {
  Mesh("Screen", {0, 0, 4}, MeshShape::Quad).material.picture = "Feed";
  Mesh("BoxNamingIt", {1, 0, 4}).material.picture = "Feed";
  Mesh("ScreenBehind", {0, 0, -4}, MeshShape::Quad).material.picture = "Feed";
  MeshRenderer& tinted = Mesh("Tinted", {-1, 0, 4}, MeshShape::Quad);
  tinted.material.picture = "Other";
  tinted.material.color = {0.5f, 1, 0.5f, 1};
  const SceneFrame frame = Collect();
  ASSERT_EQ(frame.pictures.size(), 2u);
  ASSERT_EQ(frame.opaque.size(), 1u) << "the box draws as a box";
  std::vector<PictureSurface> pictures = frame.pictures;
  // Both quads stand at z = 4 and their order is not under test, so they are sorted by texture
  // name before being checked.
  std::sort(pictures.begin(), pictures.end(),
            [](const PictureSurface& a, const PictureSurface& b) { return a.texture < b.texture; });
  EXPECT_EQ(pictures[0].texture, "Feed");
  EXPECT_EQ(pictures[1].texture, "Other");
  EXPECT_EQ(pictures[1].tint, (Color{0.5f, 1, 0.5f, 1}));
}

}  // namespace

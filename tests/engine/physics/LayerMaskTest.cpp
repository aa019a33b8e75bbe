/*
 * Checks layer names, the masks built from them, and how rays obey those masks. The first tests
 * need no world: they convert names to numbers and back, and read single bits. The last two put
 * boxes in a line and look at which one a ray meets first, so a layer wrongly let through or left
 * out shows up as a different name.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace engine {
namespace {

TEST(LayerMaskTest, NamesTheBuiltInLayersAndTheProjectsOwn) {
  struct Case {
    const char* name;
    int layer;
  };
  const Case cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2},
                        {"Water", 4},   {"UI", 5},            {"Light", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
    EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
  }
}

TEST(LayerMaskTest, UnknownNamesAndNumbersHaveNoLayer) {
  EXPECT_EQ(LayerMask::NameToLayer("light"), -1);  // names are matched exactly
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);       // the unnamed layers are not ""
  // Layer 3 is in range but has no name, while -1 and 32 lie just outside 0 to 31; all three give
  // an empty name.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST(LayerMaskTest, GetMaskSetsOneBitPerKnownName) {
  EXPECT_EQ(LayerMask::GetMask("Light"), 1 << 8);
  EXPECT_EQ(LayerMask::GetMask("Default", "Water", "Light"), 1 | 1 << 4 | 1 << 8);
  // An unknown name must add no bit: its layer number is -1, which is no valid shift.
  EXPECT_EQ(LayerMask::GetMask({"UI", "No Such Layer"}), 1 << 5);
  EXPECT_EQ(LayerMask::GetMask(), 0);
}

TEST(LayerMaskTest, ContainsReadsTheLayersBitAndNothingOutsideTheRange) {
  // Bit 31 is the sign bit of the mask, so the mask is negative here and the test must look at the
  // bit, not at whether the value is above zero.
  EXPECT_TRUE(LayerMask::Contains(1 << 31, 31));
  EXPECT_FALSE(LayerMask::Contains(~(1 << 8), 8));
  EXPECT_TRUE(LayerMask::Contains(~(1 << 8), 9));
  // A mask of -1 has all 32 bits set, yet these layers are refused. The range has to be checked
  // before shifting, since a shift by 32 or by -1 is undefined.
  EXPECT_FALSE(LayerMask::Contains(-1, 32));
  EXPECT_FALSE(LayerMask::Contains(-1, -1));
  // All bits but bit 2: ~(1 << 2) is ~4, which is -5.
  EXPECT_EQ(Physics::DefaultRaycastLayers, -5);
}

// Three boxes along one ray, nearest first: one on "Ignore Raycast", one on "Light", one on
// "Default". Each mask picks the nearest box whose layer it holds.
TEST(LayerMaskTest, RaysMeetOnlyTheLayersOfTheirMask) {
  World world;
  test::PhysicsTestScene scene(world);
  // The layer is set after the collider was added, so the query has to go by the later value.
  scene.Box("ignored", {0, 0, 2}, Vectors::one).gameObject().SetLayer(2);
  scene.Box("light", {0, 0, 4}, Vectors::one).gameObject().SetLayer(8);
  scene.Box("default", {0, 0, 6}, Vectors::one).gameObject().SetLayer(0);
  struct Case {
    const char* what;
    int mask;
    const char* hit;
  };
  const Case cases[] = {
      {"default mask skips Ignore Raycast", Physics::DefaultRaycastLayers, "light"},
      {"only layer 2", 1 << 2, "ignored"},
      {"only Light", 1 << 8, "light"},
      {"only Default", 1 << 0, "default"},
      {"all but Light", ~LayerMask::GetMask("Light"), "ignored"},
      {"all but Ignore Raycast", ~(1 << 2), "light"},
      {"all but Default", ~(1 << 0), "ignored"},
      {"all but layers 2 and 8", ~(1 << 2 | 1 << 8), "default"},
      {"no layer", 0, ""},
      {"every layer", Physics::AllLayers, "ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward, Mathf::Infinity, c.mask), c.hit);
  }
}

TEST(LayerMaskTest, AColliderOnALayerOutsideTheRangeIsInNoMask) {
  World world;
  test::PhysicsTestScene scene(world);
  // Layer 40 has no bit in a 32-bit mask, so even the mask of all layers passes this box by and
  // the ray goes on to the next.
  scene.Box("odd", {0, 0, 2}, Vectors::one).gameObject().SetLayer(40);
  scene.Box("behind", {0, 0, 4}, Vectors::one);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward, Mathf::Infinity, Physics::AllLayers),
            "behind");
}

}  // namespace
}  // namespace engine

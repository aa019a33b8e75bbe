/*
 * Checks that ObjectBuilder configures components before they wake, and that it sets parent and
 * activity.
 */
#include "engine/core/ObjectBuilder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Oven : Behaviour {
  float cookTime = 1;
  float cookTimeAtAwake = -1;
  // Keeps the value seen on waking: 5 means the callback ran first, 1 would mean Awake came too
  // early, and -1 that it never ran, as with the inactive spare.
  void Awake() override { cookTimeAtAwake = cookTime; }
};

TEST(ObjectBuilderTest, ComponentsHaveTheirValuesBeforeAwake) {
  World world;
  GameObject& kitchen = ObjectBuilder(world, "Kitchen").Finish();
  GameObject& oven = ObjectBuilder(world, "Oven", kitchen)
                         .At({1, 0, 2})
                         .Tag("Appliance")
                         .Add<Oven>([](Oven& o) { o.cookTime = 5; })
                         .Finish();
  EXPECT_FLOAT_EQ(oven.GetComponent<Oven>()->cookTimeAtAwake, 5);
  EXPECT_EQ(oven.Path(), "Kitchen/Oven");
  EXPECT_TRUE(oven.activeInHierarchy());
  GameObject& spare = ObjectBuilder(world, "Spare").Inactive().Add<Oven>().Finish();
  EXPECT_FALSE(spare.activeSelf());
  EXPECT_FLOAT_EQ(spare.GetComponent<Oven>()->cookTimeAtAwake, -1);
}

}  // namespace
}  // namespace engine

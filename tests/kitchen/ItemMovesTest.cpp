/*
 * Checks how an item travels into a holder with GlideInto and gets back with HomePose. The tests
 * start a glide, step the world part of the way or past the end, and compare the item's parent,
 * pose, size and solidity. Several cut a glide short with Restore, which has to win over the
 * movement still under way.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "kitchen/Glide.h"
#include "kitchen/HomePose.h"

namespace game::kitchen {
namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual[axis], expected[axis], 1e-3f) << what << " " << axis;
  }
}

class ItemMovesTest : public ::testing::Test {
 protected:
  void Seconds(double seconds) {
    // The small tolerance keeps rounding in the running sum from adding a frame: 0.1 s is 6
    // frames, 0.4 s is 24.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }

  engine::World world;
  engine::Transform& holder = engine::ObjectBuilder(world, "Holder").At({1, 2, 3}).Finish().transform();
  engine::Transform& item = engine::ObjectBuilder(world, "Item").At({-4, 0, 6}).Finish().transform();
};

TEST_F(ItemMovesTest, AGlideStartsFromWhereTheItemIsAndEndsInItsPlaceInTheHolder) {
  // A scaled holder makes local and world values differ, so mixing them up would show in the
  // checks below.
  holder.SetLocalScale({2, 2, 2});
  GlideInto(item, &holder, {0, 0.5f, 0}, {0, 90, 0}, {0.25f, 0.25f, 0.25f});
  EXPECT_EQ(item.parent(), &holder);
  // Checked before any frame has run: changing the parent must not make the item jump.
  ExpectNear(item.position(), {-4, 0, 6}, "attached where it stood");

  Seconds(0.15);
  const Vector3 halfway = item.position();
  EXPECT_GT(halfway.x, -4) << "under way";
  EXPECT_LT(halfway.x, 1);

  // Together with the 0.15 s above this makes 0.35 s, by which time the glide must have ended.
  Seconds(0.2);
  ExpectNear(item.localPosition(), {0, 0.5f, 0}, "position");
  ExpectNear(item.localEulerAngles(), {0, 90, 0}, "angles");
  ExpectNear(item.localScale(), {0.25f, 0.25f, 0.25f}, "size");
}

TEST_F(ItemMovesTest, AGlideWithoutASizeKeepsTheItemsOwn) {
  item.SetLocalScale({3, 1, 2});
  GlideInto(item, &holder, {0, 0, 0});
  Seconds(0.4);
  ExpectNear(item.localPosition(), {0, 0, 0}, "position");
  ExpectNear(item.localScale(), {3, 1, 2}, "size");
}

TEST_F(ItemMovesTest, GoingHomeMidGlideLeavesTheHolderAndStaysHome) {
  HomePose home;
  item.SetLocalEulerAngles({0, 30, 0});
  home.Save(item);
  home.atHome = false;

  GlideInto(item, &holder, {0, 0.5f, 0}, {0, 90, 0});
  Seconds(0.1);
  home.Restore(item);
  // Long enough for the glide to have finished had it gone on, so a glide that outlived Restore
  // would show up as a moved item.
  Seconds(0.4);

  EXPECT_EQ(item.parent(), nullptr);
  ExpectNear(item.position(), {-4, 0, 6}, "position");
  ExpectNear(item.localEulerAngles(), {0, 30, 0}, "angles");
  EXPECT_TRUE(home.atHome);
}

// A box let go of starts inside the cook who held it; while it glides it shoves nobody.
TEST_F(ItemMovesTest, AnItemIsNotSolidWhileItGlidesNorAfterGoingHomeMidWay) {
  auto& solid = item.gameObject().AddComponent<engine::BoxCollider>();
  GlideInto(item, &holder, {0, 0.5f, 0});
  EXPECT_FALSE(solid.enabled()) << "under way";
  Seconds(0.4);
  EXPECT_TRUE(solid.enabled()) << "arrived";

  HomePose home;
  // The item now sits in the holder, so that place is the home it returns to. The next glide has
  // no holder.
  home.Save(item);
  GlideInto(item, nullptr, {5, 0, 0});
  Seconds(0.1);
  home.Restore(item);
  // No frame is stepped after Restore, so the collider must be back on at once and not at the end
  // of a cancelled glide.
  EXPECT_TRUE(solid.enabled()) << "home";
}

// A customer's hand sizes a drink or a box to fit it; back home the item is its own size
// again, not a cube of the hand's making.
TEST_F(ItemMovesTest, GoingHomeFromAHandThatSizedItTakesBackItsOwnSize) {
  HomePose home;
  item.SetLocalScale({0.07f, 0.13f, 0.07f});
  home.Save(item);
  holder.SetLocalScale({0.12f, 0.12f, 0.12f});
  GlideInto(item, &holder, {0, 0.05f, 0}, {0, 0, 0}, {2.88f, 2.88f, 2.88f});
  Seconds(0.4);
  // World size is holder times item: 0.12 * 2.88 = 0.3456 on each axis.
  ExpectNear(item.lossyScale(), {0.3456f, 0.3456f, 0.3456f}, "sized by the hand");

  home.Restore(item);
  EXPECT_EQ(item.parent(), nullptr);
  ExpectNear(item.localScale(), {0.07f, 0.13f, 0.07f}, "size");
  ExpectNear(item.position(), {-4, 0, 6}, "position");
}

}  // namespace
}  // namespace game::kitchen

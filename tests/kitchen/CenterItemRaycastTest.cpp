/*
 * Checks which item a ray from the camera picks, and that the choice drives the outline and the
 * on-screen button. Tests place doughs with colliders, turn the camera and advance the world by
 * one fixed step, since the aim is only updated while the world steps. The aimed item and the
 * bound button are checked separately because a locked item becomes current without getting a
 * button.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "kitchen/CenterItemRaycast.h"
#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

// The player's camera at the origin looking down +Z, with items standing in front of it.
class CenterItemRaycastTest : public ::testing::Test {
 protected:
  CenterItemRaycastTest() {
    aim = engine::ObjectBuilder(shop.world, "PlayerCamera")
              .Add<CenterItemRaycast>()
              .Finish()
              .GetComponent<CenterItemRaycast>();
  }

  // A dough with a collider `distance` ahead of the camera, `sideways` to its right.
  SelectableItem& DoughAt(const std::string& name, float distance, float sideways = 0) {
    SelectableItem& item = shop.Dough(name);
    item.transform().SetPosition({sideways, 0, distance});
    // A half-metre cube reaches 0.25 towards the camera, so a dough at 2 is hit at 1.75.
    item.gameObject().AddComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    return item;
  }

  void FixedStep() { shop.world.Step(0.02); }
  void Turn(float yaw) { aim->transform().SetLocalEulerAngles({0, yaw, 0}); }

  KitchenTestScene shop;
  CenterItemRaycast* aim = nullptr;
};

TEST_F(CenterItemRaycastTest, TheItemStraightAheadIsSelectedAndBindsItsButton) {
  SelectableItem& dough = DoughAt("Near", 2);
  FixedStep();
  EXPECT_EQ(aim->currentItem(), &dough);
  EXPECT_TRUE(shop.Shown(Press::Pick));
}

TEST_F(CenterItemRaycastTest, AnItemBeyondTheRayIsNotSeen) {
  // The near face lies at 3.25, outside the default reach but within the 4 set below.
  DoughAt("Far", 3.5f);
  FixedStep();
  EXPECT_EQ(aim->currentItem(), nullptr);
  aim->rayDistance = 4;
  FixedStep();
  EXPECT_NE(aim->currentItem(), nullptr);
}

TEST_F(CenterItemRaycastTest, TheLightLayerIsLookedThrough) {
  // Stands nearer than the other dough, so it would be hit first if its layer counted.
  SelectableItem& lamp = DoughAt("Lamp", 1);
  lamp.gameObject().SetLayer(engine::LayerMask::NameToLayer("Light"));
  SelectableItem& behind = DoughAt("Behind", 2.5f);
  FixedStep();
  EXPECT_EQ(aim->currentItem(), &behind);
}

TEST_F(CenterItemRaycastTest, TurningStraightToAnotherItemDeselectsTheFirstInTheSameStep) {
  SelectableItem& left = DoughAt("Left", 2, -2);
  SelectableItem& right = DoughAt("Right", 2, 2);
  // The doughs stand at 45 degrees to either side, about 2.83 away. No step runs between the two
  // turns' aims, so there is never an empty aim that could deselect the left one.
  Turn(-45);
  FixedStep();
  ASSERT_EQ(aim->currentItem(), &left);
  Turn(45);
  FixedStep();
  EXPECT_EQ(aim->currentItem(), &right);
  EXPECT_FALSE(left.GetComponent<engine::Outline>()->enabled());
  EXPECT_TRUE(right.GetComponent<engine::Outline>()->enabled());
}

TEST_F(CenterItemRaycastTest, LookingAtNothingHidesTheButtons) {
  DoughAt("Near", 2);
  FixedStep();
  Turn(180);
  FixedStep();
  EXPECT_EQ(aim->currentItem(), nullptr);
  EXPECT_FALSE(shop.Shown(Press::Pick));
}

TEST_F(CenterItemRaycastTest, ALockedItemStillBecomesCurrentWithoutBinding) {
  SelectableItem& dough = DoughAt("Near", 2);
  dough.canAcess = false;
  FixedStep();
  EXPECT_EQ(aim->currentItem(), &dough);
  EXPECT_FALSE(shop.Shown(Press::Pick));
}

TEST_F(CenterItemRaycastTest, SwitchedOffTheAimKeepsItsItemAndButton) {
  DoughAt("Near", 2);
  FixedStep();
  // With the component off, the step neither looks for a new item nor clears the old one, even
  // though the camera now faces away.
  aim->SetEnabled(false);
  Turn(180);
  FixedStep();
  EXPECT_NE(aim->currentItem(), nullptr);
  EXPECT_TRUE(shop.Shown(Press::Pick));
}

}  // namespace
}  // namespace game::test

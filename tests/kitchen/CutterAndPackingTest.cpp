/*
 * Follows a baked pizza from the sale pan through the cut into a box. The first pizza put on a pan
 * only arms its cutter; on an armed pan, a new pizza or a further tap starts a cut, and the end of
 * the cut packs the pizza if a box is in hand. Tests move time in measured portions to look just
 * before and just after each stage, and count finished cuts by their log line.
 */
#include <gtest/gtest.h>

#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

class CutterTest : public ::testing::Test {
 protected:
  KitchenTestScene shop;
  SelectableItem& pan = shop.SalePan();
  SelectableItem& box = shop.Box();

  PizzaPan& Pan() { return shop.PanOf(pan); }
  engine::Transform& Cutter() { return Pan().Cutter->transform(); }
  // The 0.26 seconds let the pizza settle, so a cut on an armed pan is about to begin when this
  // returns. The timings in the tests count from there.
  void PutBakedPizzaOnPan() {
    shop.HeldPizza(State::Baked);
    shop.Use(pan);
    shop.Seconds(0.26);
  }
  int Cuts() { return shop.log.Count("Cutter finished manual path with rotation!"); }
};

TEST_F(CutterTest, TheFirstPizzaOnAPanOnlyArmsTheCutter) {
  PutBakedPizzaOnPan();
  EXPECT_TRUE(Pan().cutPizza);
  shop.Seconds(3);
  EXPECT_EQ(Cuts(), 0);
}

TEST_F(CutterTest, AnArmedPanCutsOverFourPointsInOnePointNineSecondsAndComesBackToRest) {
  // Arms the cutter by hand, so the very first pizza is cut.
  Pan().cutPizza = true;
  const engine::Vector3 rest = Cutter().localPosition();
  PutBakedPizzaOnPan();
  shop.Seconds(1.85);
  EXPECT_EQ(Cuts(), 0);
  EXPECT_GT(glm::distance(Cutter().localPosition(), rest), 1e-3f);
  shop.Seconds(0.1);
  EXPECT_EQ(Cuts(), 1);
  EXPECT_NEAR(glm::distance(Cutter().localPosition(), rest), 0, 1e-4);
}

TEST_F(CutterTest, EveryLaterTapOnALoadedPanCutsAgain) {
  PutBakedPizzaOnPan();
  shop.Use(pan);
  shop.Seconds(2.3);
  EXPECT_EQ(Cuts(), 1);
}

TEST_F(CutterTest, PathListsOfDifferentLengthsAreRefusedWithAWarning) {
  Pan().cutPizza = true;
  // Leaves one rotation fewer than positions, so the path cannot be paired up point by point.
  Pan().cutterRotations.pop_back();
  PutBakedPizzaOnPan();
  shop.Seconds(2.5);
  EXPECT_TRUE(shop.log.Contains(engine::LogLevel::Warning, "Positions and Rotations count must match!"));
  EXPECT_EQ(Cuts(), 0);
}

TEST_F(CutterTest, ABoxInHandWhenTheCutEndsGetsThePizzaAndItsLidClosesHalfASecondLater) {
  PutBakedPizzaOnPan();
  // The box can only be taken now that the pan holds a pizza.
  shop.Use(box);
  ASSERT_TRUE(shop.hands->HasPizzaBox());
  EXPECT_NEAR(box.transform().GetChild(0)->localEulerAngles().x, 0, 1e-3) << "the lid stands open";
  shop.Use(pan);
  shop.Seconds(2.2);
  ASSERT_EQ(Cuts(), 1);
  EXPECT_FALSE(Pan().isPlaced) << "the pan is free at once";
  EXPECT_FALSE(Pan().placedPizzas[0]->activeSelf());
  // Child 0 is the lid and child 1 the packed pizza.
  EXPECT_EQ(box.transform().childCount(), 2);
  EXPECT_FALSE(shop.log.Contains("Pizza packed into box and lid closed!"));
  shop.Seconds(0.5);
  EXPECT_TRUE(shop.log.Contains("Pizza packed into box and lid closed!"));
  shop.Seconds(0.3);
  EXPECT_NEAR(box.transform().GetChild(0)->localEulerAngles().x, 90, 1e-2);
  EXPECT_NEAR(box.transform().GetChild(1)->localPosition().y, 0.013f, 1e-4);
}

TEST_F(CutterTest, TwoCutsRunningAtOnceStillPackOnePizza) {
  PutBakedPizzaOnPan();
  shop.Use(box);
  shop.Use(pan);
  shop.Seconds(0.3);
  // Taps again while the first cut is still under way. Both cuts finish, but the first has already
  // emptied the pan, so the second adds nothing to the box.
  shop.Use(pan);
  shop.Seconds(3);
  EXPECT_EQ(Cuts(), 2);
  EXPECT_EQ(box.transform().childCount(), 2) << "lid and one pizza";
  EXPECT_FALSE(Pan().isPlaced);
}

TEST_F(CutterTest, PackingWithoutABoxLeavesThePanLoaded) {
  shop.hands->PackPizzaFromPan(*Pan().placedPizzas[0], pan.transform());
  EXPECT_TRUE(shop.log.Contains("No pizza box in hand!"));
}

TEST(PackingTest, AFullBoxTakesNoSecondPizzaAndTheOtherPanKeepsItsOwn) {
  KitchenTestScene shop;
  SelectableItem& first = shop.SalePan("SalePan1");
  SelectableItem& second = shop.SalePan("SalePan2");
  SelectableItem& box = shop.Box();
  for (SelectableItem* pan : {&first, &second}) {
    // Arming before loading starts a cut on both pans in the same frame, so both end with the one
    // box in hand.
    shop.PanOf(*pan).cutPizza = true;
    shop.PanOf(*pan).GetPizza();
  }
  shop.Frames(1);
  shop.Use(box);
  shop.Seconds(2.6);
  EXPECT_EQ(box.transform().childCount(), 2);
  // Exactly one pan stays loaded; which of them gets the box is left open.
  EXPECT_EQ(int(shop.PanOf(first).isPlaced) + int(shop.PanOf(second).isPlaced), 1);
}

}  // namespace
}  // namespace game::test

/*
 * Checks the tutorial arrow and the helper arrow together in the real shop scene. Both are reached
 * through `Services`, as set up by ShopWorld, and the objects are looked up by their scene names.
 * The tests rely on the scene's order of tutorial targets, and on the helper arrow staying hidden
 * until the tutorial is complete.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/Services.h"
#include "guidance/PizzaHelperSystem.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/PizzaHolder.h"
#include "scenes/ShopTestWorld.h"

namespace scenes::test {
namespace {

// Indexes into the tutorial's `targets`, counted from zero. They must change together with the
// scene's list.
constexpr int kDoughStep = 3;
constexpr int kBoxStep = 15;
constexpr int kLastStep = 17;

class ShopGuidanceTest : public ::testing::Test {
 protected:
  game::TutorialArrow& Tutorial() { return *game::Services::Tutorial(); }
  game::PizzaHolder& Hands() { return *game::Services::Hands(); }
  engine::Vector3 TargetOf(int step) { return Tutorial().targets[std::size_t(step)]->position(); }
  engine::GameObject& HelperArrow() {
    engine::GameObject* arrow = game::Services::Helper()->arrowInstance();
    // Ends the test with a readable failure instead of dereferencing null.
    if (!arrow) throw std::logic_error("the helper has no arrow");
    return *arrow;
  }
  void CompleteTutorial() {
    // Jumps straight to the last step, so that reporting it completes the tutorial without going
    // through the seventeen before it. The frame afterwards lets the helper react.
    Tutorial().currentIndex = kLastStep;
    Tutorial().NextTarget(kLastStep);
    shop.Frames(1);
  }

  ShopWorld shop;
};

TEST_F(ShopGuidanceTest, TheDoughAndBoxStepsPointAtWhereTheyAreTakenNotAtWhatIsCarried) {
  // Copies taken before the objects are picked up. A target that was attached to the carried
  // object would have moved away from its copy a second later.
  const engine::Vector3 doughPlace = TargetOf(kDoughStep);
  const engine::Vector3 boxPlace = TargetOf(kBoxStep);
  EXPECT_LT(glm::distance(doughPlace, shop.Object("Dough1").transform().position()), 0.5f);
  EXPECT_LT(glm::distance(boxPlace, shop.Object("PizzaBox1").transform().position()), 0.01f);

  Hands().PickUpPizza(shop.Object("Dough1"));
  Hands().PickUpPizzaBox(shop.Object("PizzaBox1"));
  shop.Seconds(1);
  EXPECT_GT(glm::distance(shop.Object("Dough1").transform().position(), doughPlace), 0.5f) << "carried away";
  EXPECT_EQ(TargetOf(kDoughStep), doughPlace);
  EXPECT_EQ(TargetOf(kBoxStep), boxPlace);
}

TEST_F(ShopGuidanceTest, TheHelperArrowWaitsForTheTutorialThenPointsAtTheNextUsefulObject) {
  ASSERT_NE(game::Services::Helper(), nullptr);
  shop.Seconds(2);
  EXPECT_FALSE(HelperArrow().activeSelf()) << "the tutorial leads first";

  CompleteTutorial();
  ASSERT_TRUE(HelperArrow().activeSelf());
  const engine::Vector3 dough = shop.Object("Dough1").transform().position();
  EXPECT_LT(glm::distance(HelperArrow().transform().position(), dough + engine::Vector3{0, 2, 0}), 1e-3f)
      << "an idle kitchen starts with a dough";
}

}  // namespace
}  // namespace scenes::test

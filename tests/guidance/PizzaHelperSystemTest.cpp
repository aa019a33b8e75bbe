/*
 * Checks which object the helper arrow points at for a given state of the kitchen. The fixture
 * builds a full kitchen and a helper that lists its pans, oven, ingredients and doughs. Each rule
 * case then changes that kitchen, and Pointed() asks the helper to decide again and turns the
 * arrow's state into a name. The cases also pin the order of the rules, since several of them set
 * up more than one candidate. The plain tests at the end cover how the arrow is made, the single
 * instance and a helper without a template.
 */
#include "guidance/PizzaHelperSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

// A kitchen of two sale pans, two making pans, an oven, the three ingredients in reverse
// order and two doughs, all listed on a helper whose arrow template waits switched off.
class PizzaHelperSystemTest : public ::testing::Test {
 public:
  PizzaHelperSystemTest() {
    // The template is inactive, so a visible arrow can only be the helper's own copy.
    arrowTemplate = &engine::ObjectBuilder(shop.world, "HelperArrow").Inactive().Finish();
    helper = engine::ObjectBuilder(shop.world, "PizzaHelperSystem")
                 .Add<PizzaHelperSystem>([this](PizzaHelperSystem& h) {
                   h.arrowPrefab = arrowTemplate;
                   h.salePans = {&shop.PanOf(salePan1), &shop.PanOf(salePan2)};
                   h.makingPans = {&shop.PanOf(makingPan1), &shop.PanOf(makingPan2)};
                   h.oven = &shop.OvenOf(oven);
                   // Listed as 3, 2, 1, so a helper that picked an ingredient by its place in the
                   // list instead of by its kind would name the wrong one.
                   h.ingredients = {&toppings.gameObject(), &cheese.gameObject(), &sauce.gameObject()};
                   h.pizzas = {&dough1.gameObject(), &dough2.gameObject()};
                 })
                 .Finish()
                 .GetComponent<PizzaHelperSystem>();
  }

  // Shows the pan's stages up to `stage`, as the pan does when they are brought.
  void BuildUpTo(SelectableItem& pan, State stage) {
    // Calls GetPizza once for each step of the stage's numeric value: a stage whose value is 3
    // takes three calls. It counts from nothing, so it expects a pan that shows no stage yet.
    for (int shown = 0; shown < int(stage); ++shown) shop.PanOf(pan).GetPizza();
  }
  void BakeInOven() { shop.OvenOf(oven).PizzaCooked = true; }
  void HoldBox() { shop.hands->PickUpPizzaBox(shop.Box("HeldBox").gameObject()); }
  void TaggedBox(const std::string& name) { shop.Box(name).gameObject().SetTag("PizzaBox"); }

  // The name of the object the arrow hovers over, or "" when it is hidden.
  std::string Pointed() {
    // Decides at once instead of waiting for a frame, so a case sees exactly the kitchen it has
    // just set up.
    helper->UpdateArrow();
    engine::GameObject* arrow = helper->arrowInstance();
    if (!arrow || !arrow->activeSelf()) return "";
    engine::Transform* target = helper->currentTarget();
    if (!target) return "shown without a target";
    // The arrow hovers two units above its target. A wrong place comes back as a text that matches
    // no object's name, so the failed comparison says what went wrong.
    const engine::Vector3 above = target->position() + engine::Vector3{0, 2, 0};
    if (glm::distance(arrow->transform().position(), above) > 1e-4f) return "not above its target";
    return target->gameObject().name();
  }

  KitchenTestScene shop;
  // These references are filled from `shop`, which must stay declared before them. They are all
  // ready when the constructor body lists them on the helper.
  SelectableItem& salePan1 = shop.SalePan("SalePan1");
  SelectableItem& salePan2 = shop.SalePan("SalePan2");
  SelectableItem& makingPan1 = shop.MakingPan("MakingPan1");
  SelectableItem& makingPan2 = shop.MakingPan("MakingPan2");
  SelectableItem& oven = shop.OvenItem();
  SelectableItem& sauce = shop.IngredientItem(1, "Sauce");
  SelectableItem& cheese = shop.IngredientItem(2, "Cheese");
  SelectableItem& toppings = shop.IngredientItem(3, "Toppings");
  SelectableItem& dough1 = shop.Dough("Dough1");
  SelectableItem& dough2 = shop.Dough("Dough2");
  engine::GameObject* arrowTemplate = nullptr;
  PizzaHelperSystem* helper = nullptr;
};

// One kitchen and the answer it should give. `name` becomes part of the test's name, so it must be
// unique and made of letters and digits. `kitchen` changes the fixture before the decision, and
// `pointed` is the expected object's name, or "" for a hidden arrow.
struct RuleCase {
  const char* name;
  std::function<void(PizzaHelperSystemTest&)> kitchen;
  const char* pointed;
};

// The lambdas in the table work on the fixture from outside, which is why its members are public.
class PizzaHelperRuleTest : public PizzaHelperSystemTest,
                            public ::testing::WithParamInterface<RuleCase> {};

TEST_P(PizzaHelperRuleTest, TheFirstRuleThatNamesAnObjectWins) {
  GetParam().kitchen(*this);
  EXPECT_EQ(Pointed(), GetParam().pointed);
}

using T = PizzaHelperSystemTest;

INSTANTIATE_TEST_SUITE_P(
    Rules, PizzaHelperRuleTest,
    ::testing::Values(
        RuleCase{"BakedPizzaWithABoxInHandGoesToItsPan",
                 [](T& t) {
                   t.shop.PanOf(t.salePan2).GetPizza();
                   t.HoldBox();
                   // A second candidate: with a box already in hand the arrow must pass over this
                   // one and go to the pan.
                   t.TaggedBox("StackBox");
                 },
                 "SalePan2"},
        RuleCase{"BakedPizzaWithoutABoxGoesToATaggedBox",
                 [](T& t) {
                   t.shop.PanOf(t.salePan1).GetPizza();
                   t.TaggedBox("StackBox");
                 },
                 "StackBox"},
        RuleCase{"BakedPizzaWithNoTaggedBoxGoesToItsPan",
                 [](T& t) { t.shop.PanOf(t.salePan1).GetPizza(); }, "SalePan1"},
        RuleCase{"BakedPizzaBeatsEveryOtherRule",
                 [](T& t) {
                   // Every later rule gets something to name as well: a pan that wants cheese, a
                   // baked pizza in the oven and a pizza in hand. The sale pan still wins.
                   t.shop.PanOf(t.salePan2).GetPizza();
                   t.BuildUpTo(t.makingPan1, State::Sauce);
                   t.BakeInOven();
                   t.shop.HeldPizza(State::Dough);
                 },
                 "SalePan2"},
        RuleCase{"AnEmptySalePanWaitsForNothing",
                 [](T& t) { t.TaggedBox("StackBox"); }, "Dough1"},
        RuleCase{"APizzaInHandGoesToTheFirstFreeMakingPan",
                 [](T& t) {
                   // The first pan is taken, so the held dough goes to the second one, the first
                   // that is free.
                   t.BuildUpTo(t.makingPan1, State::Toppings);
                   t.shop.HeldPizza(State::Dough);
                 },
                 "MakingPan2"},
        RuleCase{"WithEveryMakingPanTakenAPizzaInHandGoesOnToTheIngredients",
                 [](T& t) {
                   // No pan is free for the held dough, so that rule names nothing. The first pan
                   // has its toppings and wants no ingredient; the second has sauce, so the answer
                   // is the cheese.
                   t.BuildUpTo(t.makingPan1, State::Toppings);
                   t.BuildUpTo(t.makingPan2, State::Sauce);
                   t.shop.HeldPizza(State::Dough);
                 },
                 "Cheese"},
        RuleCase{"ADoughOnAPanWantsTheSauce", [](T& t) { t.BuildUpTo(t.makingPan2, State::Dough); }, "Sauce"},
        RuleCase{"ACheesedPizzaWantsTheToppings", [](T& t) { t.BuildUpTo(t.makingPan1, State::Cheese); },
                 "Toppings"},
        RuleCase{"AStageWithoutItsIngredientGoesOnToTheNextPan",
                 [](T& t) {
                   // The first pan wants toppings, which are no longer listed. The search must not
                   // stop there: the second pan has sauce and wants cheese.
                   t.helper->ingredients = {&t.sauce.gameObject(), &t.cheese.gameObject()};
                   t.BuildUpTo(t.makingPan1, State::Cheese);
                   t.BuildUpTo(t.makingPan2, State::Sauce);
                 },
                 "Cheese"},
        RuleCase{"AToppedPizzaWaitsOnItsMakingPan",
                 [](T& t) {
                   // The oven holds a baked pizza too, so this also fixes that a topped pizza
                   // comes before the oven.
                   t.BuildUpTo(t.makingPan2, State::Toppings);
                   t.BakeInOven();
                 },
                 "MakingPan2"},
        RuleCase{"ABakedPizzaInTheOvenWithEmptyHands", [](T& t) { t.BakeInOven(); }, "Oven"},
        RuleCase{"TheOvenAndANewPizzaWaitWhileAPizzaIsHeld",
                 [](T& t) {
                   // Marks the pans as taken without showing a stage, so they neither accept the
                   // held pizza nor ask for an ingredient. The oven and the doughs could still be
                   // named, but both need empty hands.
                   t.shop.PanOf(t.makingPan1).isPlaced = true;
                   t.shop.PanOf(t.makingPan2).isPlaced = true;
                   t.BakeInOven();
                   t.shop.HeldPizza(State::Toppings);
                 },
                 ""},
        RuleCase{"AnIdleKitchenStartsANewPizza", [](T&) {}, "Dough1"},
        RuleCase{"OnlyADoughStartsAPizza",
                 [](T& t) {
                   // The first entry is no longer a dough and must be skipped, which leaves
                   // Dough2.
                   t.dough1.GetComponent<Pizza>()->state = State::Baked;
                   t.helper->pizzas.push_back(&t.shop.world.CreateGameObject("NotAPizza"));
                 },
                 "Dough2"},
        RuleCase{"NothingToDoHidesTheArrow", [](T& t) { t.helper->pizzas.clear(); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PizzaHelperSystemTest, TheArrowIsMadeFromItsTemplateHiddenAndHiddenAgainWhenNothingIsLeft) {
  engine::GameObject* arrow = helper->arrowInstance();
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(arrow, arrowTemplate);
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_EQ(Pointed(), "Dough1");
  // Takes away each reason to point: the held pizza rules out the oven and a new dough, both pans
  // are taken and topped, and the last entry of each pan's placedPizzas is then switched off.
  shop.hands->PickUpPizza(dough1.gameObject());
  BuildUpTo(makingPan1, State::Toppings);
  BuildUpTo(makingPan2, State::Toppings);
  shop.PanOf(makingPan1).placedPizzas.back()->SetActive(false);
  shop.PanOf(makingPan2).placedPizzas.back()->SetActive(false);
  EXPECT_EQ(Pointed(), "");
  EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(PizzaHelperSystemTest, ASecondHelperRemovesItsOwnObject) {
  engine::GameObject& second = engine::ObjectBuilder(shop.world, "SecondHelper")
                                   .Add<PizzaHelperSystem>([this](PizzaHelperSystem& h) { h.arrowPrefab = arrowTemplate; })
                                   .Finish();
  // Taken before the frame, because `second` must not be used once its object is destroyed. The
  // Ref turns empty instead.
  engine::Ref<engine::GameObject> secondRef(&second);
  shop.Frames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(PizzaHelperSystem::instance(), helper);
}

TEST_F(PizzaHelperSystemTest, WithoutATemplateThereIsNoArrowToPlace) {
  // The first helper has to go before another is built, since a second one beside it removes
  // itself. `helper` dangles from here on.
  shop.world.Destroy(helper->gameObject());
  shop.Frames(1);
  PizzaHelperSystem& bare = *engine::ObjectBuilder(shop.world, "BareHelper")
                                 .Add<PizzaHelperSystem>()
                                 .Finish()
                                 .GetComponent<PizzaHelperSystem>();
  EXPECT_EQ(PizzaHelperSystem::instance(), &bare);
  bare.UpdateArrow();
  EXPECT_EQ(bare.arrowInstance(), nullptr);
  EXPECT_EQ(bare.currentTarget(), nullptr) << "no decision is made without an arrow";
}

}  // namespace
}  // namespace game::test

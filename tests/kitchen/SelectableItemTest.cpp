/*
 * Checks which of the Task, Pick and Drop buttons an aimed item binds, and how that button, the
 * outline and the ad badge behave as the aim moves, the item is locked or the button is tapped.
 * Most tests take an item from a fresh KitchenTestScene, move the aim with Aim and AimAway, and
 * read the result through Shown, ButtonOf or the captured log. A parameterised suite covers the
 * choice of button by item type and state. The last two tests assemble their items with
 * ObjectBuilder, because they turn on a second component or on the order in which objects are
 * made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/CameraController.h"
#include "engine/render/Camera.h"
#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using State = Pizza::pizzaState;

// Which button an aimed item binds.
struct BindingCase {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // Called inside the test body, since the item must belong to that test's own scene.
  std::function<SelectableItem&(KitchenTestScene&)> make;
  Press expected;
};

class BindingTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(BindingTest, TheAimedItemShowsExactlyItsOwnButton) {
  KitchenTestScene shop;
  SelectableItem& item = GetParam().make(shop);
  shop.Aim(item);
  // All three buttons are checked, so a second button left showing fails too: for Dough, Pick must
  // show while Task and Drop must not.
  for (Press button : {Press::Task, Press::Pick, Press::Drop}) {
    EXPECT_EQ(shop.Shown(button), button == GetParam().expected) << shop.ButtonOf(button).name();
  }
}

// Advances the pan before it is aimed at, because the button is chosen at that moment. In the
// table 0 calls of GetPizza give Drop, 2 give Task and 4 give Pick.
SelectableItem& PanAtStage(KitchenTestScene& shop, int stages) {
  SelectableItem& pan = shop.MakingPan();
  for (int i = 0; i < stages; ++i) shop.PanOf(pan).GetPizza();
  return pan;
}

// Sets the flag directly, so no baking time has to pass. The same oven without it is the IdleOven
// case, which expects Drop.
SelectableItem& CookedOven(KitchenTestScene& shop) {
  SelectableItem& oven = shop.OvenItem();
  shop.OvenOf(oven).PizzaCooked = true;
  return oven;
}

// The lambdas spell out a reference return type; without it they would return a copy of the item
// instead of the one in the scene.
INSTANTIATE_TEST_SUITE_P(
    ItemTypes, BindingTest,
    ::testing::Values(
        BindingCase{"Door", [](auto& s) -> auto& { return s.Item(ItemType::Door, "Door"); }, Press::Task},
        BindingCase{"OvenDoor", [](auto& s) -> auto& { return s.Item(ItemType::OvenDoor, "Leaf"); },
                    Press::Task},
        BindingCase{"Dough", [](auto& s) -> auto& { return s.Dough(); }, Press::Pick},
        BindingCase{"EmptyPan", [](auto& s) -> auto& { return PanAtStage(s, 0); }, Press::Drop},
        BindingCase{"PanBeingBuilt", [](auto& s) -> auto& { return PanAtStage(s, 2); }, Press::Task},
        BindingCase{"FinishedPan", [](auto& s) -> auto& { return PanAtStage(s, 4); }, Press::Pick},
        BindingCase{"IdleOven", [](auto& s) -> auto& { return s.OvenItem(); }, Press::Drop},
        BindingCase{"CookedOven", CookedOven, Press::Pick},
        BindingCase{"Box", [](auto& s) -> auto& { return s.Box(); }, Press::Pick},
        BindingCase{"ShopOpener", [](auto& s) -> auto& { return s.Item(ItemType::ShopOpener, "Switch"); },
                    Press::Task},
        BindingCase{"Counter", [](auto& s) -> auto& { return s.Counter({1, 0}); }, Press::Drop},
        BindingCase{"CameraMonitor", [](auto& s) -> auto& { return s.Item(ItemType::Camera, "Monitor"); },
                    Press::Task},
        BindingCase{"Ingredient", [](auto& s) -> auto& { return s.IngredientItem(1); }, Press::Pick},
        BindingCase{"ColdDrink", [](auto& s) -> auto& { return s.Drink("CAN1"); }, Press::Pick}),
    [](const auto& info) { return std::string(info.param.name); });

// Dough and box both bind Pick, so a binding left over from the dough would put a pizza in the
// hands on this tap.
TEST(SelectionTest, OnlyTheLastAimedItemsActionRuns) {
  KitchenTestScene shop;
  SelectableItem& dough = shop.Dough();
  SelectableItem& box = shop.Box();
  shop.Aim(dough);
  shop.Aim(box);
  shop.Tap(Press::Pick);
  EXPECT_FALSE(shop.hands->HasPizza());
  EXPECT_TRUE(shop.log.Contains("Already holding a pizza box!"));
  // The count stays 0 although an action has just run through this button, so it cannot be used to
  // tell whether a button is bound.
  EXPECT_EQ(shop.ButtonOf(Press::Pick).onClick.GetPersistentEventCount(), 0);
}

// The pan is empty when aimed at, which binds Drop. GetPizza then changes its stage, but the
// button is chosen only on a new aim, so Task appears after looking away and back.
TEST(SelectionTest, APanKeepsItsButtonWhileAimedAndChoosesAgainWhenAimedAnew) {
  KitchenTestScene shop;
  SelectableItem& pan = shop.MakingPan();
  shop.Aim(pan);
  shop.PanOf(pan).GetPizza();
  EXPECT_TRUE(shop.Shown(Press::Drop));
  EXPECT_FALSE(shop.Shown(Press::Task));
  shop.AimAway();
  shop.Aim(pan);
  EXPECT_TRUE(shop.Shown(Press::Task));
}

// The outline component exists before any aim and is merely switched on and off. The oven has no
// such component, so code that handles the highlight must accept a null one.
TEST(SelectionTest, TheHighlightFollowsTheAimAndTheOvenBodyHasNone) {
  KitchenTestScene shop;
  SelectableItem& dough = shop.Dough();
  auto* outline = dough.GetComponent<engine::Outline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->colorIndex, 1);
  EXPECT_FALSE(outline->enabled());
  shop.Aim(dough);
  EXPECT_TRUE(outline->enabled());
  shop.AimAway();
  EXPECT_FALSE(outline->enabled());
  EXPECT_FALSE(shop.Shown(Press::Pick));
  EXPECT_EQ(shop.OvenItem().GetComponent<engine::Outline>(), nullptr);
}

// The lock is set before the aim here; the next test sets it afterwards, with a different outcome.
TEST(SelectionTest, ALockedItemNeitherHighlightsNorBinds) {
  KitchenTestScene shop;
  SelectableItem& dough = shop.Dough();
  dough.canAcess = false;
  shop.Aim(dough);
  EXPECT_FALSE(shop.Shown(Press::Pick));
  EXPECT_FALSE(dough.GetComponent<engine::Outline>()->enabled());
}

// A lock stops the leaving as well as the aiming: once canAcess is false, AimAway neither hides
// the button nor switches the outline off.
TEST(SelectionTest, AnItemLockedWhileAimedKeepsItsButtonWhenTheAimLeaves) {
  KitchenTestScene shop;
  SelectableItem& dough = shop.Dough();
  shop.Aim(dough);
  dough.canAcess = false;
  shop.AimAway();
  EXPECT_TRUE(shop.Shown(Press::Pick));
  EXPECT_TRUE(dough.GetComponent<engine::Outline>()->enabled());
}

TEST(SelectionTest, TheCameraMonitorHidesOnlyTheTaskButtonWhenLeft) {
  KitchenTestScene shop;
  SelectableItem& monitor = shop.Item(ItemType::Camera, "Monitor");
  shop.Aim(monitor);
  // The monitor binds Task only, so Pick is switched on by hand to show that leaving the monitor
  // does not touch it.
  shop.ButtonOf(Press::Pick).gameObject().SetActive(true);
  shop.AimAway();
  EXPECT_FALSE(shop.Shown(Press::Task));
  EXPECT_TRUE(shop.Shown(Press::Pick));
}

TEST(SelectionTest, TheAdBadgeShowsOnlyForTheAdMarkedIngredient) {
  KitchenTestScene shop;
  shop.Aim(shop.IngredientItem(Ingredient::kPremiumState, "Premium"));
  EXPECT_TRUE(shop.adIcon->activeSelf());
  shop.Aim(shop.IngredientItem(1, "Sauce"));
  EXPECT_FALSE(shop.adIcon->activeSelf());
  // The sauce has already hidden the badge, so it is switched on again; otherwise the check after
  // aiming at the dough would pass without the dough doing anything.
  shop.adIcon->SetActive(true);
  shop.Aim(shop.Dough());
  EXPECT_FALSE(shop.adIcon->activeSelf());
}

TEST(SelectionTest, UnlockStoresTheTagAndFreesTheItem) {
  KitchenTestScene shop;
  SelectableItem& drink = shop.Drink("CAN3");
  drink.canAcess = false;
  // One call has two effects: the item is usable at once, and the preference is stored under the
  // item's own tag.
  drink.unlock();
  EXPECT_TRUE(shop.preferences.GetTagBool("CAN3"));
  EXPECT_TRUE(drink.canAcess);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST(CameraMonitorTest, TheTaskButtonSwitchesToTheFirstSecurityCamera) {
  KitchenTestScene shop;
  engine::Camera& own = shop.world.CreateGameObject("PlayerCamera").AddComponent<engine::Camera>();
  engine::Camera& security = shop.world.CreateGameObject("Cctv1").AddComponent<engine::Camera>();
  engine::ObjectBuilder builder(shop.world, "CameraMonitor");
  builder.Add<CameraController>([&](CameraController& controller) {
    // The player's own camera takes index 0, so the first security camera is index 1, the value
    // expected after one use.
    controller.cameras = {&own, &security};
  });
  builder.Add<SelectableItem>([](SelectableItem& item) { item.itemType = ItemType::Camera; });
  SelectableItem& monitor = *builder.Finish().GetComponent<SelectableItem>();
  shop.Frames(1);
  shop.Use(monitor);
  EXPECT_EQ(monitor.GetComponent<CameraController>()->index(), 1);
  EXPECT_TRUE(security.gameObject().activeSelf());
  EXPECT_TRUE(shop.log.Contains("Camera activated!"));
}

// The item is finished while no GamePLayManager exists, so it cannot get the button as it is built
// and has to find it later. The step hides the button, and OnSelect, called directly because there
// is no scene to aim in, shows it again.
TEST(SelectionTest, AnItemWokenBeforeTheControllerStillFindsTheButtons) {
  engine::World world;
  engine::GameObject& item = engine::ObjectBuilder(world, "Dough")
                                 .Add<SelectableItem>([](SelectableItem& i) { i.itemType = ItemType::Pizza; })
                                 .Finish();
  engine::Button& pick = world.CreateGameObject("Pick").AddComponent<engine::Button>();
  engine::ObjectBuilder(world, "GamePLayManager")
      .Add<GamePLayManager>([&](GamePLayManager& manager) { manager.pickButton = pick; })
      .Finish();
  world.Step(1.0 / 60);
  EXPECT_FALSE(pick.gameObject().activeSelf()) << "hidden by the item's first activation";
  item.GetComponent<SelectableItem>()->OnSelect();
  EXPECT_TRUE(pick.gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test

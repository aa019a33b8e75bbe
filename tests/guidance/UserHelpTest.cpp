/*
 * Fills the help table by hand, sets the station flags that decide whether an arrow fits, and
 * compares the names of the arrows left switched on. Shown runs HelpMyUser before it looks, so
 * every expectation is also a fresh pass that hides the arrow of the pass before. The scan starts
 * at the last table entry and ends at the first one that fits, and within an entry the first
 * fitting arrow wins. Log lines reveal how far a scan got.
 */
#include "guidance/UserHelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/KitchenTestScene.h"

namespace game::test {
namespace {

using Work = UserHelp::LastWorkType;

// A help table over one making pan, one sale pan, the oven and a box, with an arrow for each,
// all switched off as the scene places them.
class UserHelpTest : public ::testing::Test {
 protected:
  UserHelpTest() {
    help = engine::ObjectBuilder(shop.world, "UserHelp").Add<UserHelp>().Finish().GetComponent<UserHelp>();
  }

  // Arrows start inactive, so one that Shown reports can only have been switched on by the help.
  engine::GameObject& Arrow(const std::string& name) {
    return engine::ObjectBuilder(shop.world, name).Inactive().Finish();
  }
  // The slots are arrow, pan, oven and box; each of these helpers fills the arrow and exactly one
  // station and leaves the others null.
  HelpArrowData AtMakingPan() { return {&makingPanArrow, &shop.PanOf(makingPan), nullptr, nullptr}; }
  HelpArrowData AtSalePan() { return {&salePanArrow, &shop.PanOf(salePan), nullptr, nullptr}; }
  HelpArrowData AtOven() { return {&ovenArrow, nullptr, &shop.OvenOf(oven), nullptr}; }
  HelpArrowData AtBox() { return {&boxArrow, nullptr, nullptr, box.GetComponent<PizzaBox>()}; }

  // The arrows on screen after a call, by name.
  std::vector<std::string> Shown() {
    help->HelpMyUser();
    std::vector<std::string> shown;
    for (engine::GameObject* arrow : {&makingPanArrow, &salePanArrow, &ovenArrow, &boxArrow}) {
      if (arrow->activeSelf()) shown.push_back(arrow->name());
    }
    return shown;
  }
  using Names = std::vector<std::string>;

  // Must stay the first member: the initializers below run in declaration order and all build
  // their objects in this scene.
  KitchenTestScene shop;
  SelectableItem& makingPan = shop.MakingPan();
  SelectableItem& salePan = shop.SalePan();
  SelectableItem& oven = shop.OvenItem();
  SelectableItem& box = shop.Box();
  engine::GameObject& makingPanArrow = Arrow("MakingPanArrow");
  engine::GameObject& salePanArrow = Arrow("SalePanArrow");
  engine::GameObject& ovenArrow = Arrow("OvenArrow");
  engine::GameObject& boxArrow = Arrow("BoxArrow");
  UserHelp* help = nullptr;
};

TEST_F(UserHelpTest, EachWorkShowsTheFirstArrowWhoseStationIsReady) {
  help->userHelpData = {{Work::pizzaMaking, {AtMakingPan(), AtSalePan()}}};
  EXPECT_EQ(Shown(), Names{}) << "no cutter armed yet";
  // The making pan is listed first but its own cutPizza is still false, so the search moves on to
  // the sale pan.
  shop.PanOf(salePan).cutPizza = true;
  EXPECT_EQ(Shown(), Names{"SalePanArrow"});

  help->userHelpData = {{Work::pizzaBaking, {AtOven(), AtMakingPan()}}};
  EXPECT_EQ(Shown(), Names{}) << "nothing to lift off a making pan, so nothing to bake";
  // The flag sits on the making pan, yet it is the oven's arrow that appears: baking needs a pizza
  // to lift and an idle oven. Once the oven cooks, nothing shows, although pickPizza stays true.
  shop.PanOf(makingPan).pickPizza = true;
  EXPECT_EQ(Shown(), Names{"OvenArrow"});
  shop.OvenOf(oven).isCooking = true;
  EXPECT_EQ(Shown(), Names{});
  shop.OvenOf(oven).isCooking = false;

  help->userHelpData = {{Work::pizzaPlacing, {AtMakingPan(), AtOven()}}};
  EXPECT_EQ(Shown(), Names{});
  shop.OvenOf(oven).PizzaCooked = true;
  EXPECT_EQ(Shown(), Names{"OvenArrow"});

  help->userHelpData = {{Work::pizzaServing, {AtSalePan(), AtBox()}}};
  EXPECT_EQ(Shown(), Names{"BoxArrow"}) << "any box will do";
  // Both stations fit now, and the sale pan wins because it is listed before the box.
  shop.PanOf(salePan).isPlaced = true;
  EXPECT_EQ(Shown(), Names{"SalePanArrow"});
}

TEST_F(UserHelpTest, TheTableIsReadFromItsLastEntryAndStopsAtTheFirstThatFits) {
  shop.PanOf(salePan).cutPizza = true;
  shop.OvenOf(oven).PizzaCooked = true;
  help->userHelpData = {{Work::pizzaMaking, {AtSalePan()}},
                        {Work::bread, {AtBox()}},
                        {Work::pizzaPlacing, {AtOven()}},
                        {Work::pizzaServing, {AtBox()}}};
  EXPECT_EQ(Shown(), Names{"BoxArrow"});
  EXPECT_TRUE(shop.log.Contains("Checking user help for pizzaServing"));
  EXPECT_FALSE(shop.log.Contains("Checking user help for pizzaPlacing"));

  shop.log.Clear();
  help->userHelpData.back().helpArrow.clear();
  EXPECT_EQ(Shown(), Names{"OvenArrow"}) << "the last arrow was hidden first";
  EXPECT_FALSE(shop.log.Contains("Checking user help for pizzaMaking"));

  shop.log.Clear();
  // Serving has no arrows left and placing no longer fits. The bread entry does carry the box
  // arrow, which would fit under serving, but the scan goes on to the making entry.
  shop.OvenOf(oven).PizzaCooked = false;
  EXPECT_EQ(Shown(), Names{"SalePanArrow"}) << "bread work is passed over";
  EXPECT_TRUE(shop.log.Contains("Checking user help for bread"));
}

TEST_F(UserHelpTest, AFittingEntryWithoutAnArrowObjectStillEndsTheSearch) {
  shop.PanOf(salePan).cutPizza = true;
  // A box fits serving without any flag, so the missing arrow object is the one thing that differs
  // from a normal entry.
  HelpArrowData bare = AtBox();
  bare.helpArrow = nullptr;
  help->userHelpData = {{Work::pizzaMaking, {AtSalePan()}}, {Work::pizzaServing, {bare}}};
  EXPECT_EQ(Shown(), Names{});
  EXPECT_FALSE(shop.log.Contains("Checking user help for pizzaMaking"));
}

TEST_F(UserHelpTest, AnEmptyOrUnfittingTableLeavesNoArrow) {
  EXPECT_EQ(Shown(), Names{});
  help->userHelpData = {{Work::pizzaServing, {AtSalePan()}}};
  shop.PanOf(salePan).isPlaced = true;
  EXPECT_EQ(Shown(), Names{"SalePanArrow"});
  shop.PanOf(salePan).isPlaced = false;
  EXPECT_EQ(Shown(), Names{}) << "the arrow shown before is hidden";
  EXPECT_EQ(help->activeArrowPrefab.Get(), nullptr);
}

}  // namespace
}  // namespace game::test

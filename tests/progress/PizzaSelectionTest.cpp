/*
 * Drives the pizza row, the ad-paid shop items and the selection panels through their buttons,
 * then checks both what the widgets show and what the preferences store. Each object is filled in
 * by a builder callback, activated and given one frame before a test reads it. A press that needs
 * an ad leaves its reward with the fake ads, and the test either finishes the ad or drops the
 * reward. Opening a second row, item or panel over the same preferences shows which state outlives
 * the object that wrote it.
 */
#include "progress/PizzaSelectionManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "progress/ProgressTestWorld.h"
#include "progress/SelectionManager.h"
#include "progress/ShopItemAdReward.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// A row of five pizzas with their highlights, locks and the large preview.
class PizzaSelectionTest : public test::ProgressTest {
 protected:
  // Builds a new row over the same world and preferences and points the fixture at its widgets. A
  // second call therefore acts like coming back to the screen: only the stored preferences carry
  // over, and later presses reach the new buttons.
  PizzaSelectionManager& OpenRow() {
    next = &NewButton("Next");
    previous = &NewButton("Previous");
    preview = &world.CreateGameObject("Preview").AddComponent<engine::Image>();
    engine::ObjectBuilder builder(world, "PizzaRow");
    builder.Add<PizzaSelectionManager>([&](PizzaSelectionManager& row) {
      for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        row.pizzas.push_back({"Pizza" + n, NewButton("PizzaButton" + n),
                              world.CreateGameObject("Highlight" + n).AddComponent<engine::Image>(),
                              "pizza" + n, NewObject("Lock" + n)});
      }
      row.mainPizzaImage = *preview;
      row.nextButton = *next;
      row.previousButton = *previous;
    });
    row = builder.Finish().GetComponent<PizzaSelectionManager>();
    // The row is activated only after the callback has filled in its fields, and one frame passes
    // before a test looks at it.
    row->gameObject().SetActive(true);
    world.Step(kFrame);
    return *row;
  }
  // Gives one character per pizza in row order, 'L' while its lock object is active. "-L-LL" means
  // pizzas 0 and 2 are open.
  std::string Locks() const {
    std::string shown;
    for (const PizzaData& pizza : row->pizzas) shown += pizza.lockObject->activeSelf() ? 'L' : '-';
    return shown;
  }
  // Returns the lowest index whose highlight is active, or -1 when none is.
  int Highlighted() const {
    for (std::size_t i = 0; i < row->pizzas.size(); ++i) {
      if (row->pizzas[i].highlightImage->gameObject().activeSelf()) return int(i);
    }
    return -1;
  }

  // These stay null until OpenRow runs, and each call replaces them.
  PizzaSelectionManager* row = nullptr;
  engine::Button* next = nullptr;
  engine::Button* previous = nullptr;
  engine::Image* preview = nullptr;
};

TEST_F(PizzaSelectionTest, AStoredIndexOutsideTheRowIsClampedWithAWarning) {
  // Pairs of the stored index and the one shown. The last of five pizzas is 4, so 5 and 99 both
  // become 4, and -3 becomes 0.
  const std::pair<int, int> cases[] = {{2, 2}, {4, 4}, {5, 4}, {99, 4}, {-3, 0}};
  for (const auto& [stored, shown] : cases) {
    SCOPED_TRACE(stored);
    preferences.SetSelectedPizza(stored);
    ::test::LogCapture log;
    // The log capture is already running here, because the warning is expected while the row
    // opens.
    OpenRow();
    EXPECT_EQ(row->GetSelectedPizzaIndex(), shown);
    EXPECT_EQ(Highlighted(), shown);
    EXPECT_EQ(test::LinesWith(log, "is not in the row"), stored == shown ? 0 : 1);
    // Clamping affects only what the row shows: a stored 99 is still 99 afterwards.
    EXPECT_EQ(preferences.SelectedPizza(), stored) << "opening the row stores nothing";
  }
}

TEST_F(PizzaSelectionTest, ALockedPizzaIsUnlockedForGoodByAWatchedAd) {
  OpenRow();
  EXPECT_EQ(Locks(), "-LLLL");
  row->pizzas[2].pizzaButton->Press();
  EXPECT_EQ(row->GetSelectedPizzaIndex(), 0) << "the ad is not watched yet";
  ads->onReward = nullptr;  // the player closed the ad early
  EXPECT_EQ(Locks(), "-LLLL");

  // The dropped reward cannot be finished later, so a second press is needed to hand the fake ads
  // a new one.
  row->pizzas[2].pizzaButton->Press();
  ads->Finish();
  EXPECT_EQ(row->GetSelectedPizzaIndex(), 2);
  EXPECT_EQ(preferences.SelectedPizza(), 2);
  EXPECT_EQ(Locks(), "-L-LL");
  EXPECT_EQ(preview->sprite, "pizza2");
  // The unlock has its own key per pizza, separate from the selected index, so it lasts when
  // another pizza is chosen.
  EXPECT_EQ(prefs.GetInt("PizzaUnlocked_2"), 1);

  OpenRow();
  EXPECT_EQ(row->GetSelectedPizzaIndex(), 2) << "the choice comes back";
  EXPECT_EQ(Locks(), "-L-LL");
  row->pizzas[0].pizzaButton->Press();
  // The count of 2 comes from the two presses on pizza 2. Pressing pizza 0 adds none.
  EXPECT_EQ(ads->shown, 2) << "an unlocked pizza is chosen without an ad";
  EXPECT_EQ(preferences.SelectedPizza(), 0);
}

TEST_F(PizzaSelectionTest, TheArrowsWrapAndStopOnLockedPizzasLeavingThePreview) {
  OpenRow();
  EXPECT_EQ(preview->sprite, "pizza0");
  // Going back from 0 wraps to 4. The index, the stored choice and the highlight all move to the
  // locked pizza, while the preview keeps the last unlocked one.
  previous->Press();
  EXPECT_EQ(row->GetSelectedPizzaIndex(), 4);
  EXPECT_EQ(preferences.SelectedPizza(), 4);
  EXPECT_EQ(preview->sprite, "pizza0") << "a locked pizza does not take the preview";
  EXPECT_EQ(Highlighted(), 4);
  next->Press();
  EXPECT_EQ(row->GetSelectedPizzaIndex(), 0);
  next->Press();
  EXPECT_EQ(row->GetSelectedPizzaIndex(), 1);
  EXPECT_EQ(ads->shown, 0);

  // Asks for the ad of the current pizza, here the locked pizza 1. The preview follows only once
  // the reward has opened the lock.
  row->SelectedPizza();
  ads->Finish();
  EXPECT_EQ(Locks(), "--LLL");
  EXPECT_EQ(preview->sprite, "pizza1");
}

TEST_F(PizzaSelectionTest, TheUnlockButtonDoesNothingOnTheFirstPizza) {
  OpenRow();
  // Pizza 0 starts unlocked, so there is no ad to ask for.
  row->SelectedPizza();
  EXPECT_EQ(ads->shown, 0);
}

// A shop item of each reward type, and the row that shows what it unlocked.
class ShopItemTest : public test::ProgressTest {
 protected:
  // Each call makes a new item with its own button and text and points the fixture at them.
  // Reopening with the same key picks up the progress stored under that key.
  ShopItemAdReward& OpenItem(ShopItemAdReward::RewardType type, std::string key = "ShopItem_1") {
    engine::ObjectBuilder builder(world, "Item");
    button = &NewButton("Watch");
    progress = &NewText("Progress");
    builder.Add<ShopItemAdReward>([&](ShopItemAdReward& item) {
      item.type = type;
      item.itemKey = key;
      // The cash reward pays this amount; the table of reward types below expects UnlimitedCash to
      // pay 999999999 instead.
      item.rewardAmount = 500;
      item.rewardButton = *button;
      item.progressText = *progress;
    });
    ShopItemAdReward& item = *builder.Finish().GetComponent<ShopItemAdReward>();
    item.gameObject().SetActive(true);
    world.Step(kFrame);
    return item;
  }
  // Every round needs a button that still responds, because Finish fails the test when no reward
  // is held. Calling this after the item is claimed would fail.
  void WatchAds(int count) {
    for (int i = 0; i < count; ++i) {
      button->Press();
      ads->Finish();
    }
  }

  engine::Button* button = nullptr;
  engine::Text* progress = nullptr;
};

TEST_F(ShopItemTest, TheFifthAdGrantsTheRewardOnceAndTheItemStaysClaimed) {
  OpenItem(ShopItemAdReward::RewardType::cash);
  EXPECT_EQ(progress->text, "Ads Watched: 0/5");
  ::test::LogCapture log;
  WatchAds(4);
  EXPECT_EQ(progress->text, "Ads Watched: 4/5");
  EXPECT_TRUE(log.Contains("Ad watched! 4/5"));
  EXPECT_EQ(preferences.Coins(), 0);
  button->Press();
  ads->onReward = nullptr;  // closed early: nothing counts
  EXPECT_EQ(progress->text, "Ads Watched: 4/5");
  WatchAds(1);
  EXPECT_EQ(preferences.Coins(), 500);
  EXPECT_TRUE(log.Contains("Reward Granted: Coins!"));
  EXPECT_EQ(progress->text, "Reward Claimed!");
  EXPECT_FALSE(button->interactable);
  button->Press();
  // Six ads were shown: four finished, one closed early and one finished as the fifth that counts.
  // The press after the claim adds none.
  EXPECT_EQ(ads->shown, 6) << "the button no longer responds";

  OpenItem(ShopItemAdReward::RewardType::cash);
  EXPECT_EQ(progress->text, "Reward Claimed!") << "after a restart";
  EXPECT_FALSE(button->interactable);
}

TEST_F(ShopItemTest, EveryRewardTypeGrantsWhatItNames) {
  using Type = ShopItemAdReward::RewardType;
  // What one reward type should leave behind after five watched ads.
  struct Case {
    Type type;
    int coins;
    int removals;
    bool pizzasUnlocked;
  };
  const Case cases[] = {
      {Type::cash, 500, 0, false},
      {Type::NoAds, 0, 1, false},
      {Type::UnlimitedCash, 999999999, 0, false},
      {Type::UnlockAllPizza, 0, 0, true},
      {Type::UnlockEveryThing, 999999999, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    // All the cases use the same default item key, so without this reset the second item would
    // open already claimed. The removal count lives in the fake ads, not in the preferences, and
    // is cleared by hand.
    preferences.ResetAll();
    ads->removals = 0;
    OpenItem(c.type);
    WatchAds(5);
    EXPECT_EQ(preferences.Coins(), c.coins);
    EXPECT_EQ(ads->removals, c.removals);
    // Pizza 0 is left out because it needs no unlock; the reward covers 1 to 3.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(PizzaSelectionManager::IsUnlocked(preferences, i), c.pizzasUnlocked) << i;
    EXPECT_FALSE(PizzaSelectionManager::IsUnlocked(preferences, 4)) << "a fifth pizza stays locked";
  }
}

TEST_F(ShopItemTest, UnlimitedCashTwiceStopsAtTheLargestBalance) {
  // Separate keys let each item be claimed. Two grants make 1999999998, and the third would pass
  // the 32-bit limit, so the balance stops at 2147483647.
  OpenItem(ShopItemAdReward::RewardType::UnlimitedCash, "Cash_A");
  WatchAds(5);
  OpenItem(ShopItemAdReward::RewardType::UnlimitedCash, "Cash_B");
  WatchAds(5);
  OpenItem(ShopItemAdReward::RewardType::UnlimitedCash, "Cash_C");
  WatchAds(5);
  EXPECT_EQ(preferences.Coins(), 2147483647);
}

TEST_F(ShopItemTest, ItemsSharingAKeyShareOneCount) {
  OpenItem(ShopItemAdReward::RewardType::cash, "Shared");
  WatchAds(2);
  ShopItemAdReward& second = OpenItem(ShopItemAdReward::RewardType::cash, "Shared");
  // The new item reads the two ads counted by the first, since the count belongs to the key and
  // not to the object.
  EXPECT_EQ(second.adsWatched, 2);
  EXPECT_EQ(progress->text, "Ads Watched: 2/5");
}

TEST_F(ShopItemTest, TheUnlockedPizzasShowUnlockedInTheRow) {
  OpenItem(ShopItemAdReward::RewardType::UnlockAllPizza);
  WatchAds(5);
  engine::ObjectBuilder builder(world, "Row");
  auto& row = *builder
                   .Add<PizzaSelectionManager>([&](PizzaSelectionManager& manager) {
                     // Only the lock objects are wired up here; the button and highlight are left
                     // empty.
                     for (int i = 0; i < 5; ++i) manager.pizzas.push_back({"P", {}, {}, "", NewObject("Lock")});
                   })
                   .Finish()
                   .GetComponent<PizzaSelectionManager>();
  builder.object().SetActive(true);
  world.Step(kFrame);
  std::string locks;
  for (const PizzaData& pizza : row.pizzas) locks += pizza.lockObject->activeSelf() ? 'L' : '-';
  // Pizza 0 is open from the start, 1 to 3 by the reward, and 4 stays locked.
  EXPECT_EQ(locks, "----L");
}

TEST(SelectionPanelTest, RemembersOneChoicePerPanelClampedToItsItems) {
  // This test has no fixture and builds its own world. Locals go in reverse order, so the world
  // and its preference service are destroyed before the clock and preferences the service was
  // built with.
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs(store);
  engine::ManualWallClock clock;
  engine::World world;
  auto& preferences = world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, clock));
  Services::ResetForTests();
  Services::Install(preferences);
  // Opens a panel of the given type with the same three items, so that only the type decides which
  // stored choice it reads.
  auto open = [&](SelectionType type) -> SelectionManager& {
    engine::ObjectBuilder builder(world, "Panel");
    builder.Add<SelectionManager>([&](SelectionManager& panel) {
      panel.selectionType = type;
      for (const char* name : {"Cola", "Lemon", "Water"}) {
        panel.items.push_back({name, world.CreateGameObject(name).AddComponent<engine::Button>(),
                               world.CreateGameObject("Glow").AddComponent<engine::Image>()});
      }
    });
    SelectionManager& panel = *builder.Finish().GetComponent<SelectionManager>();
    builder.object().SetActive(true);
    world.Step(1.0 / 60);
    return panel;
  };
  SelectionManager& drinks = open(SelectionType::Drink);
  drinks.items[2].itemButton->Press();
  EXPECT_EQ(drinks.GetSelectedName(), "Water");
  EXPECT_TRUE(drinks.items[2].highlightImage->gameObject().activeSelf());
  EXPECT_FALSE(drinks.items[0].highlightImage->gameObject().activeSelf());
  EXPECT_EQ(prefs.GetInt("SELECTED_DRINK"), 2);
  EXPECT_EQ(open(SelectionType::Knife).GetSelectedIndex(), 0) << "each panel has its own choice";
  EXPECT_EQ(open(SelectionType::Drink).GetSelectedIndex(), 2);
  // The index 7 is stored as it is, and the panel clamps it to its last item, 2.
  preferences.SetSelection(SelectionType::Shift, 7);
  EXPECT_EQ(open(SelectionType::Shift).GetSelectedName(), "Water");
}

}  // namespace
}  // namespace game

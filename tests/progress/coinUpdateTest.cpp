/*
 * Drives a coin label through a real preference manager over an in-memory store and checks the
 * text after each change of balance. The fixture installs the manager and sets 120 coins before it
 * builds the label, so the component has a balance to show from the start.
 */
#include "game/Services.h"
#include "progress/coinUpdate.h"

#include <gtest/gtest.h>

#include "engine/calendar/WallClock.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {
namespace {

using engine::ObjectBuilder;
using engine::Text;

class CoinUpdateTest : public ::testing::Test {
 protected:
  CoinUpdateTest()
      : prefs(store),
        preferences(world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, clock))) {
    Services::ResetForTests();
    Services::Install(preferences);
    preferences.SetCoins(120);
    label = ObjectBuilder(world, "CoinText")
                .Add<Text>([](Text& text) { text.text = "0"; })
                .Add<coinUpdate>([](coinUpdate& update) {
                  update.cointxt = update.GetComponent<Text>();
                })
                .Finish()
                .GetComponent<Text>();
  }

  // Declaration order matters: prefs is built from store, and the manager from prefs, clock and
  // world, so those must come before it.
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs;
  engine::ManualWallClock clock;
  engine::World world;
  PlayerPreferenceManager& preferences;
  Text* label = nullptr;
};

TEST_F(CoinUpdateTest, ShowsTheBalanceAndFollowsItWhileEnabled) {
  EXPECT_EQ(label->text, "120");
  preferences.AddCoins(1000000);
  EXPECT_EQ(label->text, "1000120") << "no digit grouping";
  label->GetComponent<coinUpdate>()->SetEnabled(false);
  preferences.AddCoins(5);
  EXPECT_EQ(label->text, "1000120");
  // Enabling again catches up on the 5 coins missed, 1000120 + 5, without a further change.
  label->GetComponent<coinUpdate>()->SetEnabled(true);
  EXPECT_EQ(label->text, "1000125");
}

TEST_F(CoinUpdateTest, ResetAllLeavesTheTextUntilTheNextChange) {
  preferences.ResetAll();
  EXPECT_EQ(label->text, "120");
  preferences.AddCoins(3);
  // 3 and not 123: the reset had emptied the balance behind the old text.
  EXPECT_EQ(label->text, "3");
}

}  // namespace
}  // namespace game

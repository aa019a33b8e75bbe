#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShopTestWorld.h"

namespace scenes::test {
namespace {

constexpr int kOrderPays = 20;
constexpr int kDoubledRewardPays = 40;
constexpr double kCountSeconds = 0.5;
constexpr double kRiseSeconds = 1.2;

// The coin balance of the shop's screen as the player sees it, frame by frame.
class CoinCounterTest : public ::testing::Test {
 protected:
  int Shown() { return std::stoi(shop.Object("CoinText").GetComponent<engine::Text>()->text); }

  // The "+N" labels on their way up, in the order of their names.
  std::vector<engine::Text*> Rising() {
    std::vector<engine::Text*> labels;
    for (engine::Text* text : shop.world.FindObjectsOfType<engine::Text>()) {
      if (text->gameObject().name().rfind("CoinPayment", 0) == 0) labels.push_back(text);
    }
    return labels;
  }
  std::vector<std::string> RisingTexts() {
    std::vector<std::string> texts;
    for (const engine::Text* text : Rising()) texts.push_back(text->text);
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  float HeightOf(const engine::Text& text) {
    engine::UiSystem::Of(shop.world).LayoutNow();
    return engine::FindRectTransform(text.gameObject())->screenRect().y;
  }
  // Every number shown over `seconds`; fails when one is below the one before.
  std::vector<int> WatchCount(double seconds) {
    std::vector<int> shown;
    for (int frame = 0; frame < int(seconds / ShopWorld::kFrame); ++frame) {
      shop.Frames(1);
      if (!shown.empty()) {
        EXPECT_GE(Shown(), shown.back()) << "the count stepped back";
      }
      shown.push_back(Shown());
    }
    return shown;
  }

  ShopWorld shop;
};

TEST_F(CoinCounterTest, AnOrdersCoinsAreStoredAtOnceAndCountedUpOnTheScreen) {
  shop.preferences.AddCoins(kOrderPays);
  EXPECT_EQ(shop.preferences.Coins(), kOrderPays);
  const std::vector<int> shown = WatchCount(kCountSeconds + 0.1);
  EXPECT_LT(shown.front(), kOrderPays);
  EXPECT_GT(shown.front(), 0);  // the count starts moving at once
  EXPECT_EQ(shown.back(), kOrderPays);
  EXPECT_GT(std::set<int>(shown.begin(), shown.end()).size(), 4u) << "a count, not a jump";
}

TEST_F(CoinCounterTest, ThePaidAmountRisesFromTheBalanceFadesAndGoes) {
  shop.preferences.AddCoins(kOrderPays);
  shop.Frames(1);
  ASSERT_EQ(RisingTexts(), std::vector<std::string>{"+20"});
  engine::Text& label = *Rising().front();
  const float start = HeightOf(label);
  EXPECT_EQ(label.color.a, 1);

  shop.Seconds(kRiseSeconds * 0.75);
  EXPECT_GT(HeightOf(label), start);
  EXPECT_GT(label.color.a, 0);
  EXPECT_LT(label.color.a, 1);

  shop.Seconds(kRiseSeconds * 0.25 + 0.05);
  EXPECT_TRUE(Rising().empty());
}

// The doubled reward comes while the order's coins are still counting: the number goes on
// up from where it stood, and each payment rises on its own.
TEST_F(CoinCounterTest, ADoubledRewardDuringTheCountCarriesOnFromTheShownNumber) {
  shop.preferences.AddCoins(kOrderPays);
  WatchCount(kCountSeconds / 2);
  shop.preferences.AddCoins(kDoubledRewardPays);
  const std::vector<int> shown = WatchCount(kCountSeconds + 0.1);
  EXPECT_EQ(shown.back(), kOrderPays + kDoubledRewardPays);
  EXPECT_EQ(RisingTexts(), (std::vector<std::string>{"+20", "+40"}));
}

TEST_F(CoinCounterTest, AShiftOfPaymentsReusesTheSameFewLabels) {
  const std::size_t texts = shop.world.FindObjectsOfType<engine::Text>(true).size();
  for (int order = 1; order <= 12; ++order) {
    shop.preferences.AddCoins(order);
    shop.Seconds(0.1);
    EXPECT_LE(Rising().size(), 3u);
    const std::vector<std::string> rising = RisingTexts();
    EXPECT_NE(std::find(rising.begin(), rising.end(), "+" + std::to_string(order)), rising.end())
        << "the newest payment shows";
  }
  EXPECT_EQ(shop.world.FindObjectsOfType<engine::Text>(true).size(), texts);
}

TEST_F(CoinCounterTest, SpendingCountsDownAndShowsNoPayment) {
  shop.preferences.AddCoins(100);
  shop.Seconds(kRiseSeconds + 0.1);
  ASSERT_TRUE(shop.preferences.SpendCoins(30));
  shop.Frames(1);
  EXPECT_TRUE(Rising().empty());
  EXPECT_GT(Shown(), 70);
  shop.Seconds(kCountSeconds);
  EXPECT_EQ(Shown(), 70);
}

}  // namespace
}  // namespace scenes::test

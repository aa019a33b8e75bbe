#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PlayerPreferenceManager;

// A shop item paid for in rewarded ads: it counts the ads watched under its key and, when
// the count reaches what it asks, grants its reward once and stays claimed for good.
class ShopItemAdReward final : public engine::Behaviour {
 public:
  enum class RewardType { cash = 0, NoAds = 1, UnlimitedCash = 2, UnlockAllPizza = 3, UnlockEveryThing = 4 };

  static constexpr int kUnlimitedCash = 999999999;
  // The pizzas the unlocking rewards open: the first four.
  static constexpr int kPizzasUnlocked = 4;

  std::string itemKey = "ShopItem_1";  // items sharing a key share one count
  int adsRequired = 5;
  engine::Ref<engine::Button> rewardButton;
  engine::Ref<engine::Text> progressText;
  std::string rewardName = "Coins";
  int rewardAmount = 0;  // coins of a cash reward
  int adsWatched = 0;
  RewardType type = RewardType::cash;

  void Start() override;

  void OnWatchAdClicked();
  void OnAdComplete();
  void UpdateUI();
  void GiveReward();
  void UnlockPizza(int index);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  PlayerPreferenceManager* Preferences() const;
  void RemoveAds();
};

}  // namespace game

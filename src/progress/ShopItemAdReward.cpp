/*
 * Counts rewarded ads towards a shop item and pays out when the count reaches its target. A button
 * click asks the ads manager for an ad; the callback raises the count, stores it, grants the
 * reward on the exact target and redraws the text and button. The count lives in the shared
 * preference store under itemKey and is this item's sole record that the reward was given, so a
 * restart shows it as claimed.
 */
#include "progress/ShopItemAdReward.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PizzaSelectionManager.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {

void ShopItemAdReward::Start() {
  if (const PlayerPreferenceManager* preferences = Preferences()) {
    adsWatched = preferences->prefs().GetInt(itemKey, 0);
  }
  UpdateUI();
  if (rewardButton) rewardButton->onClick.AddListener(*this, &ShopItemAdReward::OnWatchAdClicked);
}

void ShopItemAdReward::OnWatchAdClicked() {
  if (AdsManager* ads = AdsManager::Instance()) {
    // The callback may come after the item is destroyed; the reference is then empty and the ad is
    // not counted.
    ads->ShowRewardedWithMediation([item = engine::Ref<ShopItemAdReward>(*this)] {
      if (item) item->OnAdComplete();
    });
  }
}

void ShopItemAdReward::OnAdComplete() {
  ++adsWatched;
  if (PlayerPreferenceManager* preferences = Preferences()) {
    // Saved before the reward is granted, so by then the stored count already marks the item as
    // claimed.
    preferences->prefs().SetInt(itemKey, adsWatched);
    preferences->prefs().Save();
  }
  engine::Log::Info(fmt::format("Ad watched! {}/{}", adsWatched, adsRequired));
  // Equality, not >=, makes it pay once: with 5 required, the fifth ad grants the reward and a
  // sixth would not.
  if (adsWatched == adsRequired) {
    GiveReward();
    if (rewardButton) rewardButton->interactable = false;
  }
  UpdateUI();
}

void ShopItemAdReward::UpdateUI() {
  const bool open = adsWatched < adsRequired;
  if (progressText) {
    progressText->text = open ? fmt::format("Ads Watched: {}/{}", adsWatched, adsRequired) : "Reward Claimed!";
  }
  if (rewardButton) rewardButton->interactable = open;
}

void ShopItemAdReward::GiveReward() {
  engine::Log::Info("Reward Granted: " + rewardName + "!");
  PlayerPreferenceManager* preferences = Preferences();
  switch (type) {
    case RewardType::cash:
      if (preferences) preferences->AddCoins(rewardAmount);
      break;
    case RewardType::NoAds:
      RemoveAds();
      break;
    case RewardType::UnlimitedCash:
      // AddCoins stops at the 32-bit limit, so a balance of 1500000000 ends at 2147483647.
      if (preferences) preferences->AddCoins(kUnlimitedCash);
      break;
    case RewardType::UnlockAllPizza:
      for (int i = 0; i < kPizzasUnlocked; ++i) UnlockPizza(i);
      break;
    case RewardType::UnlockEveryThing:
      if (preferences) preferences->AddCoins(kUnlimitedCash);
      RemoveAds();
      for (int i = 0; i < kPizzasUnlocked; ++i) UnlockPizza(i);
      break;
  }
}

void ShopItemAdReward::UnlockPizza(int index) {
  if (PlayerPreferenceManager* preferences = Preferences()) {
    PizzaSelectionManager::StoreUnlocked(*preferences, index);
  }
}

void ShopItemAdReward::RemoveAds() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->RemoveADs();
  } else {
    engine::Log::Warning(fmt::format("ShopItemAdReward \"{}\": no ads manager to remove the ads", itemKey));
  }
}

// Looks the preferences up on each call and warns when there are none; callers must still test for
// null.
PlayerPreferenceManager* ShopItemAdReward::Preferences() const {
  PlayerPreferenceManager* preferences = Services::Preferences();
  if (!preferences) {
    engine::Log::Warning(fmt::format(
        "ShopItemAdReward on \"{}\": no player preferences; the ads watched are not stored",
        gameObject().Path()));
  }
  return preferences;
}

void ShopItemAdReward::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("itemKey", itemKey);
  inspector.Field("adsRequired", adsRequired);
  inspector.Field("rewardButton", rewardButton);
  inspector.Field("progressText", progressText);
  inspector.Field("rewardName", rewardName);
  inspector.Field("rewardAmount", rewardAmount);
  inspector.Field("adsWatched", adsWatched);
  inspector.Field("type", type);
}

}  // namespace game

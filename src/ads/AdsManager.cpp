#include "ads/AdsManager.h"

#include "engine/core/World.h"
#include "game/Services.h"

namespace game {

AdsManager* AdsManager::Instance() { return Services::Ads(); }

void AdsManager::Awake() {
  if (Instance() && Instance() != this) {
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
  world().DontDestroyOnLoad(gameObject());
}

// No network is connected, so no rewarded ad is ever ready: nothing shows and the reward
// never comes.
void AdsManager::ShowRewardedWithMediation(RewardCallback /*onReward*/) {}

void AdsManager::ShowInterstitialWithMediation() {}

// Filled in by the ads manager.
void AdsManager::ShowAppOpenWithMediation() {}
void AdsManager::ShowAdMobAppOpenAtStart() {}
void AdsManager::ShowTopBannerWithMediation() {}
void AdsManager::ShowMediumRect() {}
void AdsManager::HideAllBanners() {}
void AdsManager::HideMediumRect() {}
void AdsManager::RemoveADs() {}

}  // namespace game

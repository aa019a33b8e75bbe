#include "ads/AdsManager.h"

#include "engine/core/World.h"

namespace game {

void AdsManager::Awake() {
  if (Instance && Instance != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(gameObject());
}

// No network is connected, so no rewarded ad is ever ready: nothing shows and the reward
// never comes.
void AdsManager::ShowRewardedWithMediation(RewardCallback /*onReward*/) {}

void AdsManager::ShowInterstitialWithMediation() {}

}  // namespace game

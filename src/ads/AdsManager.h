#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

// The game's one way to ads. No ad network is connected yet: rewarded requests find no ad,
// show nothing and drop their callback, and interstitial requests show nothing.
class AdsManager : public engine::Behaviour {
 public:
  using RewardCallback = std::function<void()>;

  // The first manager of the run, as the services door holds it; it survives scene loads
  // and a later one removes itself.
  static AdsManager* Instance();

  // The install came without a campaign: set once per run by the attribution check, read by
  // the interstitial rules.
  bool IsOrganicUser = false;

  void Awake() override;

  // Reports a connection without looking at the network, so callers never refuse offline.
  bool HasInternet() const { return true; }
  // Whether an ad-free period runs; none can be bought yet.
  bool AreAdsRemoved() const { return false; }
  // Shows a rewarded ad and runs `onReward` once the reward is earned; with no ad ready
  // nothing is shown and the callback is dropped.
  virtual void ShowRewardedWithMediation(RewardCallback onReward);
  // Shows a paced interstitial when one is ready.
  virtual void ShowInterstitialWithMediation();

  // Filled in by the ads manager.
  virtual void ShowAppOpenWithMediation();
  virtual void ShowAdMobAppOpenAtStart();
  virtual void ShowTopBannerWithMediation();
  virtual void ShowMediumRect();
  virtual void HideAllBanners();
  virtual void HideMediumRect();
  virtual void RemoveADs();
};

}  // namespace game

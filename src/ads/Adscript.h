#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The public operations the menu and panel buttons call: watch an ad for coins, remove
// ads, show an interstitial or one more in a row, switch the banner placement, the click
// sound and quitting. On its first frame it opens the daily-reward panel when a reward
// waits and hides the remove-ad button while ads are removed. It keeps no state.
class Adscript : public engine::Behaviour {
 public:
  static constexpr int kCashReward = 500;

  engine::Ref<engine::GameObject> removeAdButton;
  engine::Ref<engine::GameObject> claimpanel;

  void Start() override;
  void Describe(engine::FieldVisitor& inspector) override;

  void GetCashAfterRewardedVideo();
  void GetCash();
  void RemoveAd();
  void ShowInterstitialAdWithLoading();
  bool IsShowConsectiveAd() const;
  void ShowConsectiveAd();
  void ShowTopBannerWithMediation();
  void ShowBigBannerWithMediation();
  void HideAllBanners();
  void ClickButton();
  void quitGame();
  // Opens the daily-reward panel when a reward waits; it never closes it.
  void checkClaim();
  // Hides `button` while ads are removed; it never shows it.
  void SetButtonWithPLayerPref(engine::GameObject* button);
};

}  // namespace game

#pragma once

#include <memory>

#include "sdk/ads/BannerLayer.h"
#include "sdk/ads/ConsentDialog.h"
#include "sdk/ads/FullScreenAdOverlay.h"
#include "sdk/ads/SandboxAdClock.h"
#include "sdk/ads/SandboxAdMob.h"
#include "sdk/ads/SandboxAdRuntime.h"
#include "sdk/ads/SandboxAdSettings.h"
#include "sdk/ads/SandboxConsent.h"
#include "sdk/ads/SandboxMax.h"

namespace engine {
class Console;
class PlayerPrefs;
class World;
}  // namespace engine

namespace sdk {

// The two sandbox ad networks and the consent service of one world, with what they share:
// the clock, the dice, the settings and the screen's ad layers. A world service: it goes
// with its world. The consent answers are kept in `deviceStore` where one is given.
class SandboxAds {
 public:
  SandboxAds(engine::World& world, SandboxAdSettings settings, engine::PlayerPrefs* deviceStore = nullptr);
  SandboxAds(const SandboxAds&) = delete;
  SandboxAds& operator=(const SandboxAds&) = delete;

  AdMob& adMob() { return adMob_; }
  MaxSdk& max() { return max_; }
  ConsentService& consent() { return consent_; }
  // As they stand: loads read them when they answer.
  SandboxAdSettings& settings() { return settings_; }
  FullScreenAdOverlay& overlay() { return overlay_; }
  BannerLayer& banners() { return banners_; }
  ConsentDialog& consentDialog() { return consentDialog_; }

 private:
  SandboxAdSettings settings_;
  SandboxAdClock clock_;
  AdDice dice_;
  FullScreenAdOverlay overlay_;
  BannerLayer banners_;
  ConsentDialog consentDialog_;
  SandboxAdRuntime runtime_;
  SandboxAdMob adMob_;
  SandboxMax max_;
  SandboxConsent consent_;
};

// `ad close`, `ad watch`, `ad fill FORMAT RATE` and `ad consent yes|no`: what a player does
// to the ad on screen, and how often a format fills.
void RegisterAdCommands(engine::Console& console, SandboxAds& ads);

}  // namespace sdk

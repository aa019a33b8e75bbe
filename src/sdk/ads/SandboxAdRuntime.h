#pragma once

#include <optional>

#include "sdk/ads/AdTypes.h"
#include "sdk/ads/SandboxAdClock.h"
#include "sdk/ads/SandboxAdSettings.h"

namespace engine {
class PlayerPrefs;
class World;
}  // namespace engine

namespace sdk {

class BannerLayer;
class ConsentDialog;
class FullScreenAdOverlay;

// How a load ends: an ad, or the code of why not.
struct LoadAnswer {
  bool filled = false;
  int errorCode = 0;
};

// What the sandbox networks and the consent service share: the world, its clock and the
// dice, the settings as they stand (the console may change them), the screen's ad layers,
// and the device's own store, where the real services keep the player's consent answers
// from one launch to the next (none: they are forgotten with the run).
struct SandboxAdRuntime {
  engine::World& world;
  SandboxAdClock& clock;
  SandboxAdSettings& settings;
  AdDice& dice;
  FullScreenAdOverlay& overlay;
  BannerLayer& banners;
  ConsentDialog& consentDialog;
  engine::PlayerPrefs* deviceStore = nullptr;

  // The device is connected, as the platform reports it.
  bool Online() const;
  // Draws how a load of `format` ends now: no connection fails with `offlineCode`, a load
  // the fill rate leaves empty with the settings' code or else `noFillCode`.
  LoadAnswer DrawLoad(AdFormat format, int noFillCode, int offlineCode);
  double LatencyOf(AdFormat format) const { return settings[format].latencySeconds; }
  double RevenueOf(AdFormat format) const { return settings[format].revenue; }
  // An answer the device keeps under `key`, and keeping one there.
  bool Recalls(const char* key) const;
  void Keep(const char* key, bool answer);
};

}  // namespace sdk

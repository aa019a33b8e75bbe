#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ads/AdTypes.h"

namespace sdk {

// How the sandbox networks answer for one ad format.
struct AdFormatSettings {
  // The share of loads that bring an ad, from 0 (none) to 1 (every one).
  double fillRate = 1;
  // Seconds of unscaled time from a load to its answer.
  double latencySeconds = 1;
  // The code a load that brings no ad reports; none: each network's own no-fill code.
  std::optional<int> errorCode;
  // What one impression pays, in US dollars. Any finite value, so that a negative or
  // absurd payment can be tried on the game.
  double revenue = 0;
};

// Whether a full-screen ad leaves the screen only when the player closes it, or by itself
// once its countdown has run out.
enum class AdCloseRule { Player, AtEnd };

// How the consent dialogs are answered: by the player, or at once for them.
enum class ConsentAnswer { Ask, Accept, Decline };

// Everything the sandbox networks and the consent service are told by the program's
// settings. The defaults fill every load after one second and count a rewarded ad watched
// after five.
struct SandboxAdSettings {
  SandboxAdSettings();

  std::array<AdFormatSettings, 6> formats;
  // Seconds a rewarded ad must be on screen before its reward is earned.
  double rewardedSeconds = 5;
  // The countdown of an interstitial or app-open ad, in seconds.
  double showSeconds = 5;
  // Seeds the fill draws and the mediation's choice of network, so a run repeats.
  std::uint32_t seed = 0;
  AdCloseRule close = AdCloseRule::Player;
  ConsentAnswer consent = ConsentAnswer::Ask;
  // The player lives where consent is required, whatever the game asks to pretend.
  bool inEea = false;

  // How long the countdown of a full-screen ad of `format` runs.
  double CountdownOf(AdFormat format) const;

  AdFormatSettings& operator[](AdFormat format) { return formats[std::size_t(format)]; }
  const AdFormatSettings& operator[](AdFormat format) const { return formats[std::size_t(format)]; }

  // Applies one `--set` pair ("ads.fill.interstitial" = "0.5"). False, with the reason in
  // `why`, for a key that is not an ad setting or a value it does not take; nothing
  // changes then.
  bool Apply(std::string_view key, std::string_view value, std::string* why = nullptr);
};

// True for `base` itself (every format) and for `base` + "." + a format's name.
bool IsPerFormatAdKey(std::string_view base, std::string_view key);

// The value checks of the settings, for the command line to refuse bad values early.
bool IsAdRate(std::string_view value);
bool IsAdSeconds(std::string_view value);
bool IsAdErrorCode(std::string_view value);
bool IsAdRevenue(std::string_view value);
bool IsAdSeed(std::string_view value);
bool IsAdCloseRule(std::string_view value);
bool IsConsentAnswer(std::string_view value);
bool IsAdRegion(std::string_view value);

}  // namespace sdk

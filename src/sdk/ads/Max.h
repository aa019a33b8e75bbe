#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace sdk {

// What the mediation network tells of one ad: who served it, for which unit and placement,
// and what its impression paid.
struct MaxAdInfo {
  std::string adUnitIdentifier;
  // "BANNER", "MREC", "INTER", "REWARDED" or "APPOPEN".
  std::string adFormat;
  // The network the mediation chose for this ad.
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  // This impression's revenue in US dollars (not millionths).
  double revenue = 0;
  // "exact", "estimated", "publisher_defined" or "undefined".
  std::string revenuePrecision;
};

// Why a mediation ad did not load or show.
struct MaxErrorInfo {
  int code = 0;
  std::string message;
};

// The codes the mediation network's errors carry.
namespace MaxErrorCode {
inline constexpr int kUnspecified = -1;
inline constexpr int kNoFill = 204;
inline constexpr int kAdLoadFailed = -5001;
inline constexpr int kNoNetwork = -1009;
inline constexpr int kFullscreenAdAlreadyShowing = -23;
inline constexpr int kFullscreenAdNotReady = -24;
}  // namespace MaxErrorCode

// The reward a mediation rewarded ad reports; the game decides what the player gets.
struct MaxReward {
  std::string label;
  int amount = 0;
};

// Where the mediation network puts a banner or a medium rectangle.
enum class MaxAdViewPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
                               BottomCenter, BottomRight };

// What the network reports once it is initialised.
struct MaxSdkConfiguration {
  bool isSuccessfullyInitialized = false;
  std::string countryCode;
};

// The events of one ad format, each with the ad unit it concerns. Not every format raises
// every event: only rewarded ads receive rewards, only banners and medium rectangles expand
// and collapse.
struct MaxAdEvents {
  engine::Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
  engine::Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
  engine::Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
  engine::Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
  engine::Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
  // A full-screen ad has left the screen.
  engine::Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
  // Raised once, when a rewarded ad was watched long enough; never for one closed before.
  engine::Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
  // Once per paid impression.
  engine::Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
  engine::Event<const std::string&, const MaxAdInfo&> OnAdExpandedEvent;
  engine::Event<const std::string&, const MaxAdInfo&> OnAdCollapsedEvent;
};

// The mediation network: initialised once, then every format is loaded, asked for
// readiness and shown by ad unit. Banners and medium rectangles are created by ad unit at a
// position, load by themselves and stay hidden until shown. Every event arrives on the main
// thread; a handler that captures an object which can die checks it still lives.
class MaxSdk {
 public:
  virtual ~MaxSdk() = default;

  // Starts the network; OnSdkInitializedEvent follows.
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  // Whether the user has agreed to personalised ads.
  virtual bool HasUserConsent() const = 0;
  virtual void SetHasUserConsent(bool hasUserConsent) = 0;
  // The network's own consent dialog; its answer sets HasUserConsent.
  virtual void ShowConsentDialog() = 0;

  virtual void LoadInterstitial(std::string_view adUnitId) = 0;
  virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
  // `placement` labels the impression; empty for none.
  virtual void ShowInterstitial(std::string_view adUnitId, std::string_view placement) = 0;

  virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
  virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
  virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) = 0;

  virtual void LoadAppOpenAd(std::string_view adUnitId) = 0;
  virtual bool IsAppOpenAdReady(std::string_view adUnitId) const = 0;
  virtual void ShowAppOpenAd(std::string_view adUnitId, std::string_view placement) = 0;

  virtual void CreateBanner(std::string_view adUnitId, MaxAdViewPosition position) = 0;
  virtual void SetBannerPlacement(std::string_view adUnitId, std::string_view placement) = 0;
  virtual void ShowBanner(std::string_view adUnitId) = 0;
  virtual void HideBanner(std::string_view adUnitId) = 0;
  virtual void DestroyBanner(std::string_view adUnitId) = 0;

  virtual void CreateMRec(std::string_view adUnitId, MaxAdViewPosition position) = 0;
  virtual void SetMRecPlacement(std::string_view adUnitId, std::string_view placement) = 0;
  virtual void ShowMRec(std::string_view adUnitId) = 0;
  virtual void HideMRec(std::string_view adUnitId) = 0;
  virtual void DestroyMRec(std::string_view adUnitId) = 0;

  engine::Event<const MaxSdkConfiguration&> OnSdkInitializedEvent;
  MaxAdEvents Interstitial;
  MaxAdEvents Rewarded;
  MaxAdEvents AppOpen;
  MaxAdEvents Banner;
  MaxAdEvents MRec;
};

}  // namespace sdk

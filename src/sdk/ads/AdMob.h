#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "sdk/ads/AdTypes.h"

namespace sdk {

// A loaded full-screen ad of the first network. Its events arrive on the main thread.
// Letting go of the last reference destroys the ad: it raises nothing more, and an ad on
// screen closes without a word. Dropping it inside one of its own events is safe.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual const std::string& AdUnitId() const = 0;
  // True while the ad is loaded and has not been shown yet.
  virtual bool CanShowAd() const = 0;

  // The ad covers the screen.
  engine::Event<> OnAdFullScreenContentOpened;
  // The ad has left the screen; it cannot be shown again.
  engine::Event<> OnAdFullScreenContentClosed;
  // The ad could not be shown.
  engine::Event<const AdError&> OnAdFullScreenContentFailed;
  // The ad was seen: once per show.
  engine::Event<> OnAdImpressionRecorded;
  engine::Event<> OnAdClicked;
  // What the impression paid.
  engine::Event<const AdValue&> OnAdPaid;
};

// An ad shown between moments of play.
class InterstitialAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

// An ad shown when the game comes to the front.
class AppOpenAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

// An ad the player chooses to watch; `onUserEarnedReward` runs once, when it was watched
// long enough, and never for an ad closed before that.
class RewardedAd : public FullScreenAd {
 public:
  virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward) = 0;
};

// A rewarded ad that comes up without being asked for, like an interstitial.
class RewardedInterstitialAd : public FullScreenAd {
 public:
  virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward) = 0;
};

// A banner or medium rectangle of the first network, kept at one place on the screen.
// Letting go of the last reference takes it off the screen for good.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual const std::string& AdUnitId() const = 0;
  virtual AdSize Size() const = 0;
  // Fetches the view's ad; it shows as soon as it loads unless hidden first.
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(AdPosition position) = 0;

  engine::Event<> OnBannerAdLoaded;
  engine::Event<const AdError&> OnBannerAdLoadFailed;
  engine::Event<> OnAdImpressionRecorded;
  engine::Event<> OnAdClicked;
  engine::Event<const AdValue&> OnAdPaid;
};

// A load's answer: an ad, or an error (code and message) and no ad.
template <class Ad>
using AdLoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

// The first ad network: full-screen ads are loaded as objects and then shown; banner views
// are created at a position and loaded. Every callback arrives on the main thread.
class AdMob {
 public:
  virtual ~AdMob() = default;

  // Starts the network; `onInitialized` runs once it is ready.
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  // Asks for ad events on the main thread; every event already arrives there.
  virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;

  virtual void LoadInterstitial(std::string_view adUnitId, const AdRequest& request,
                                AdLoadCallback<InterstitialAd> done) = 0;
  virtual void LoadRewarded(std::string_view adUnitId, const AdRequest& request, AdLoadCallback<RewardedAd> done) = 0;
  virtual void LoadRewardedInterstitial(std::string_view adUnitId, const AdRequest& request,
                                        AdLoadCallback<RewardedInterstitialAd> done) = 0;
  virtual void LoadAppOpen(std::string_view adUnitId, const AdRequest& request, AdLoadCallback<AppOpenAd> done) = 0;
  // A view of `size` at `position`, visible and empty until its first LoadAd.
  virtual std::shared_ptr<BannerView> CreateBannerView(std::string_view adUnitId, AdSize size,
                                                       AdPosition position) = 0;
};

}  // namespace sdk

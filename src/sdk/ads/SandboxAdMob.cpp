/*
 * Answers the AdMob interface with simulated ads: a load waits out a latency on the runtime's
 * clock, draws whether it fills, and hands over an ad or an error. A full-screen ad goes through
 * Begin, Open and the overlay, whose handlers come back as the ad's events. A banner view holds a
 * card in the banner layer for its whole life and redraws it when a load fills or its visibility
 * changes. Tasks and handlers that concern an existing ad or view hold it weakly, so they do
 * nothing once it is dropped.
 */
#include "sdk/ads/SandboxAdMob.h"

#include <cmath>

#include "sdk/ads/BannerLayer.h"
#include "sdk/ads/FullScreenAdOverlay.h"
#include "sdk/ads/SandboxAdRuntime.h"

namespace sdk {

namespace {

constexpr double kInitialiseSeconds = 0.5;

AdError LoadError(int code) {
  switch (code) {
    case AdErrorCode::kNoFill: return {code, "No ad to show."};
    case AdErrorCode::kNetworkError: return {code, "The device is offline."};
    default: return {code, "The ad request failed."};
  }
}

// Converts dollars to millionths: 0.0125 becomes 12500. Rounding keeps a product that lands just
// under a whole number from losing one millionth.
AdValue PaidValue(double revenue) {
  return {std::llround(revenue * 1'000'000), "USD", AdValuePrecision::Precise};
}

// A full-screen ad of the network: shown once, as the overlay. The showing hears of the ad
// through a weak reference, so an ad its owner dropped is told nothing.
template <class Base>
class SandboxFullScreenAd : public Base {
 public:
  SandboxFullScreenAd(SandboxAdRuntime& runtime, AdFormat format, std::string adUnitId)
      : runtime_(runtime), format_(format), adUnitId_(std::move(adUnitId)) {}
  ~SandboxFullScreenAd() override { runtime_.overlay.Dismiss(showing_); }

  // Must be called before Show: with self_ unset, the weak references taken from it lock to
  // nothing and the ad never opens. An owning pointer here would keep the ad alive for ever.
  void Adopt(const std::shared_ptr<SandboxFullScreenAd>& self) { self_ = self; }
  const std::string& AdUnitId() const override { return adUnitId_; }
  bool CanShowAd() const override { return !used_; }

 protected:
  // The ad comes up a frame later, as a real one does once its screen has opened.
  void Begin(std::function<void(const AdReward&)> onReward) {
    if (used_) {
      Fail("The ad has already been shown.");
      return;
    }
    // Set when asked, not when the ad appears, so a second Show before the next frame fails. It
    // stays set even if the overlay then refuses the ad.
    used_ = true;
    runtime_.clock.After(0, [weak = self_, onReward = std::move(onReward)]() mutable {
      if (auto ad = weak.lock()) ad->Open(std::move(onReward));
    });
  }

 private:
  void Open(std::function<void(const AdReward&)> onReward) {
    FullScreenAdHandlers handlers;
    handlers.onShown = Told([](SandboxFullScreenAd& ad) { ad.Shown(); });
    // Runs only when the countdown ends, so an ad closed early earns nothing. Formats without a
    // reward pass an empty onReward, which is skipped.
    handlers.onCountdownEnded = Told([onReward = std::move(onReward)](SandboxFullScreenAd&) {
      if (onReward) onReward(AdReward{"coins", 1});
    });
    handlers.onClicked = Told([](SandboxFullScreenAd& ad) { ad.OnAdClicked.Raise(); });
    handlers.onClosed = [weak = self_](bool) {
      auto ad = weak.lock();
      if (!ad) return;
      // Cleared before the event, so an ad released by its handler no longer carries the id of a
      // showing that has ended.
      ad->showing_ = 0;
      ad->OnAdFullScreenContentClosed.Raise();
    };
    showing_ = runtime_.overlay.Show({SandboxAdMob::kName, "", format_, runtime_.settings.CountdownOf(format_)},
                                     std::move(handlers));
    // An id of 0 means the overlay was busy and took no showing, so this failure is the only event
    // the ad raises for the attempt.
    if (showing_ == 0) Fail("Another full-screen ad is showing.");
  }

  void Shown() {
    this->OnAdFullScreenContentOpened.Raise();
    this->OnAdImpressionRecorded.Raise();
    this->OnAdPaid.Raise(PaidValue(runtime_.RevenueOf(format_)));
  }

  void Fail(const char* why) {
    runtime_.clock.After(0, [weak = self_, error = AdError{AdErrorCode::kAdAlreadyUsed, why}] {
      if (auto ad = weak.lock()) ad->OnAdFullScreenContentFailed.Raise(error);
    });
  }

  // A handler that reaches the ad only while it lives, and keeps it alive while it runs.
  template <class Act>
  std::function<void()> Told(Act act) {
    return [weak = self_, act = std::move(act)] {
      if (auto ad = weak.lock()) act(*ad);
    };
  }

  SandboxAdRuntime& runtime_;
  AdFormat format_;
  std::string adUnitId_;
  std::weak_ptr<SandboxFullScreenAd> self_;
  FullScreenAdOverlay::ShowingId showing_ = 0;
  bool used_ = false;
};

class SandboxInterstitialAd final : public SandboxFullScreenAd<InterstitialAd> {
 public:
  using SandboxFullScreenAd::SandboxFullScreenAd;
  void Show() override { Begin({}); }
};

class SandboxAppOpenAd final : public SandboxFullScreenAd<AppOpenAd> {
 public:
  using SandboxFullScreenAd::SandboxFullScreenAd;
  void Show() override { Begin({}); }
};

class SandboxRewardedAd final : public SandboxFullScreenAd<RewardedAd> {
 public:
  using SandboxFullScreenAd::SandboxFullScreenAd;
  void Show(std::function<void(const AdReward&)> onUserEarnedReward) override {
    Begin(std::move(onUserEarnedReward));
  }
};

class SandboxRewardedInterstitialAd final : public SandboxFullScreenAd<RewardedInterstitialAd> {
 public:
  using SandboxFullScreenAd::SandboxFullScreenAd;
  void Show(std::function<void(const AdReward&)> onUserEarnedReward) override {
    Begin(std::move(onUserEarnedReward));
  }
};

class SandboxBannerView final : public BannerView, public std::enable_shared_from_this<SandboxBannerView> {
 public:
  // card_ is built from format_, so format_ must stay declared before it. Any size other than the
  // medium rectangle counts as a banner. The card is added here, before anything has loaded.
  SandboxBannerView(SandboxAdRuntime& runtime, std::string adUnitId, AdSize size, AdPosition position)
      : runtime_(runtime),
        adUnitId_(std::move(adUnitId)),
        size_(size),
        format_(size == kMediumRectangleSize ? AdFormat::MediumRectangle : AdFormat::Banner),
        card_(runtime.banners.Add(SandboxAdMob::kName, format_, size, AnchorOf(position))) {}
  ~SandboxBannerView() override {
    runtime_.clock.Cancel(loading_);
    runtime_.banners.Remove(card_);
  }

  const std::string& AdUnitId() const override { return adUnitId_; }
  AdSize Size() const override { return size_; }

  void LoadAd(const AdRequest&) override {
    // A new request replaces one still waiting, so two quick calls give one answer, timed from the
    // second.
    runtime_.clock.Cancel(loading_);
    loading_ = runtime_.clock.After(runtime_.LatencyOf(format_), [weak = weak_from_this()] {
      if (auto view = weak.lock()) view->Answer();
    });
  }
  void Show() override {
    hidden_ = false;
    Redraw();
  }
  void Hide() override {
    hidden_ = true;
    Redraw();
  }
  void SetPosition(AdPosition position) override { runtime_.banners.Move(card_, AnchorOf(position)); }

 private:
  void Answer() {
    loading_ = 0;
    const LoadAnswer answer = runtime_.DrawLoad(format_, AdErrorCode::kNoFill, AdErrorCode::kNetworkError);
    // A failed load leaves loaded_ as it was, so an ad that filled earlier stays on the card.
    if (!answer.filled) {
      OnBannerAdLoadFailed.Raise(LoadError(answer.errorCode));
      return;
    }
    loaded_ = true;
    impressed_ = false;
    auto self = shared_from_this();  // a handler may drop the view
    // Raised before drawing, so a handler that calls Hide keeps the new ad off screen and unpaid
    // until a later Show.
    OnBannerAdLoaded.Raise();
    Redraw();
  }

  // A loaded ad pays once, the first time it is on screen.
  void Redraw() {
    const bool drawn = loaded_ && !hidden_;
    runtime_.banners.Draw(card_, drawn);
    if (!drawn || impressed_) return;
    // Set before the task is queued, so repeated redraws pay once: show, hide and show again gives
    // one impression, and the next filled load clears the flag for another. The revenue is fixed
    // now and is still reported if the view is hidden before the next frame.
    impressed_ = true;
    runtime_.clock.After(0, [weak = weak_from_this(), value = PaidValue(runtime_.RevenueOf(format_))] {
      auto view = weak.lock();
      if (!view) return;
      view->OnAdImpressionRecorded.Raise();
      view->OnAdPaid.Raise(value);
    });
  }

  SandboxAdRuntime& runtime_;
  std::string adUnitId_;
  AdSize size_;
  AdFormat format_;
  BannerLayer::BannerId card_;
  SandboxAdClock::TaskId loading_ = 0;
  bool loaded_ = false;
  // False from the start, so a banner appears on its first filled load without a call to Show.
  bool hidden_ = false;
  bool impressed_ = false;
};

}  // namespace

engine::Vector2 AnchorOf(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return {0.5f, 1};
    case AdPosition::Bottom: return {0.5f, 0};
    case AdPosition::TopLeft: return {0, 1};
    case AdPosition::TopRight: return {1, 1};
    case AdPosition::BottomLeft: return {0, 0};
    case AdPosition::BottomRight: return {1, 0};
    case AdPosition::Center: return {0.5f, 0.5f};
  }
  // A value outside the enum lands at the top centre.
  return {0.5f, 1};
}

void SandboxAdMob::Initialize(std::function<void()> onInitialized) {
  runtime_.clock.After(kInitialiseSeconds, [onInitialized = std::move(onInitialized)] {
    if (onInitialized) onInitialized();
  });
}

// Ad is the interface the caller receives, Made the class built for it. The unit is copied because
// the characters behind the string_view may be gone once the latency has passed. The outcome is
// drawn at that later moment, so a device that went offline after the request gets the network
// error.
template <class Ad, class Made>
void SandboxAdMob::Load(AdFormat format, std::string_view adUnitId, AdLoadCallback<Ad> done) {
  runtime_.clock.After(runtime_.LatencyOf(format),
                       [this, format, unit = std::string(adUnitId), done = std::move(done)] {
                         const LoadAnswer answer =
                             runtime_.DrawLoad(format, AdErrorCode::kNoFill, AdErrorCode::kNetworkError);
                         if (!answer.filled) {
                           if (done) done(nullptr, LoadError(answer.errorCode));
                           return;
                         }
                         auto ad = std::make_shared<Made>(runtime_, format, unit);
                         // Comes before done, which may call Show at once. The ad then lives only
                         // as long as the receiver keeps it.
                         ad->Adopt(ad);
                         if (done) done(std::move(ad), std::nullopt);
                       });
}

void SandboxAdMob::LoadInterstitial(std::string_view adUnitId, const AdRequest&,
                                    AdLoadCallback<InterstitialAd> done) {
  Load<InterstitialAd, SandboxInterstitialAd>(AdFormat::Interstitial, adUnitId, std::move(done));
}

void SandboxAdMob::LoadRewarded(std::string_view adUnitId, const AdRequest&, AdLoadCallback<RewardedAd> done) {
  Load<RewardedAd, SandboxRewardedAd>(AdFormat::Rewarded, adUnitId, std::move(done));
}

void SandboxAdMob::LoadRewardedInterstitial(std::string_view adUnitId, const AdRequest&,
                                            AdLoadCallback<RewardedInterstitialAd> done) {
  Load<RewardedInterstitialAd, SandboxRewardedInterstitialAd>(AdFormat::RewardedInterstitial,
                                                                            adUnitId, std::move(done));
}

void SandboxAdMob::LoadAppOpen(std::string_view adUnitId, const AdRequest&, AdLoadCallback<AppOpenAd> done) {
  Load<AppOpenAd, SandboxAppOpenAd>(AdFormat::AppOpen, adUnitId, std::move(done));
}

std::shared_ptr<BannerView> SandboxAdMob::CreateBannerView(std::string_view adUnitId, AdSize size,
                                                           AdPosition position) {
  // Shared ownership is required, since the view's tasks take weak references to it. Nothing loads
  // until LoadAd is called.
  return std::make_shared<SandboxBannerView>(runtime_, std::string(adUnitId), size, position);
}

}  // namespace sdk

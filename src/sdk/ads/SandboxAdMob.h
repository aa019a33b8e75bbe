#pragma once

#include "engine/core/Math.h"
#include "sdk/ads/AdMob.h"

namespace sdk {

struct SandboxAdRuntime;

// The first network, standing in for the real one: loads answer after the settings'
// latency, fill by the settings' rate and fail with their code (no fill, or a network error
// while the device is offline); a full-screen ad shows as the overlay with the game paused
// under it, a banner view as a card at its position. Impressions pay the settings' revenue.
class SandboxAdMob final : public AdMob {
 public:
  // The network's name on the overlay and the cards.
  static constexpr const char* kName = "AdMob";

  explicit SandboxAdMob(SandboxAdRuntime& runtime) : runtime_(runtime) {}

  void Initialize(std::function<void()> onInitialized) override;
  // Every event arrives on the main thread whatever is asked.
  void SetRaiseAdEventsOnMainThread(bool) override {}
  void LoadInterstitial(std::string_view adUnitId, const AdRequest& request,
                        AdLoadCallback<InterstitialAd> done) override;
  void LoadRewarded(std::string_view adUnitId, const AdRequest& request, AdLoadCallback<RewardedAd> done) override;
  void LoadRewardedInterstitial(std::string_view adUnitId, const AdRequest& request,
                                AdLoadCallback<RewardedInterstitialAd> done) override;
  void LoadAppOpen(std::string_view adUnitId, const AdRequest& request, AdLoadCallback<AppOpenAd> done) override;
  std::shared_ptr<BannerView> CreateBannerView(std::string_view adUnitId, AdSize size, AdPosition position) override;

 private:
  template <class Ad, class Made>
  void Load(AdFormat format, std::string_view adUnitId, AdLoadCallback<Ad> done);

  SandboxAdRuntime& runtime_;
};

// Where an AdMob position puts a card: a point of the screen, 0..1 each way from the
// lower-left corner.
engine::Vector2 AnchorOf(AdPosition position);

}  // namespace sdk

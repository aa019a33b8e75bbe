#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "sdk/ads/BannerLayer.h"
#include "sdk/ads/FullScreenAdOverlay.h"
#include "sdk/ads/Max.h"
#include "sdk/ads/SandboxAdClock.h"

namespace sdk {

struct SandboxAdRuntime;

// The mediation network, standing in for the real one: it initialises half a second after
// being asked; each ad unit loads one ad at a time, answering after the settings' latency
// by their fill rate and code (no fill, or no network while the device is offline), with
// the serving network drawn from a few the mediation knows; a ready full-screen ad shows as
// the overlay with the game paused under it, a banner or medium rectangle as a card at its
// position once it is loaded and shown. Every impression pays the settings' revenue.
class SandboxMax final : public MaxSdk {
 public:
  // The network's name on the overlay and the cards.
  static constexpr const char* kName = "AppLovin MAX";

  // The key the device keeps the player's answer to the network's consent dialog under.
  static constexpr const char* kConsentKey = "MaxHasUserConsent";

  explicit SandboxMax(SandboxAdRuntime& runtime);

  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  bool HasUserConsent() const override { return hasUserConsent_; }
  void SetHasUserConsent(bool hasUserConsent) override;
  void ShowConsentDialog() override;

  void LoadInterstitial(std::string_view adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
  bool IsInterstitialReady(std::string_view adUnitId) const override {
    return IsReady(AdFormat::Interstitial, adUnitId);
  }
  void ShowInterstitial(std::string_view adUnitId, std::string_view placement) override {
    Show(AdFormat::Interstitial, adUnitId, placement);
  }
  void LoadRewardedAd(std::string_view adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
  bool IsRewardedAdReady(std::string_view adUnitId) const override { return IsReady(AdFormat::Rewarded, adUnitId); }
  void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) override {
    Show(AdFormat::Rewarded, adUnitId, placement);
  }
  void LoadAppOpenAd(std::string_view adUnitId) override { Load(AdFormat::AppOpen, adUnitId); }
  bool IsAppOpenAdReady(std::string_view adUnitId) const override { return IsReady(AdFormat::AppOpen, adUnitId); }
  void ShowAppOpenAd(std::string_view adUnitId, std::string_view placement) override {
    Show(AdFormat::AppOpen, adUnitId, placement);
  }

  void CreateBanner(std::string_view adUnitId, MaxAdViewPosition position) override {
    Create(AdFormat::Banner, adUnitId, position);
  }
  void SetBannerPlacement(std::string_view adUnitId, std::string_view placement) override {
    Place(AdFormat::Banner, adUnitId, placement);
  }
  void ShowBanner(std::string_view adUnitId) override { SetShown(AdFormat::Banner, adUnitId, true); }
  void HideBanner(std::string_view adUnitId) override { SetShown(AdFormat::Banner, adUnitId, false); }
  void DestroyBanner(std::string_view adUnitId) override { Destroy(AdFormat::Banner, adUnitId); }

  void CreateMRec(std::string_view adUnitId, MaxAdViewPosition position) override {
    Create(AdFormat::MediumRectangle, adUnitId, position);
  }
  void SetMRecPlacement(std::string_view adUnitId, std::string_view placement) override {
    Place(AdFormat::MediumRectangle, adUnitId, placement);
  }
  void ShowMRec(std::string_view adUnitId) override { SetShown(AdFormat::MediumRectangle, adUnitId, true); }
  void HideMRec(std::string_view adUnitId) override { SetShown(AdFormat::MediumRectangle, adUnitId, false); }
  void DestroyMRec(std::string_view adUnitId) override { Destroy(AdFormat::MediumRectangle, adUnitId); }

 private:
  // One full-screen ad unit: loading, ready, or neither.
  struct FullScreenUnit {
    SandboxAdClock::TaskId loading = 0;
    bool ready = false;
    MaxAdInfo ad;
  };
  // One banner or medium rectangle unit and its card.
  struct ViewUnit {
    BannerLayer::BannerId card = 0;
    SandboxAdClock::TaskId loading = 0;
    std::string placement;
    bool loaded = false;
    bool shown = false;
    bool impressed = false;
    MaxAdInfo ad;
  };
  using UnitKey = std::pair<AdFormat, std::string>;

  MaxAdEvents& EventsOf(AdFormat format);
  MaxAdInfo DrawAd(AdFormat format, const std::string& adUnitId);
  void Load(AdFormat format, std::string_view adUnitId);
  void AnswerLoad(AdFormat format, const std::string& adUnitId);
  bool IsReady(AdFormat format, std::string_view adUnitId) const;
  void Show(AdFormat format, std::string_view adUnitId, std::string_view placement);
  void Open(AdFormat format, const MaxAdInfo& ad);
  void FailDisplay(AdFormat format, const std::string& adUnitId, int code, std::string message);
  void Create(AdFormat format, std::string_view adUnitId, MaxAdViewPosition position);
  void LoadView(AdFormat format, const std::string& adUnitId);
  void AnswerViewLoad(AdFormat format, const std::string& adUnitId);
  void Place(AdFormat format, std::string_view adUnitId, std::string_view placement);
  void SetShown(AdFormat format, std::string_view adUnitId, bool shown);
  void Redraw(AdFormat format, ViewUnit& view);
  void Destroy(AdFormat format, std::string_view adUnitId);

  SandboxAdRuntime& runtime_;
  bool initialized_ = false;
  bool initialising_ = false;
  bool hasUserConsent_ = false;
  // A show asked for this frame, waiting to come up.
  bool opening_ = false;
  int creatives_ = 0;
  std::map<UnitKey, FullScreenUnit> fullScreen_;
  std::map<UnitKey, ViewUnit> views_;
};

// Where a mediation position puts a card: a point of the screen, 0..1 each way from the
// lower-left corner.
engine::Vector2 AnchorOf(MaxAdViewPosition position);

}  // namespace sdk

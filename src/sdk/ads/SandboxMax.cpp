/*
 * Serves the MAX side of the sandbox: full-screen ads, where each loaded ad is shown once, and ad
 * views that stay on screen. Units live in two maps keyed by format and unit id, so one id used
 * for two formats has two separate states. A load waits out its latency on the clock, then draws
 * its answer and raises a loaded or failed event. Show hands a ready ad to the shared overlay,
 * whose handlers raise the later events, while views draw through the banner layer. InitializeSdk
 * has to finish before a load is answered, or that load fails.
 */
#include "sdk/ads/SandboxMax.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "sdk/ads/ConsentDialog.h"
#include "sdk/ads/SandboxAdRuntime.h"

namespace sdk {

namespace {

constexpr double kInitialiseSeconds = 0.5;

// The networks the mediation may pick to serve an ad.
constexpr const char* kServingNetworks[] = {"AppLovin", "Google AdMob", "Unity Ads", "Mintegral"};

const char* FormatLabel(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MediumRectangle: return "MREC";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::RewardedInterstitial: return "REWARDED_INTER";
    case AdFormat::AppOpen: return "APPOPEN";
  }
  return "INTER";
}

std::string LoadMessage(int code) {
  switch (code) {
    case MaxErrorCode::kNoFill: return "No Fill";
    case MaxErrorCode::kNoNetwork: return "No Network";
    default: return "Failed to load ad";
  }
}

}  // namespace

// x runs from 0 at the left to 1 at the right and y from 0 at the bottom to 1 at the top, so
// BottomCenter is (0.5, 0).
engine::Vector2 AnchorOf(MaxAdViewPosition position) {
  switch (position) {
    case MaxAdViewPosition::TopLeft: return {0, 1};
    case MaxAdViewPosition::TopCenter: return {0.5f, 1};
    case MaxAdViewPosition::TopRight: return {1, 1};
    case MaxAdViewPosition::Centered: return {0.5f, 0.5f};
    case MaxAdViewPosition::CenterLeft: return {0, 0.5f};
    case MaxAdViewPosition::CenterRight: return {1, 0.5f};
    case MaxAdViewPosition::BottomLeft: return {0, 0};
    case MaxAdViewPosition::BottomCenter: return {0.5f, 0};
    case MaxAdViewPosition::BottomRight: return {1, 0};
  }
  return {0.5f, 1};
}

void SandboxMax::InitializeSdk() {
  // Calls made during the wait or after it do nothing, so the initialised event is raised once.
  if (initialized_ || initialising_) return;
  initialising_ = true;
  runtime_.clock.After(kInitialiseSeconds, [this] {
    initialising_ = false;
    initialized_ = true;
    OnSdkInitializedEvent.Raise({true, runtime_.settings.inEea ? "DE" : "US"});
  });
}

SandboxMax::SandboxMax(SandboxAdRuntime& runtime)
    : runtime_(runtime), hasUserConsent_(runtime.Recalls(kConsentKey)) {}

void SandboxMax::SetHasUserConsent(bool hasUserConsent) {
  hasUserConsent_ = hasUserConsent;
  runtime_.Keep(kConsentKey, hasUserConsent);
}

void SandboxMax::ShowConsentDialog() {
  runtime_.consentDialog.Ask({kName,
                              "We and our partners use your data to show you personalised ads. You can change "
                              "your mind at any time in the settings.",
                              "Allow", "Do not allow"},
                             [this](bool agreed) { SetHasUserConsent(agreed); });
}

MaxAdEvents& SandboxMax::EventsOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return Banner;
    case AdFormat::MediumRectangle: return MRec;
    case AdFormat::Rewarded:
    // Both rewarded formats share one set of events; a listener can tell them apart by the ad's
    // format label.
    case AdFormat::RewardedInterstitial: return Rewarded;
    case AdFormat::AppOpen: return AppOpen;
    case AdFormat::Interstitial: return Interstitial;
  }
  return Interstitial;
}

MaxAdInfo SandboxMax::DrawAd(AdFormat format, const std::string& adUnitId) {
  MaxAdInfo ad;
  ad.adUnitIdentifier = adUnitId;
  ad.adFormat = FormatLabel(format);
  // Each ad takes one pick from the shared dice, so an extra call here would shift the later draws
  // of a seeded run.
  ad.networkName = kServingNetworks[runtime_.dice.Pick(std::size(kServingNetworks))];
  ad.networkPlacement = "sandbox";
  ad.creativeIdentifier = fmt::format("sandbox-creative-{}", ++creatives_);
  ad.revenue = runtime_.RevenueOf(format);
  ad.revenuePrecision = "exact";
  return ad;
}

// A unit loads one ad at a time; asking again while it loads or holds one does nothing.
void SandboxMax::Load(AdFormat format, std::string_view adUnitId) {
  FullScreenUnit& unit = fullScreen_[{format, std::string(adUnitId)}];
  if (unit.loading != 0 || unit.ready) return;
  // The id is copied because the caller's text may be gone when the clock fires. The latency is
  // fixed now, the fill only when the load answers.
  unit.loading = runtime_.clock.After(runtime_.LatencyOf(format), [this, format, id = std::string(adUnitId)] {
    AnswerLoad(format, id);
  });
}

void SandboxMax::AnswerLoad(AdFormat format, const std::string& adUnitId) {
  FullScreenUnit& unit = fullScreen_[{format, adUnitId}];
  // Cleared before any event, so a listener can start the next load from the failure event.
  unit.loading = 0;
  // Judged when the load answers: with initialising done at 0.5 seconds and a latency of 1, a load
  // asked for right after InitializeSdk still passes this test.
  if (!initialized_) {
    engine::Log::Warning(fmt::format("MAX: ad unit {} was loaded before the network was initialised", adUnitId));
    EventsOf(format).OnAdLoadFailedEvent.Raise(adUnitId, {MaxErrorCode::kUnspecified, "The SDK is not initialised"});
    return;
  }
  const LoadAnswer answer = runtime_.DrawLoad(format, MaxErrorCode::kNoFill, MaxErrorCode::kNoNetwork);
  if (!answer.filled) {
    EventsOf(format).OnAdLoadFailedEvent.Raise(adUnitId, {answer.errorCode, LoadMessage(answer.errorCode)});
    return;
  }
  unit.ready = true;
  unit.ad = DrawAd(format, adUnitId);
  // A copy, so a listener that shows the ad, and so changes unit.ad, does not alter what is being
  // reported.
  const MaxAdInfo ad = unit.ad;
  EventsOf(format).OnAdLoadedEvent.Raise(adUnitId, ad);
}

bool SandboxMax::IsReady(AdFormat format, std::string_view adUnitId) const {
  // find, not [], so that asking about a unit does not create it.
  const auto unit = fullScreen_.find({format, std::string(adUnitId)});
  return unit != fullScreen_.end() && unit->second.ready;
}

// The ad comes up a frame later; a second show before then, or while an ad is up, fails to
// display, as does a show of a unit with no ad ready.
void SandboxMax::Show(AdFormat format, std::string_view adUnitId, std::string_view placement) {
  const std::string id(adUnitId);
  // opening_ covers the gap until Open runs, when this ad is not on the overlay yet.
  if (opening_ || runtime_.overlay.isUp()) {
    FailDisplay(format, id, MaxErrorCode::kFullscreenAdAlreadyShowing, "Another full-screen ad is showing");
    return;
  }
  FullScreenUnit& unit = fullScreen_[{format, id}];
  if (!unit.ready) {
    FailDisplay(format, id, MaxErrorCode::kFullscreenAdNotReady, "No ad is ready for this unit");
    return;
  }
  // The ad is spent as soon as the show is accepted, so the unit can load its next one while this
  // one is on screen.
  unit.ready = false;
  unit.ad.placement = std::string(placement);
  opening_ = true;
  runtime_.clock.After(0, [this, format, ad = unit.ad] {
    opening_ = false;
    Open(format, ad);
  });
}

void SandboxMax::Open(AdFormat format, const MaxAdInfo& ad) {
  MaxAdEvents& events = EventsOf(format);
  const std::string unit = ad.adUnitIdentifier;
  FullScreenAdHandlers handlers;
  handlers.onShown = [&events, unit, ad] {
    events.OnAdDisplayedEvent.Raise(unit, ad);
    events.OnAdRevenuePaidEvent.Raise(unit, ad);
  };
  if (format == AdFormat::Rewarded) {
    handlers.onCountdownEnded = [&events, unit, ad] { events.OnAdReceivedRewardEvent.Raise(unit, {"coins", 1}, ad); };
  }
  handlers.onClicked = [&events, unit, ad] { events.OnAdClickedEvent.Raise(unit, ad); };
  // The reward hangs on the countdown's end, so the flag passed at closing is ignored here.
  handlers.onClosed = [&events, unit, ad](bool) { events.OnAdHiddenEvent.Raise(unit, ad); };
  const std::string servedBy = "served by " + ad.networkName;
  const FullScreenAdContent content{kName, servedBy, format, runtime_.settings.CountdownOf(format)};
  // The overlay is shared, so something else may have taken it since Show looked; 0 means it did
  // not take this ad.
  if (runtime_.overlay.Show(content, std::move(handlers)) == 0) {
    FailDisplay(format, unit, MaxErrorCode::kFullscreenAdAlreadyShowing, "Another full-screen ad is showing");
  }
}

void SandboxMax::FailDisplay(AdFormat format, const std::string& adUnitId, int code, std::string message) {
  // Put on the clock so that Show returns before a listener hears of the failure. The ad info
  // carries only the unit and the format, as no ad was shown.
  runtime_.clock.After(0, [this, format, adUnitId, error = MaxErrorInfo{code, std::move(message)}] {
    MaxAdInfo ad;
    ad.adUnitIdentifier = adUnitId;
    ad.adFormat = FormatLabel(format);
    EventsOf(format).OnAdDisplayFailedEvent.Raise(adUnitId, error, ad);
  });
}

// A view is made once per unit and loads at once; making it again moves it, and loads it
// again if its last load failed.
void SandboxMax::Create(AdFormat format, std::string_view adUnitId, MaxAdViewPosition position) {
  const std::string id(adUnitId);
  auto [entry, made] = views_.try_emplace({format, id});
  ViewUnit& view = entry->second;
  const AdSize size = format == AdFormat::MediumRectangle ? kMediumRectangleSize : kBannerSize;
  if (made) view.card = runtime_.banners.Add(kName, format, size, AnchorOf(position));
  else runtime_.banners.Move(view.card, AnchorOf(position));
  if (!view.loaded && view.loading == 0) LoadView(format, id);
}

void SandboxMax::LoadView(AdFormat format, const std::string& adUnitId) {
  views_[{format, adUnitId}].loading =
      runtime_.clock.After(runtime_.LatencyOf(format), [this, format, adUnitId] { AnswerViewLoad(format, adUnitId); });
}

void SandboxMax::AnswerViewLoad(AdFormat format, const std::string& adUnitId) {
  const auto entry = views_.find({format, adUnitId});
  if (entry == views_.end()) return;
  ViewUnit& view = entry->second;
  view.loading = 0;
  // Before initialisation no draw is made, and the load fails with kUnspecified.
  const LoadAnswer answer = initialized_ ? runtime_.DrawLoad(format, MaxErrorCode::kNoFill, MaxErrorCode::kNoNetwork)
                                         : LoadAnswer{false, MaxErrorCode::kUnspecified};
  if (!answer.filled) {
    EventsOf(format).OnAdLoadFailedEvent.Raise(adUnitId, {answer.errorCode, LoadMessage(answer.errorCode)});
    return;
  }
  view.loaded = true;
  view.impressed = false;
  view.ad = DrawAd(format, adUnitId);
  // DrawAd leaves the placement unset, so the one kept by the view is put on every new ad.
  view.ad.placement = view.placement;
  const MaxAdInfo ad = view.ad;
  EventsOf(format).OnAdLoadedEvent.Raise(adUnitId, ad);
  Redraw(format, views_[{format, adUnitId}]);
}

void SandboxMax::Place(AdFormat format, std::string_view adUnitId, std::string_view placement) {
  const auto entry = views_.find({format, std::string(adUnitId)});
  if (entry == views_.end()) return;
  entry->second.placement = std::string(placement);
  // Written to the ad as well, so one already loaded reports the new placement too.
  entry->second.ad.placement = entry->second.placement;
}

void SandboxMax::SetShown(AdFormat format, std::string_view adUnitId, bool shown) {
  const auto entry = views_.find({format, std::string(adUnitId)});
  if (entry == views_.end()) return;
  // Kept even before an ad has loaded; AnswerViewLoad redraws and picks it up then.
  entry->second.shown = shown;
  Redraw(format, entry->second);
}

// A loaded view pays once, the first time it is on screen.
void SandboxMax::Redraw(AdFormat format, ViewUnit& view) {
  const bool drawn = view.loaded && view.shown;
  runtime_.banners.Draw(view.card, drawn);
  if (!drawn || view.impressed) return;
  // Hiding and showing the view again finds this set and pays nothing more; a fresh load clears
  // it.
  view.impressed = true;
  runtime_.clock.After(0, [this, format, ad = view.ad] {
    EventsOf(format).OnAdRevenuePaidEvent.Raise(ad.adUnitIdentifier, ad);
  });
}

void SandboxMax::Destroy(AdFormat format, std::string_view adUnitId) {
  const auto entry = views_.find({format, std::string(adUnitId)});
  if (entry == views_.end()) return;
  // The pending load is cancelled before the view goes, so it cannot answer for a view made later
  // under the same id.
  runtime_.clock.Cancel(entry->second.loading);
  runtime_.banners.Remove(entry->second.card);
  views_.erase(entry);
}

}  // namespace sdk

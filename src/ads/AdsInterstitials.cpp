// Interstitials: MAX first, AdMob as the fallback, with the pacing rules of the paced entry.
#include <algorithm>
#include <cmath>
#include <memory>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "remote/EditorLogger.h"
#include "remote/FirebaseData.h"
#include "shell/SessionTracker.h"

namespace game {

// 2, 4, 8, 16, 32, then 64 seconds for the sixth failure in a row and every later one.
float AdsManager::MaxRetryDelay(int attempt) {
  // The cap is on the exponent, not the seconds. The caller counts the failure first, so attempt
  // starts at 1; a 0 would give 1 second.
  return float(std::pow(2.0, std::min(kMaxRetryExponent, attempt)));
}

// Checks run from the cooldown to the organic-user switch to ad removal, and a call stopped by one
// of them leaves lastInterstitialTime alone, so refused calls don't extend the cooldown.
void AdsManager::ShowInterstitialWithMediation() {
  // Strictly less: after a call at 10.0, one at 10.6 is refused and one at 11.0 passes. The field
  // starts at 0, so calls in the first second of game time are refused too.
  if (GameTime() - lastInterstitialTime < INTERSTITIAL_COOLDOWN) {
    engine::Log::Info("Interstitial Cooldown Active");
    return;
  }
  const FirebaseData* remote = RemoteValues();
  if (IsOrganicUser && remote && remote->closeInterstitial_ForOrganicUser()) return;
  if (AreAdsRemoved() || AllAdsClosed()) return;

  sdk::MaxSdk* max = Max();
  if (max && max->IsInterstitialReady(maxID->InterstitialadUnitId)) {
    ShowMaxInterstitial();
    // With no remote values the inner test is false, so the app-open rule applies by default.
    if (!(remote && remote->Close_Appopen_after_Interstitial())) ApplyAppOpenAfterInterstitialRule();
  } else {
    // Asks MAX for an ad for a later call, while AdMob gets its chance in this one.
    LoadMaxInterstitial();
    ShowAdMobInterstitial();
  }
  // Stamped on both paths, even when neither network had an ad to show, so a miss also starts the
  // cooldown.
  lastInterstitialTime = GameTime();
  CanShowAppOpenAfterDelay();
}

// Every N-th MAX interstitial of the run is followed by an AdMob app-open ad; N = 0 means
// every one.
void AdsManager::ApplyAppOpenAfterInterstitialRule() {
  // Counted before the test: with a divisor of 3, the first and second calls return and the third
  // goes on to the app-open ad.
  ++appopenInterval;
  interval = CheckRemoteCofig();
  // The zero test must come first, since a remainder by 0 is undefined.
  if (interval != 0 && appopenInterval % interval != 0) return;
  // The wait is on unscaled time, so it runs out even if the game stands at time scale 0.
  StartCoroutine(AfterRealtime(kAppOpenAfterInterstitialSeconds, &AdsManager::ShowAdMobAppOpenImplementation));
}

int AdsManager::CheckRemoteCofig() const {
  const FirebaseData* remote = FirebaseData::Instance();
  const SessionTracker* sessions = SessionTracker::Instance();
  // The divisor depends on the session count, so both objects are needed; without either, every
  // third interstitial counts.
  if (!remote || !sessions) return 3;
  return remote->Appopen_after_Interstitial(sessions->EntryCount());
}

void AdsManager::ShowAdMobInterstitial() {
  if (FormatsOff()) return;
  // Holding an ad is not enough, as it may no longer be showable; a new load is then requested and
  // this call shows nothing.
  if (admobInterstitial && admobInterstitial->CanShowAd()) {
    admobInterstitial->Show();
    EditorLogger::Log("AdMob Interstitial Shown.");
  } else {
    EditorLogger::Log("AdMob Interstitial not ready! Requesting new one...");
    RequestAdMobInterstitial();
  }
  CanShowAppOpenAfterDelay();
}

// Skips the pacing: no cooldown, no organic-user check, no AdMob fallback, and
// lastInterstitialTime stays as it was.
void AdsManager::ShowOnlyMaxInterstitial() {
  if (FormatsOff()) return;
  sdk::MaxSdk* max = Max();
  if (max && max->IsInterstitialReady(maxID->InterstitialadUnitId)) {
    ShowMaxInterstitial();
  } else {
    engine::Log::Info("MAX Interstitial not ready. Loading...");
    LoadMaxInterstitial();
  }
}

void AdsManager::ShowInterstitialWithLoading(bool /*IsResetTimeScale*/) {
  if (FormatsOff()) return;
  // No reward goes with an interstitial, hence the null callback. The result is dropped, so a
  // request made while a loading screen is already waiting has no effect.
  BeginLoadingScreen(ADType::Interstitial, nullptr, 2.5f);
}

void AdsManager::ShowAdmobInterstitialWithLoading() {
  if (FormatsOff()) return;
  BeginLoadingScreen(ADType::AdmobInterstitial, nullptr, 2.5f);
}

void AdsManager::ShowAdmobInterstitialWithLoading(bool /*isResetTimeScale*/) { ShowAdmobInterstitialWithLoading(); }

// --- MAX ---

void AdsManager::InitializeMaxInterstitialAds() {
  sdk::MaxSdk* max = Max();
  if (!max) return;
  sdk::MaxAdEvents& events = max->Interstitial;
  // Handlers are attached before the first load at the end, so its result can't arrive unheard.
  Listen(events.OnAdLoadedEvent, &AdsManager::OnInterstitialLoadedEvent);
  Listen(events.OnAdLoadFailedEvent, &AdsManager::OnInterstitialLoadFailedEvent);
  Listen(events.OnAdDisplayedEvent, &AdsManager::OnInterstitialDisplayedEvent);
  Listen(events.OnAdClickedEvent, &AdsManager::OnInterstitialClickedEvent);
  Listen(events.OnAdHiddenEvent, &AdsManager::OnInterstitialHiddenEvent);
  Listen(events.OnAdDisplayFailedEvent, &AdsManager::OnInterstitialAdFailedToDisplayEvent);
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::OnAdRevenuePaidEvent);
  // A second handler on the same event, so a paid impression reaches both revenue reports.
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::onInterstitialRevenuePaidEventSolarSDK);
  LoadMaxInterstitial();
}

void AdsManager::LoadMaxInterstitial() {
  if (sdk::MaxSdk* max = Max()) max->LoadInterstitial(maxID->InterstitialadUnitId);
}

// Two show requests, the second with the placement label; the network refuses the second
// while the first is coming up, and that refusal only starts a new load.
void AdsManager::ShowMaxInterstitial() {
  engine::Log::Info("shpowing max interstitial");
  sdk::MaxSdk* max = Max();
  if (!max) return;
  max->ShowInterstitial(maxID->InterstitialadUnitId, "");
  max->ShowInterstitial(maxID->InterstitialadUnitId, kMaxPlacement);
}

void AdsManager::OnInterstitialLoadedEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  // Ends the run of failures, so the next one waits 2 seconds again.
  retryAttempt = 0;
}

void AdsManager::OnInterstitialLoadFailedEvent(const std::string& /*adUnitId*/,
                                               const sdk::MaxErrorInfo& /*errorInfo*/) {
  ++retryAttempt;
  // Each failure schedules the next load, so retries go on until one succeeds. The third failure
  // in a row waits 8 seconds of game time, which stands still at time scale 0.
  Invoke("LoadMaxInterstitial", &AdsManager::LoadMaxInterstitial, MaxRetryDelay(retryAttempt));
}

void AdsManager::OnInterstitialDisplayedEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  onScreen_.maxInterstitial = true;
}

// A show that failed says nothing of the ad on screen: the second of the two show requests
// fails while the first ad is up.
void AdsManager::OnInterstitialAdFailedToDisplayEvent(const std::string& /*adUnitId*/,
                                                      const sdk::MaxErrorInfo& /*errorInfo*/,
                                                      const sdk::MaxAdInfo& /*adInfo*/) {
  LoadMaxInterstitial();
}

void AdsManager::OnInterstitialClickedEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {}

void AdsManager::OnInterstitialHiddenEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  onScreen_.maxInterstitial = false;
  // A shown ad is used up, so the next one is loaded as soon as this one closes.
  LoadMaxInterstitial();
}

// --- AdMob ---

void AdsManager::TrackShowing(sdk::FullScreenAd& ad, bool OnScreen::*shown) {
  // The handlers may outlive the manager, so they hold a checked reference rather than a bare
  // this. The member pointer picks the flag, which lets one function serve several formats. The
  // events belong to the ad object, so each newly loaded ad must be tracked again.
  engine::Ref<AdsManager> self(this);
  ad.OnAdFullScreenContentOpened.Subscribe([self, shown] {
    if (self) self->onScreen_.*shown = true;
  });
  ad.OnAdFullScreenContentClosed.Subscribe([self, shown] {
    if (self) self->onScreen_.*shown = false;
  });
  // A failed show may bring no close event, so the flag is cleared here as well.
  ad.OnAdFullScreenContentFailed.Subscribe([self, shown](const sdk::AdError&) {
    if (self) self->onScreen_.*shown = false;
  });
}

void AdsManager::RequestAdMobInterstitial() {
  sdk::AdMob* adMob = AdMob();
  if (!adMob) return;
  engine::Ref<AdsManager> self(this);
  adMob->LoadInterstitial(admobInterstitialAdUnitId, sdk::AdRequest{},
                          [self](std::shared_ptr<sdk::InterstitialAd> ad, std::optional<sdk::AdError> error) {
                            if (!self) return;
                            // An error with code 0 doesn't count as a failure; the null test on
                            // the ad below still covers a load that brought nothing. A real
                            // failure schedules no retry, and the next show request asks again.
                            if (error && error->code != 0) {
                              EditorLogger::Log("AdMob Interstitial Failed to Load: " + error->message);
                              return;
                            }
                            if (!ad) return;
                            self->admobInterstitial = ad;
                            self->TrackShowing(*ad, &OnScreen::admobInterstitial);
                            // The handler is stored inside the ad's own event, so a shared pointer
                            // here would keep the ad alive through itself. If the ad is already
                            // gone, lock() gives null and can't match a newer ad.
                            std::weak_ptr<sdk::InterstitialAd> closing = ad;
                            ad->OnAdFullScreenContentClosed.Subscribe([self, closing] {
                              if (!self) return;
                              EditorLogger::Log("AdMob Interstitial Closed -> Reloading...");
                              // A later ad may have taken its place already.
                              if (self->admobInterstitial == closing.lock()) self->admobInterstitial.reset();
                              // Requested whether or not the slot was cleared above, so a close
                              // always leads to a new load while the manager lives.
                              self->RequestAdMobInterstitial();
                            });
                            // Read once when the ad arrives: changing the switch later affects
                            // only ads loaded after that.
                            if (self->FetchFallBackInterstitialAdData) {
                              ad->OnAdPaid.Subscribe(self->Bound(
                                  &AdsManager::onAdmobFallBackInterstitialAdRevenuePaidEventBothFirebaseSolar));
                            }
                            EditorLogger::Log("AdMob Interstitial Loaded.");
                          });
}

}  // namespace game

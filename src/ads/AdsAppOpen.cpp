// App-open ads: at the end of the splash, on every return to the game and after every N-th
// MAX interstitial. The lock-out keeps the resume-time ones away from other full-screen ads.
#include <fmt/format.h>

#include <memory>
#include <utility>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "remote/EditorLogger.h"

namespace game {

void AdsManager::ShowAppOpenWithMediation() {
  if (FormatsOff() || !AppOpenUnlocked()) return;
  sdk::MaxSdk* max = Max();
  if (max && max->IsAppOpenAdReady(maxID->AppOpenAdUnitId) && !UseOnlyADMobAppOpen) {
    ShowMaxAppOpen();
    return;
  }
  UseOnlyADMobAppOpen = false;
  if (AppOpenUnlocked()) ShowAdMobAppOpenImplementation();
}

// Checks no switch and no lock-out: its callers have.
void AdsManager::ShowAdMobAppOpenImplementation() {
  engine::Log::Info("showing admob app open out if");
  if (admobAppOpenAd) {
    engine::Log::Info("showing admob app open in if");
    HideBannersOnAppOpenAd();
    admobAppOpenAd->Show();
    CanShowAppOpenAfterDelay();
  } else {
    RequestAdMobAppOpenAd();
    engine::Log::Info("AppOpen Ad not ready yet.");
  }
}

void AdsManager::ShowAdMobAppOpen() {
  if (AppOpenUnlocked()) ShowAdMobAppOpenImplementation();
}

// The ad-free period does not hold back the splash ad; the MAX app-open ad is set up here,
// at the end of the splash, and nowhere else.
void AdsManager::ShowAdMobAppOpenAtStart() {
  if (AllAdsClosed() || ShowedAppOpenAtStart) return;
  ShowedAppOpenAtStart = true;
  if (AppOpenUnlocked()) ShowAdMobAppOpenImplementation();
  InitilializedAppOpenAD();
  LoadMaxAppOpen();
}

void AdsManager::RequestAdMobAppOpenAd() {
  sdk::AdMob* adMob = AdMob();
  if (!adMob) return;
  EditorLogger::Log("Requesting AdMob App Open Ad...");
  engine::Ref<AdsManager> self(this);
  adMob->LoadAppOpen(admobAppOpenAdUnitId, sdk::AdRequest{},
                     [self](std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::AdError> error) {
                       if (self) self->HandleAdMobAppOpenLoaded(std::move(ad), std::move(error));
                     });
}

void AdsManager::HandleAdMobAppOpenLoaded(std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::AdError> error) {
  if (error && error->code != 0) {
    EditorLogger::Log(fmt::format("AdMob App Open Ad Failed to Load: {} (Code: {})", error->message, error->code));
    return;
  }
  if (!ad) {
    EditorLogger::Log("App Open Ad loaded but is null. Check AdMob settings.");
    return;
  }
  // A fresh load starts the lock-out too.
  CanShowAppOpenAfterDelay();
  admobAppOpenAd = ad;
  TrackShowing(*ad, &OnScreen::admobAppOpen);
  engine::Ref<AdsManager> self(this);
  std::weak_ptr<sdk::AppOpenAd> closing = ad;
  ad->OnAdFullScreenContentClosed.Subscribe([self, closing] {
    if (!self) return;
    // A later ad may have taken its place already.
    if (self->admobAppOpenAd == closing.lock()) self->admobAppOpenAd.reset();
    self->RequestAdMobAppOpenAd();
    self->ShowBannersAfterAppOpenAd();
    self->CanShowAppOpenAfterDelay();
    EditorLogger::Log("App Open Ad closed -> reloading...");
  });
  ad->OnAdFullScreenContentFailed.Subscribe([](const sdk::AdError& showError) {
    EditorLogger::Log(
        fmt::format("AdMob App Open Ad Failed to Show: {} (Code: {})", showError.message, showError.code));
  });
  ad->OnAdImpressionRecorded.Subscribe([self] {
    if (!self) return;
    EditorLogger::Log("AdMob App Open Ad Impression recorded.");
    self->HideBannersOnAppOpenAd();
    self->CanShowAppOpenAfterDelay();
  });
  ad->OnAdClicked.Subscribe([] { EditorLogger::Log("AdMob App Open Ad Clicked."); });
  EditorLogger::Log("AdMob App Open Ad Loaded Successfully.");
}

// --- MAX ---

void AdsManager::InitilializedAppOpenAD() {
  sdk::MaxSdk* max = Max();
  if (!max) return;
  sdk::MaxAdEvents& events = max->AppOpen;
  Listen(events.OnAdHiddenEvent, &AdsManager::OnAppOpenDismissedEvent);
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::OnAdRevenuePaidEvent);
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::OnAppOpenRevenuePaidEventSolarSDK);
  Listen(events.OnAdDisplayedEvent, &AdsManager::OnAppOpenAdDisplayed);
  Listen(events.OnAdHiddenEvent, &AdsManager::OnAppOpenAdClosed);
  showAppOpen_IfReady();
}

void AdsManager::showAppOpen_IfReady() {
  if (FormatsOff()) return;
  sdk::MaxSdk* max = Max();
  if (!max) return;
  if (max->IsAppOpenAdReady(maxID->AppOpenAdUnitId)) {
    HideMaxBanner();
    max->ShowAppOpenAd(maxID->AppOpenAdUnitId, "");
  } else {
    LoadMaxAppOpen();
  }
}

void AdsManager::ShowMaxAppOpen() {
  if (!AppOpenUnlocked()) return;
  CanShowAppOpenAfterDelay();
  if (sdk::MaxSdk* max = Max()) max->ShowAppOpenAd(maxID->AppOpenAdUnitId, "");
}

void AdsManager::LoadMaxAppOpen() {
  if (sdk::MaxSdk* max = Max()) max->LoadAppOpenAd(maxID->AppOpenAdUnitId);
}

void AdsManager::OnAppOpenAdLoaded(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {}

void AdsManager::OnAppOpenAdLoadingFailed(const std::string& /*adUnitId*/, const sdk::MaxErrorInfo& /*errorInfo*/) {}

void AdsManager::OnAppOpenAdDisplayed(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  onScreen_.maxAppOpen = true;
  OnAppOpenCall();
}

void AdsManager::OnAppOpenCall() {
  HideBannersOnAppOpenAd();
  CanShowAppOpenAfterDelay();
}

void AdsManager::OnAppOpenDismissedEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  onScreen_.maxAppOpen = false;
  ShowTopBannerWithMediation();
  LoadMaxAppOpen();
}

void AdsManager::OnAppOpenAdClosed(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  ShowTopBannerWithMediation();
  CanShowAppOpenAfterDelay();
}

// --- Banner hand-over ---

void AdsManager::HideBannersOnAppOpenAd() {
  ShowBigBannerAfterAppOpen = false;
  if (ShowingMediumRectNow) {
    ShowBigBannerAfterAppOpen = true;
    if (admobMediumRectBannerView) HideADMobMediumRect();
    HideAdMobBanner1();
    HideAdMobBanner2();
    HideMaxBanner();
  }
  HideAllBanners();
}

// Runs when an AdMob app-open ad closes; a closing MAX one always goes back to the top.
void AdsManager::ShowBannersAfterAppOpenAd() {
  if (ShowBigBannerAfterAppOpen) {
    ShowMediumRect();
  } else {
    ShowTopBannerWithMediation();
  }
}

}  // namespace game

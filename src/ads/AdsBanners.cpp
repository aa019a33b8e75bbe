// Banners and medium rectangles in two placements: the top one (two AdMob banners at the top
// corners, or one MAX banner) and the medium-rectangle one (a medium rectangle with one
// banner). Which network serves is decided at each call by the remote priority and by what
// has loaded; a missing ad is created on the spot so it is there next time.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "remote/EditorLogger.h"

namespace game {

// The priority names the network to try first, and what is ready may hand the placement to the
// other. With MAX first but not loaded, the AdMob pair stands in while a MAX banner is asked for
// again.
void AdsManager::ShowTopBannerWithMediation() {
  if (FormatsOff()) return;
  // HideBannersOnAppOpenAd reads this to know which placement to bring back after an AdMob
  // app-open ad.
  ShowingMediumRectNow = false;
  // A view counts as soon as it exists, whether or not its ad has loaded.
  const bool bothAdMobViews = admobBannerView1 && admobBannerView2;
  if (BannersFirstFromMax()) {
    if (MaxBannerADLoaded) {
      ShowMaxBanner();
      HideAdMobBanner1();
      HideAdMobBanner2();
    } else if (bothAdMobViews) {
      ShowAdMobBanner1();
      ShowAdMobBanner2();
      HideMaxBanner();
      CreateMaxBanner();
    } else {
      CreateMaxBanner();
    }
  } else if (bothAdMobViews) {
    ShowAdMobBanner1();
    ShowAdMobBanner2();
    HideMaxBanner();
  } else if (MaxBannerADLoaded) {
    ShowMaxBanner();
    HideAdMobBanner1();
    HideAdMobBanner2();
    // MAX fills in for this call. The views made here start hidden, so a later call can find both
    // and go back to AdMob.
    if (!admobBannerView1) CreateAdMobBanner1();
    if (!admobBannerView2) CreateAdMobBanner2();
  }
  // Whichever network won, the top placement shows no medium rectangle. This also raises
  // HideMediumRectAtAllCost, which ShowAdMobMediumRect obeys.
  HideADMobMediumRect();
  HideMaxMRECBanner();
}

void AdsManager::ShowMediumRect() {
  if (FormatsOff()) return;
  ShowingMediumRectNow = true;
  // The medium-rectangle placement keeps at most one AdMob banner.
  if (UseADMobBanner1 && UseADMobBanner2) HideAdMobBanner1();
  if (BannersFirstFromMax()) {
    if (MaxBannerADLoaded) {
      ShowMaxBanner();
      HideAdMobBanner1();
      HideAdMobBanner2();
    } else {
      CreateMaxBanner();
    }
  } else if (admobBannerView1 && admobBannerView2) {
    // Banner 2, not banner 1: ShowAdMobBanner1 would hide the AdMob medium rectangle that this
    // placement is about to show.
    ShowAdMobBanner2();
  } else {
    // Only prepares the views, which CreateBanner hides at once; no AdMob banner appears in this
    // call. Each call does nothing for a view that already exists.
    CreateAdMobBanner1();
    CreateAdMobBanner2();
  }
  // Must be cleared before ShowAdMobMediumRect, which returns at once while it is set.
  HideMediumRectAtAllCost = false;
  // A loaded MAX rectangle is taken whatever the priority says; the priority above decides only
  // the banner.
  if (MaxMRecADLoaded) {
    ShowMaxMRECBanner();
    return;
  }
  ShowAdMobMediumRect();
  if (!MaxMRecADLoaded) CreateMaxMrec();
}

// Either network may hold either placement, so both are hidden without asking which is up.
void AdsManager::HideAllBanners() {
  HideAdMobBanner1();
  HideAdMobBanner2();
  HideMaxBanner();
  HideMaxMRECBanner();
  HideADMobMediumRect();
}

void AdsManager::HideMediumRect() {
  HideADMobMediumRect();
  HideMaxMRECBanner();
}

void AdsManager::ShowAdmobTopBanners() {
  ShowAdMobBanner1();
  ShowAdMobBanner2();
  // Needed when banner 1 is switched off or cannot be made: of the two show calls, only banner 1's
  // hides the rectangle.
  HideADMobMediumRect();
}

// --- AdMob banners ---

// Every banner is made in the standard size, whatever its type says. A fresh one is hidden
// at once, so it stays out of sight until a show call.
std::shared_ptr<sdk::BannerView> AdsManager::CreateBanner(const std::string& adUnitId, sdk::AdPosition position,
                                                          std::string_view name, std::function<void()> onLoaded,
                                                          void (AdsManager::*onPaid)(const sdk::AdValue&)) {
  // A null result leaves the caller's view empty, so the next create call tries again.
  sdk::AdMob* adMob = AdMob();
  if (!adMob) return nullptr;
  std::shared_ptr<sdk::BannerView> view = adMob->CreateBannerView(adUnitId, sdk::kBannerSize, position);
  if (!view) return nullptr;
  // The handlers are subscribed before LoadAd, so no result of the load can come too early for
  // them. Banner 1 passes no loaded handler, hence the test.
  if (onLoaded) view->OnBannerAdLoaded.Subscribe(std::move(onLoaded));
  // The message is built now and owned by the handler, because name is only a view that need not
  // outlive this call.
  view->OnBannerAdLoadFailed.Subscribe([failed = "AdMob " + std::string(name) + " Failed to Load: "](
                                           const sdk::AdError& error) { EditorLogger::Log(failed + error.message); });
  // Read once, at creation: changing the switch later does not affect a view already made.
  if (ShowBannerDataSolar) view->OnAdPaid.Subscribe(Bound(onPaid));
  view->LoadAd(sdk::AdRequest{});
  view->Hide();
  return view;
}

void AdsManager::CreateAdMobBanner1() {
  if (!UseADMobBanner1 || admobBannerView1) return;
  admobBannerView1 = CreateBanner(admobBannerAdUnitId1, banner1Position, "Banner1", nullptr,
                                  &AdsManager::onAdmobBanner1AdRevenuePaidEventBothFirebaseSolar);
  isBanner1Hidden = false;
}

void AdsManager::CreateAdMobBanner2() {
  if (!UseADMobBanner2 || admobBannerView2) return;
  admobBannerView2 = CreateBanner(
      admobBannerAdUnitId2, banner2Position, "Banner2", [] { EditorLogger::Log("AdMob Banner2 Loaded & Displayed."); },
      &AdsManager::onAdmobBanner2AdRevenuePaidEventBothFirebaseSolar);
}

// Hidden and shown again, then put back in its place, so it comes up fresh at the corner.
void AdsManager::ShowBannerView(const std::shared_ptr<sdk::BannerView>& view, sdk::AdPosition position) {
  // The view must not be null; both callers check it first.
  view->Hide();
  view->Show();
  view->SetPosition(position);
}

void AdsManager::ShowAdMobBanner1() {
  if (!UseADMobBanner1) return;
  // Makes the view on first use. It can still be null afterwards, when AdMob is absent or refuses,
  // so it is tested again.
  CreateAdMobBanner1();
  if (!admobBannerView1) return;
  ShowBannerView(admobBannerView1, banner1Position);
  onScreen_.admobBanner1 = true;
  // Banner 1 and the AdMob rectangle give way to each other: ShowAdMobMediumRect hides banner 1
  // when it brings the rectangle back.
  HideADMobMediumRect();
  EditorLogger::Log("AdMob Banner1 shown at AdPosition.");
}

void AdsManager::ShowAdMobBanner2() {
  if (!UseADMobBanner2) return;
  CreateAdMobBanner2();
  if (!admobBannerView2) return;
  ShowBannerView(admobBannerView2, banner2Position);
  onScreen_.admobBanner2 = true;
}

void AdsManager::HideAdMobBanner1() {
  if (!UseADMobBanner1 || !admobBannerView1) return;
  admobBannerView1->Hide();
  onScreen_.admobBanner1 = false;
  isBanner1Hidden = true;
  EditorLogger::Log("AdMob Banner1 hidden off-screen.");
}

void AdsManager::HideAdMobBanner2() {
  if (!UseADMobBanner2 || !admobBannerView2) return;
  admobBannerView2->Hide();
  onScreen_.admobBanner2 = false;
  EditorLogger::Log("AdMob Banner2 hidden off-screen.");
}

// --- AdMob medium rectangle ---

void AdsManager::ShowAdMobMediumRect() {
  // Set by HideADMobMediumRect and cleared by ShowMediumRect, so a show call from elsewhere cannot
  // undo a hide.
  if (HideMediumRectAtAllCost) return;
  // The first call starts the load. While it runs neither branch applies, so no second view is
  // made; once loaded, only a hidden rectangle needs showing. After a failed first load both flags
  // are false and the next call starts over.
  if (!isMediumRectCreated && !isMediumRectCreating) {
    isMediumRectCreating = true;
    CreateMediumRectBanner();
  } else if (isMediumRectHidden && admobMediumRectBannerView) {
    admobMediumRectBannerView->Show();
    onScreen_.admobMediumRect = true;
    isMediumRectHidden = false;
    HideAdMobBanner1();
    EditorLogger::Log("AdMob MediumRect shown at AdPosition.");
  }
}

// Not hidden after creation: it shows as soon as it loads.
void AdsManager::CreateMediumRectBanner() {
  sdk::AdMob* adMob = AdMob();
  if (!adMob) {
    // Without this reset, ShowAdMobMediumRect would take the load as still running and never try
    // again.
    isMediumRectCreating = false;
    return;
  }
  admobMediumRectBannerView =
      adMob->CreateBannerView(admobMediumRectAdUnitId, sdk::kMediumRectangleSize, mediumRectPosition);
  if (!admobMediumRectBannerView) {
    isMediumRectCreating = false;
    return;
  }
  // The handlers may run after the manager is gone, so they hold this reference and test it before
  // touching any state.
  engine::Ref<AdsManager> self(this);
  admobMediumRectBannerView->OnBannerAdLoaded.Subscribe([self] {
    if (!self) return;
    EditorLogger::Log("AdMob MediumRect Loaded & Displayed.");
    // Set when the ad loads, not when the view is made; until then HideADMobMediumRect leaves the
    // view alone.
    self->isMediumRectCreated = true;
    self->isMediumRectCreating = false;
    self->onScreen_.admobMediumRect = true;
    if (self->HideMediumRectAtAllCost && !self->isBanner1Hidden) self->HideADMobMediumRect();
  });
  admobMediumRectBannerView->OnBannerAdLoadFailed.Subscribe([self](const sdk::AdError& error) {
    EditorLogger::Log("AdMob MediumRect Failed to Load: " + error.message);
    if (self) self->isMediumRectCreating = false;
  });
  if (ShowBannerDataSolar) {
    admobMediumRectBannerView->OnAdPaid.Subscribe(
        Bound(&AdsManager::onAdmobBigBannerAdRevenuePaidEventBothFirebaseSolar));
  }
  admobMediumRectBannerView->LoadAd(sdk::AdRequest{});
}

void AdsManager::HideADMobMediumRect() {
  // Raised even when there is nothing to hide yet, so that later calls to ShowAdMobMediumRect are
  // refused too.
  HideMediumRectAtAllCost = true;
  if (!isMediumRectCreated || !admobMediumRectBannerView) return;
  admobMediumRectBannerView->Hide();
  onScreen_.admobMediumRect = false;
  isMediumRectHidden = true;
  EditorLogger::Log("AdMob MediumRect hidden off-screen.");
}

// --- MAX banner and medium rectangle ---

void AdsManager::InitializeMaxBannerAds() {
  sdk::MaxSdk* max = Max();
  if (!max) return;
  CreateMaxBanner();
  sdk::MaxAdEvents& events = max->Banner;
  // The two load events keep MaxBannerADLoaded up to date, and the show methods choose the network
  // by it.
  Listen(events.OnAdLoadedEvent, &AdsManager::OnMaxBannerAdLoadedEvent);
  Listen(events.OnAdLoadFailedEvent, &AdsManager::OnMaxBannerAdLoadFailedEvent);
  // Two handlers listen to the same revenue event, so each payment reaches both.
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::OnAdRevenuePaidEvent);
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::onBannerAdRevenuePaidEventSolarSDK);
}

void AdsManager::InitializeMaxMRecAds() {
  sdk::MaxSdk* max = Max();
  if (!max) return;
  // The same steps as for the banner, with MaxMRecADLoaded as the flag that ShowMediumRect reads.
  CreateMaxMrec();
  sdk::MaxAdEvents& events = max->MRec;
  Listen(events.OnAdLoadedEvent, &AdsManager::OnMaxMRecAdLoadedEvent);
  Listen(events.OnAdLoadFailedEvent, &AdsManager::OnMaxMRecAdLoadFailedEvent);
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::OnAdRevenuePaidEvent);
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::onMediumRectangleRevenuePaidEventSolarSDK);
}

// Also called by the show methods while no MAX banner has loaded. It shows nothing itself: the
// load event sets the flag, and a later show call acts on it.
void AdsManager::CreateMaxBanner() {
  sdk::MaxSdk* max = Max();
  if (!max) return;
  max->CreateBanner(maxID->bannerAdUnitId, bannerPosition);
  max->SetBannerPlacement(maxID->bannerAdUnitId, kMaxPlacement);
}

void AdsManager::CreateMaxMrec() {
  sdk::MaxSdk* max = Max();
  if (!max) return;
  max->CreateMRec(maxID->mrecAdUnitId, MediumRectanglePosition);
  max->SetMRecPlacement(maxID->mrecAdUnitId, kMaxPlacement);
}

// Does not test MaxBannerADLoaded; the placement methods do so before calling.
void AdsManager::ShowMaxBanner() {
  sdk::MaxSdk* max = Max();
  if (!max || FormatsOff()) return;
  max->ShowBanner(maxID->bannerAdUnitId);
  onScreen_.maxBanner = true;
}

void AdsManager::HideMaxBanner() {
  sdk::MaxSdk* max = Max();
  if (!max || !MaxBannerADLoaded) return;
  max->HideBanner(maxID->bannerAdUnitId);
  onScreen_.maxBanner = false;
}

void AdsManager::ShowMaxMRECBanner() {
  sdk::MaxSdk* max = Max();
  if (!max || FormatsOff()) return;
  max->ShowMRec(maxID->mrecAdUnitId);
  onScreen_.maxMRec = true;
}

void AdsManager::HideMaxMRECBanner() {
  sdk::MaxSdk* max = Max();
  if (!max || !MaxMRecADLoaded) return;
  max->HideMRec(maxID->mrecAdUnitId);
  onScreen_.maxMRec = false;
}

// Only records the load. The banner comes up at the next call that chooses a network, not here.
void AdsManager::OnMaxBannerAdLoadedEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  MaxBannerADLoaded = true;
}

// From here on the placements treat MAX as not ready: with MAX first, the next top-banner call
// falls back to the AdMob pair, if both views exist, and asks for a new MAX banner.
void AdsManager::OnMaxBannerAdLoadFailedEvent(const std::string& /*adUnitId*/,
                                              const sdk::MaxErrorInfo& /*errorInfo*/) {
  MaxBannerADLoaded = false;
}

void AdsManager::OnMaxMRecAdLoadedEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  MaxMRecADLoaded = true;
}

// The next ShowMediumRect then turns to the AdMob rectangle and requests the MAX one again.
void AdsManager::OnMaxMRecAdLoadFailedEvent(const std::string& /*adUnitId*/, const sdk::MaxErrorInfo& /*errorInfo*/) {
  MaxMRecADLoaded = false;
}

}  // namespace game

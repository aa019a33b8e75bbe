#include "ads/AdsManager.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "engine/calendar/DateTimeText.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NetworkStatus.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/EditorLogger.h"
#include "remote/FirebaseData.h"
#include "shell/SessionTracker.h"

namespace game {
namespace {

constexpr std::string_view kWifiSettingsAction = "android.settings.WIFI_SETTINGS";

engine::PlayerPrefs* Prefs() {
  PlayerPreferenceManager* preferences = Services::Preferences();
  return preferences ? &preferences->prefs() : nullptr;
}

// Starts the system activity for `action`; the failure's message when it cannot. This
// build runs on desktops, where there is no Android activity to start it from.
std::optional<std::string> StartSystemActivity(std::string_view action) {
  return "no Android activity to start " + std::string(action) + " from on this platform";
}

// The consent request of the start-up: the debug geography EEA, which makes the form
// required, and one empty test device id.
sdk::ConsentRequestParameters ConsentRequest() {
  sdk::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  request.consentDebugSettings.debugGeography = sdk::DebugGeography::EEA;
  request.consentDebugSettings.testDeviceHashedIds = {""};
  return request;
}

}  // namespace

AdsManager* AdsManager::Instance() { return Services::Ads(); }

void AdsManager::Awake() {
  if (Instance() && Instance() != this) {
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
  world().DontDestroyOnLoad(gameObject());
  maxID = &Android_Max_ID;
}

// The networks are started on the first frame, once the scene has set the unit ids.
void AdsManager::Start() {
  if (sdk::ConsentService* consent = Consent()) {
    engine::Ref<AdsManager> self(this);
    consent->Update(ConsentRequest(), [self](std::optional<sdk::FormError> error) {
      if (self) self->OnConsentInfoUpdated(std::move(error));
    });
  }
  // A run without AdMob has no AdMob ids to replace and nothing to start there.
  if (sdk::AdMob* adMob = AdMob()) {
    if (TestAd) UseTestAdUnits();
    adMob->Initialize([] { EditorLogger::Log("AdMob Initialized"); });
    adMob->SetRaiseAdEventsOnMainThread(true);
  }
  StartNetworks();
}

// A manager that goes before the networks takes its handlers off them; a run that is
// ending has emptied the door first, and its networks go with it.
void AdsManager::OnDestroy() {
  if (Max()) maxSubscriptions_.Clear();
}

void AdsManager::UseTestAdUnits() {
  EditorLogger::Log("[AdsManager] Overwriting AdMob IDs with official TEST IDs...");
  admobBannerAdUnitId1 = TEST_BANNER_ID;
  admobBannerAdUnitId2 = TEST_BANNER_ID;
  admobMediumRectAdUnitId = TEST_BANNER_ID;
  admobInterstitialAdUnitId = TEST_INTERSTITIAL_ID;
  admobRewardedAdUnitId = TEST_REWARDED_ID;
  admobAppOpenAdUnitId = TEST_APP_OPEN_ID;
}

// An unset AdMob interstitial unit would be null on a phone; here every unit id is text,
// and an empty one counts as set, as it does there.
void AdsManager::StartNetworks() {
  if (UsePreLoadRewarded) RequestAdMobRewarded();
  RequestAdMobInterstitial();
  CreateAdMobBanner1();
  CreateAdMobBanner2();
  RequestAdMobAppOpenAd();
  MaxStart();
}

void AdsManager::MaxStart() {
  sdk::MaxSdk* max = Max();
  if (!max) return;
  engine::Ref<AdsManager> self(this);
  maxSubscriptions_.Add(max->OnSdkInitializedEvent, [self](const sdk::MaxSdkConfiguration&) {
    if (self) self->OnMaxInitialized();
  });
  max->InitializeSdk();
  if (!max->HasUserConsent()) max->ShowConsentDialog();
}

// Decided once: formats skipped while ads are removed stay off for the rest of the run.
void AdsManager::OnMaxInitialized() {
  if (!AreAdsRemoved()) {
    InitializeMaxBannerAds();
    InitializeMaxMRecAds();
    InitializeMaxInterstitialAds();
  }
  InitializeMaxRewardedAds();
}

// --- Consent ---

void AdsManager::OnConsentInfoUpdated(std::optional<sdk::FormError> error) {
  if (error) {
    engine::Log::Info(error->ToString());
    engine::Log::Info(fmt::format("{} {} {}", error->ToString(), error->message, error->errorCode));
    return;
  }
  const sdk::ConsentService* consent = Consent();
  if (consent && consent->IsConsentFormAvailable()) LoadForm();
}

void AdsManager::LoadForm() {
  sdk::ConsentService* consent = Consent();
  if (!consent) return;
  engine::Ref<AdsManager> self(this);
  consent->LoadForm([self](std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error) {
    if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
  });
}

void AdsManager::OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error) {
  if (error) {
    engine::Log::Info(error->ToString());
    return;
  }
  _consentForm = std::move(form);
  const sdk::ConsentService* consent = Consent();
  if (!_consentForm || !consent || consent->Status() != sdk::ConsentStatus::Required) return;
  engine::Ref<AdsManager> self(this);
  _consentForm->Show([self](std::optional<sdk::FormError> dismissError) {
    if (self) self->OnShowForm(std::move(dismissError));
  });
}

// A fresh form is loaded after each answer, and shown again only while consent is still
// required.
void AdsManager::OnShowForm(std::optional<sdk::FormError> error) {
  if (!error) LoadForm();
}


void AdsManager::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("firebaseData", firebaseData);
  inspector.Field("TestAd", TestAd);
  inspector.Field("UseOnlyADMobAppOpen", UseOnlyADMobAppOpen);
  inspector.Field("ShowingMediumRectNow", ShowingMediumRectNow);
  inspector.Field("AllowedToShowMediumRectAfterADPanel", AllowedToShowMediumRectAfterADPanel);
  inspector.Field("LoadingAdPanel", LoadingAdPanel);
  inspector.Field("NoInternetPanel", NoInternetPanel);
  inspector.Field("AdStatusText", AdStatusText);
  inspector.Field("CanShowInterstitialAfterRewardedFallBack", CanShowInterstitialAfterRewardedFallBack);
  inspector.Field("ShowBannerDataSolar", ShowBannerDataSolar);
  inspector.Field("UseADMobBanner1", UseADMobBanner1);
  inspector.Field("admobBannerAdUnitId1", admobBannerAdUnitId1);
  inspector.Field("UseADMobBanner2", UseADMobBanner2);
  inspector.Field("admobBannerAdUnitId2", admobBannerAdUnitId2);
  inspector.Field("admobMediumRectAdUnitId", admobMediumRectAdUnitId);
  inspector.Field("FetchFallBackInterstitialAdData", FetchFallBackInterstitialAdData);
  inspector.Field("admobInterstitialAdUnitId", admobInterstitialAdUnitId);
  inspector.Field("UsePreLoadRewarded", UsePreLoadRewarded);
  inspector.Field("admobRewardedAdUnitId", admobRewardedAdUnitId);
  inspector.Field("admobAppOpenAdUnitId", admobAppOpenAdUnitId);
  inspector.Field("IsOrganicUser", IsOrganicUser);
  inspector.Field("lastInterstitialTime", lastInterstitialTime);
  inspector.Field("AllowedToShowAppOpenAd", AllowedToShowAppOpenAd);
  inspector.Field("CurrentTimeScale", CurrentTimeScale);
  inspector.Field("AdTypeToCall", AdTypeToCall);
  inspector.Field("AppOpenCalls", AppOpenCalls);
  inspector.Field("AdYetToDisplayed", AdYetToDisplayed);
  inspector.Field("ShowedAppOpenAtStart", ShowedAppOpenAtStart);
  inspector.Field("MaxBannerADLoaded", MaxBannerADLoaded);
  inspector.Field("MaxMRecADLoaded", MaxMRecADLoaded);
  inspector.Field("retryAttempt", retryAttempt);
  inspector.Field("Reward_retryAttempt", Reward_retryAttempt);
  inspector.Field("BannerImpCount", BannerImpCount);
  inspector.Field("RewardedImpCount", RewardedImpCount);
  inspector.Field("InterstitialImpCount", InterstitialImpCount);
  inspector.Field("MRECImpCount", MRECImpCount);
  inspector.Field("AppOpenImpCount", AppOpenImpCount);
  inspector.Field("appopenInterval", appopenInterval);
  inspector.Field("interval", interval);
}

sdk::AdMob* AdsManager::AdMob() const { return Services::Outside().adMob; }
sdk::MaxSdk* AdsManager::Max() const { return Services::Outside().max; }
sdk::ConsentService* AdsManager::Consent() const { return Services::Outside().consent; }

const FirebaseData* AdsManager::RemoteValues() const {
  return firebaseData ? firebaseData.Get() : Services::RemoteValues();
}

bool AdsManager::AllAdsClosed() const {
  const FirebaseData* remote = RemoteValues();
  return remote && remote->closeAllAds();
}

bool AdsManager::BannersFirstFromMax() const {
  const FirebaseData* remote = RemoteValues();
  return remote && remote->Banners_Max_Priorty();
}

float AdsManager::GameTime() const { return world().time().time(); }

void AdsManager::SetTimeScale(float scale) { world().time().SetTimeScale(scale); }

// --- Ad removal ---

// The reward that removes ads ("RemoveAds") removes them for good: every caller of
// RemoveADs() looks for the ads to be gone right after it. A bought period counts while
// the wall clock's universal time is before its stored end.
bool AdsManager::AreAdsRemoved() const {
  engine::PlayerPrefs* prefs = Prefs();
  if (!prefs) return false;
  if (prefs->GetInt(RemoveAdsKey, 0) == 1) return true;
  return AdFreePeriodRuns(*prefs);
}

// An end that no longer reads as a date-time (the regional settings changed since it was
// written) counts as no period, with one warning for that text.
bool AdsManager::AdFreePeriodRuns(engine::PlayerPrefs& prefs) const {
  if (!prefs.HasKey(RemoveAdsEndTimeKey)) return false;
  const std::string text = prefs.GetString(RemoveAdsEndTimeKey);
  const std::optional<engine::DateTime> end = engine::ParseGeneral(text);
  if (!end) {
    if (warnedEndTime_ != text) {
      warnedEndTime_ = text;
      engine::Log::Warning("AdsManager: the stored ad-free end \"" + text +
                           "\" is not a date-time; no ad-free period runs");
    }
    return false;
  }
  return world().wallClock().UtcNow() < *end;
}

void AdsManager::BuyRemoveAds() {
  engine::PlayerPrefs* prefs = Prefs();
  if (!prefs) {
    engine::Log::Warning("AdsManager: no preferences to keep the ad-free period in");
    return;
  }
  const engine::DateTime end = world().wallClock().UtcNow() + engine::TimeSpan::FromMinutes(kRemoveAdsMinutes);
  const std::string text = engine::FormatGeneral(end);
  prefs->SetString(RemoveAdsEndTimeKey, text);
  prefs->Save();
  engine::Log::Info("Ads removed until: " + text);
}

void AdsManager::RemoveADs() {
  if (engine::PlayerPrefs* prefs = Prefs()) prefs->SetInt(RemoveAdsKey, 1);
  HideAllBanners();
}

// --- Internet ---

bool AdsManager::HasInternet() const {
  return engine::NetworkStatus::Of(world()) == engine::NetworkReachability::Reachable;
}

void AdsManager::ShowNoInternetPanel() {
  if (NoInternetPanel) NoInternetPanel->SetActive(true);
}

void AdsManager::HideNoInternetPanel() {
  if (NoInternetPanel) NoInternetPanel->SetActive(false);
  SetTimeScale(1);
}

void AdsManager::OpenWiFiSettings() {
  if (const std::optional<std::string> failure = StartSystemActivity(kWifiSettingsAction)) {
    EditorLogger::Log("Failed to open Wi-Fi settings on Android: " + *failure);
  } else {
    EditorLogger::Log("Attempted to open Wi-Fi settings on Android.");
  }
  HideNoInternetPanel();
}

// --- The loading screen ---

void AdsManager::ShowLoadingPanel() {
  if (LoadingAdPanel) LoadingAdPanel->SetActive(true);
  if (AdStatusText) AdStatusText->text = "Loading AD";
}

void AdsManager::HideLoadingPanel() {
  if (AdStatusText) AdStatusText->text = "Back To Game";
  StartCoroutine(AfterRealtime(kBackToGameSeconds, &AdsManager::OnHideLoading));
}

void AdsManager::OnHideLoading() {
  SetTimeScale(CurrentTimeScale);
  if (LoadingAdPanel) LoadingAdPanel->SetActive(false);
}

// A second loading screen while one waits is ignored: it would save the paused time scale
// 0 as the one to give back, and the game would stay frozen.
void AdsManager::LoadingScreenBeforeAd(float delay) {
  if (AdYetToDisplayed) return;
  CurrentTimeScale = world().time().timeScale();
  SetTimeScale(0);
  AllowedToShowMediumRectAfterADPanel = ShowingMediumRectNow;
  ShowMediumRect();
  ShowLoadingPanel();
  AdYetToDisplayed = true;
  StartCoroutine(AfterRealtime(delay, &AdsManager::PerformAdCallAfterDelay));
}

// The entries set the kind of ad only when their loading screen is the one that waits, so
// an ignored second one cannot change what the first will show.
bool AdsManager::BeginLoadingScreen(ADType type, RewardCallback reward, float delay) {
  if (AdYetToDisplayed) return false;
  AdTypeToCall = type;
  if (reward) AdToCall = std::move(reward);
  LoadingScreenBeforeAd(delay);
  return true;
}

void AdsManager::PerformAdCallAfterDelay() {
  if (!AdYetToDisplayed) return;
  AdYetToDisplayed = false;
  HideLoadingPanel();
  if (!AllowedToShowMediumRectAfterADPanel) ShowTopBannerWithMediation();
  ShowLoadingScreenAd();
  CanShowAppOpenAfterDelay();
}

void AdsManager::ShowLoadingScreenAd() {
  switch (AdTypeToCall) {
    case ADType::Interstitial: ShowInterstitialWithMediation(); break;
    case ADType::Rewarded: ShowRewardedWithMediation(AdToCall); break;
    case ADType::RewardedInterstitial: ShowAdMobRewardedInterstitial(AdToCall); break;
    case ADType::AdmobInterstitial: ShowAdMobInterstitial(); break;
    case ADType::AdmobInterstitial2:
    case ADType::AdmobInterstitial3:
    case ADType::AdmobRewarded: break;
  }
}

void AdsManager::OverRideTimeScale(float /*TimeScale*/) {}

// --- The app-open lock-out ---

void AdsManager::CanShowAppOpenAfterDelay() {
  if (!AllowedToShowAppOpenAd) return;
  AllowedToShowAppOpenAd = false;
  ++AppOpenCalls;
  StartCoroutine(AfterRealtime(kAppOpenLockSeconds, &AdsManager::AllowedToShowAppOpenAdNow));
}

void AdsManager::AllowedToShowAppOpenAdNow() {
  AllowedToShowAppOpenAd = true;
  --AppOpenCalls;
}

void AdsManager::CanShowAppOpenManually(bool Status) { AllowedToShowAppOpenAd = Status; }

void AdsManager::StopShowingAppOpenAtInApp() { CanShowAppOpenAfterDelay(); }

void AdsManager::ForceStopAppOpen() { CanShowAppOpenAfterDelay(); }

// Routines of this manager stop with it, so the call never finds it gone.
engine::Routine AdsManager::AfterRealtime(float seconds, void (AdsManager::*call)()) {
  co_await engine::WaitForSecondsRealtime{seconds};
  (this->*call)();
}

// A return to the game is a resume after a pause, from outside the game. The engine's resume
// notice at start-up has no pause before it, and the splash has its own app-open ad. A
// full-screen ad of ours pauses the game too, and its close resumes it before the network
// tells of the close: that resume is the ad's, and an ad longer than the lock-out must not
// be followed by an app-open ad.
void AdsManager::OnApplicationPause(bool paused) {
  if (paused) {
    pausedByApplication_ = true;
    return;
  }
  if (!pausedByApplication_) return;
  pausedByApplication_ = false;
  if (FullScreenAdOnScreen()) return;
  ShowAppOpenWithMediation();
}

bool AdsManager::FullScreenAdOnScreen() const {
  const OnScreen& shown = onScreen_;
  return shown.maxInterstitial || shown.maxRewarded || shown.maxAppOpen || shown.admobInterstitial ||
         shown.admobRewarded || shown.admobAppOpen;
}

}  // namespace game

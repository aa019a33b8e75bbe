#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/EventSubscriptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdMob.h"
#include "sdk/ads/Consent.h"
#include "sdk/ads/Max.h"

namespace engine {
class PlayerPrefs;
}  // namespace engine

namespace game {

class FirebaseData;

// The mediation network's ad units, one per format.
struct AdUnitId {
  std::string bannerAdUnitId;
  std::string mrecAdUnitId;
  std::string InterstitialadUnitId;
  std::string RewardadUnitId;
  std::string AppOpenAdUnitId;
};

// The game's one way to ads. It drives both networks side by side, AdMob directly and the
// MAX mediation network, for banners, medium rectangles, interstitials, rewarded ads and
// app-open ads, and keeps what goes with them: the consent flow, the loading screen that
// can come before an ad, the no-internet panel, the timed ad-free period and the reward
// that removes ads, the switches that gate each format, the app-open lock-out that every
// full-screen ad arms, and the revenue reports of every paid impression.
//
// Its timers run on unscaled time, so they run out while a full-screen ad or the loading
// screen holds the game at time scale 0; only the MAX load retries wait on game time. The
// networks' callbacks arrive on the main thread; those that come after the manager died
// find it gone and do nothing.
class AdsManager : public engine::Behaviour {
 public:
  using RewardCallback = std::function<void()>;

  enum class BannerType { Simple = 0, FullWidth = 1, Native = 2 };
  enum class ADType {
    Interstitial = 0,
    Rewarded = 1,
    RewardedInterstitial = 2,
    AdmobInterstitial = 3,
    AdmobInterstitial2 = 4,
    AdmobInterstitial3 = 5,
    AdmobRewarded = 6,
  };

  static constexpr float INTERSTITIAL_COOLDOWN = 1.0f;
  static constexpr std::string_view RemoveAdsEndTimeKey = "RemoveAdsEndTime";
  static constexpr std::string_view RemoveAdsKey = "RemoveAds";
  static constexpr std::string_view TEST_BANNER_ID = "ca-app-pub-3940256099942544/6300978111";
  static constexpr std::string_view TEST_INTERSTITIAL_ID = "ca-app-pub-3940256099942544/1033173712";
  static constexpr std::string_view TEST_REWARDED_ID = "ca-app-pub-3940256099942544/5224354917";
  static constexpr std::string_view TEST_APP_OPEN_ID = "ca-app-pub-3940256099942544/9257395921";
  // The placement label of MAX shows and ad views: "placement" between two U+FFFD.
  static constexpr std::string_view kMaxPlacement = "\xEF\xBF\xBDplacement\xEF\xBF\xBD";
  // How long the lock-out keeps app-open ads away after a full-screen ad.
  static constexpr float kAppOpenLockSeconds = 5;
  static constexpr float kBackToGameSeconds = 1;
  static constexpr float kAppOpenAfterInterstitialSeconds = 1;
  static constexpr int kRemoveAdsMinutes = 30;
  // The longest wait between two MAX load retries: 2 to this power seconds.
  static constexpr int kMaxRetryExponent = 6;

  // The first manager of the run, as the services door holds it; it survives scene loads
  // and a later one removes itself.
  static AdsManager* Instance();

  std::shared_ptr<sdk::ConsentForm> _consentForm;
  // The remote values every ad switch reads; the run's store when the scene sets none.
  engine::Ref<FirebaseData> firebaseData;
  // Replace the AdMob unit ids with the network's public test ids at start-up.
  bool TestAd = true;
  // The next resume-time app-open ad comes from AdMob even if MAX has one.
  bool UseOnlyADMobAppOpen = false;
  // The last placement call was the medium-rectangle one.
  bool ShowingMediumRectNow = false;
  // The placement at the moment a loading screen began.
  bool AllowedToShowMediumRectAfterADPanel = false;
  // When no rewarded ad is available, show an interstitial instead.
  bool CanShowInterstitialAfterRewardedFallBack = false;
  engine::Ref<engine::GameObject> LoadingAdPanel;
  engine::Ref<engine::GameObject> NoInternetPanel;
  engine::Ref<engine::Text> AdStatusText;
  // Report the paid events of the AdMob banners and medium rectangle.
  bool ShowBannerDataSolar = false;
  bool UseADMobBanner1 = true;
  std::string admobBannerAdUnitId1;
  // Every AdMob banner is made in the standard size, whatever its type.
  BannerType banner1Type = BannerType::Simple;
  sdk::AdPosition banner1Position = sdk::AdPosition::TopLeft;
  bool UseADMobBanner2 = true;
  std::string admobBannerAdUnitId2;
  BannerType banner2Type = BannerType::Simple;
  sdk::AdPosition banner2Position = sdk::AdPosition::TopRight;
  std::string admobMediumRectAdUnitId;
  sdk::AdPosition mediumRectPosition = sdk::AdPosition::BottomLeft;
  // Report the paid event of the AdMob interstitial.
  bool FetchFallBackInterstitialAdData = false;
  std::string admobInterstitialAdUnitId;
  // Load an AdMob rewarded ad at start-up and again after each one closes.
  bool UsePreLoadRewarded = false;
  std::string admobRewardedAdUnitId;
  std::string admobAppOpenAdUnitId;
  // The install came without a campaign: set once per run by the attribution check, read by
  // the interstitial rules.
  bool IsOrganicUser = false;
  // Game time at which the last paced interstitial call passed its checks.
  float lastInterstitialTime = 0;
  bool AllowedToShowAppOpenAd = true;
  // The time scale the loading screen gives back when it closes.
  float CurrentTimeScale = 0;
  // The reward a pending loading screen passes on, and the kind of ad it will show.
  RewardCallback AdToCall;
  ADType AdTypeToCall = ADType::Interstitial;
  std::shared_ptr<sdk::BannerView> admobBannerView1;
  std::shared_ptr<sdk::BannerView> admobBannerView2;
  std::shared_ptr<sdk::BannerView> admobMediumRectBannerView;
  bool isBanner1Hidden = false;
  bool isMediumRectCreated = false;
  bool isMediumRectHidden = false;
  bool ShowBigBannerAfterAppOpen = false;
  bool HideMediumRectAtAllCost = false;
  std::shared_ptr<sdk::InterstitialAd> admobInterstitial;
  std::shared_ptr<sdk::RewardedAd> admobRewardedAd;
  std::shared_ptr<sdk::RewardedInterstitialAd> admobRewardedInterstitialAd;
  std::shared_ptr<sdk::AppOpenAd> admobAppOpenAd;
  sdk::MaxAdViewPosition bannerPosition = sdk::MaxAdViewPosition::TopCenter;
  sdk::MaxAdViewPosition MediumRectanglePosition = sdk::MaxAdViewPosition::BottomLeft;
  AdUnitId Android_Max_ID;
  // The MAX unit ids in use: the Android record itself, from creation on.
  AdUnitId* maxID = &Android_Max_ID;
  // The reward of the MAX rewarded ad asked for last, until its reward arrives.
  static inline RewardCallback NotifyReward;
  bool MaxBannerADLoaded = false;
  bool MaxMRecADLoaded = false;
  // Failed MAX loads in a row: interstitial, rewarded.
  int retryAttempt = 0;
  int Reward_retryAttempt = 0;
  // Paid impressions per format in this run.
  int BannerImpCount = 0;
  int RewardedImpCount = 0;
  int InterstitialImpCount = 0;
  int MRECImpCount = 0;
  int AppOpenImpCount = 0;
  bool isMediumRectCreating = false;
  // MAX interstitials shown while the app-open rule was on, and the divisor in force.
  int appopenInterval = 0;
  int interval = 0;
  // Lock-out timers running.
  int AppOpenCalls = 0;
  // A loading screen is waiting to show its ad.
  bool AdYetToDisplayed = false;
  bool ShowedAppOpenAtStart = false;

  // What is on the screen now, as the calls made and the networks' events tell it.
  struct OnScreen {
    bool maxInterstitial = false;
    bool maxRewarded = false;
    bool maxAppOpen = false;
    bool maxBanner = false;
    bool maxMRec = false;
    bool admobInterstitial = false;
    bool admobRewarded = false;
    bool admobAppOpen = false;
    bool admobBanner1 = false;
    bool admobBanner2 = false;
    bool admobMediumRect = false;
  };
  const OnScreen& onScreen() const { return onScreen_; }
  bool FullScreenAdOnScreen() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void Describe(engine::FieldVisitor& inspector) override;

  // --- Start-up and consent ---
  void MaxStart();
  void OnConsentInfoUpdated(std::optional<sdk::FormError> error);
  void LoadForm();
  void OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error);
  void OnShowForm(std::optional<sdk::FormError> error);

  // --- Ad removal: a bought period runs on the wall clock's universal time ---
  bool AreAdsRemoved() const;
  void BuyRemoveAds();
  virtual void RemoveADs();

  // --- Internet: the device's network as the platform reports it ---
  bool HasInternet() const;
  void ShowNoInternetPanel();
  void HideNoInternetPanel();
  void OpenWiFiSettings();

  // --- The loading screen: the game stands still from its start until a second after the
  // ad call ---
  void ShowLoadingPanel();
  void HideLoadingPanel();
  void OnHideLoading();
  void LoadingScreenBeforeAd(float delay = 5.0f);
  void PerformAdCallAfterDelay();
  // Kept for the scenes' controls; the loading screen owns the time scale.
  void OverRideTimeScale(float TimeScale);

  // --- The app-open lock-out ---
  void CanShowAppOpenAfterDelay();
  void AllowedToShowAppOpenAdNow();
  void CanShowAppOpenManually(bool Status);
  void StopShowingAppOpenAtInApp();
  void ForceStopAppOpen();
  // Whether an app-open show that respects the lock-out may go on now.
  bool AppOpenUnlocked() const { return AllowedToShowAppOpenAd && AppOpenCalls == 0; }

  // --- Interstitials ---
  // The paced interstitial: MAX first, AdMob as the fallback.
  virtual void ShowInterstitialWithMediation();
  // The divisor N of the rule by which every N-th MAX interstitial is followed by an
  // app-open ad.
  int CheckRemoteCofig() const;
  void ShowOnlyMaxInterstitial();
  void ShowAdMobInterstitial();
  void ShowInterstitialWithLoading(bool IsResetTimeScale = true);
  void ShowAdmobInterstitialWithLoading();
  void ShowAdmobInterstitialWithLoading(bool isResetTimeScale);
  void InitializeMaxInterstitialAds();
  void LoadMaxInterstitial();
  void ShowMaxInterstitial();
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const sdk::MaxErrorInfo& errorInfo);
  void OnInterstitialDisplayedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, const sdk::MaxErrorInfo& errorInfo,
                                            const sdk::MaxAdInfo& adInfo);
  void OnInterstitialClickedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnInterstitialHiddenEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void RequestAdMobInterstitial();

  // --- Rewarded ads: never gated by the switches or the ad-free period ---
  // Shows a rewarded ad and runs `onReward` once the network reports the reward earned;
  // with no ad ready nothing is shown and the callback is dropped.
  virtual void ShowRewardedWithMediation(RewardCallback onReward);
  void ShowMaxRewardedAd(RewardCallback _delegate);
  void ShowADMobRewarded(RewardCallback onRewarded);
  void ShowAdMobRewardedInterstitial(RewardCallback onReward);
  void ShowRewardedADMobWithLoading(RewardCallback onReward);
  void ShowRewardedWithLoading(RewardCallback onReward, bool CanShowInterstitialOnFallBack);
  void ShowRewardedWithLoading(RewardCallback onReward, bool CanShowInterstitialOnFallBack, float TimeScale);
  void ShowRewardedExample();
  void ShowRewardedInterstitialExample();
  void ShowAdMobRewardedWithLoadingExample();
  void WatchReward();
  void rewardDone();
  void InitializeMaxRewardedAds();
  void LoadMaxRewardedAd();
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const sdk::MaxErrorInfo& errorInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const sdk::MaxErrorInfo& errorInfo,
                                        const sdk::MaxAdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const sdk::MaxReward& reward,
                                       const sdk::MaxAdInfo& adInfo);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void RequestAdMobRewarded();

  // --- App-open ads ---
  virtual void ShowAdMobAppOpenAtStart();
  virtual void ShowAppOpenWithMediation();
  void ShowAdMobAppOpenImplementation();
  void ShowAdMobAppOpen();
  void ShowMaxAppOpen();
  void showAppOpen_IfReady();
  void OnAppOpenCall();
  void RequestAdMobAppOpenAd();
  void InitilializedAppOpenAD();
  void LoadMaxAppOpen();
  void OnAppOpenAdLoaded(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnAppOpenAdLoadingFailed(const std::string& adUnitId, const sdk::MaxErrorInfo& errorInfo);
  void OnAppOpenAdDisplayed(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnAppOpenAdClosed(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnAppOpenDismissedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void HideBannersOnAppOpenAd();
  void ShowBannersAfterAppOpenAd();

  // --- Banners and medium rectangles ---
  virtual void ShowTopBannerWithMediation();
  virtual void ShowMediumRect();
  virtual void HideAllBanners();
  virtual void HideMediumRect();
  void ShowAdmobTopBanners();
  void CreateAdMobBanner1();
  void CreateAdMobBanner2();
  void ShowAdMobBanner1();
  void ShowAdMobBanner2();
  void HideAdMobBanner1();
  void HideAdMobBanner2();
  void CreateMediumRectBanner();
  void ShowAdMobMediumRect();
  void HideADMobMediumRect();
  void InitializeMaxBannerAds();
  void InitializeMaxMRecAds();
  void CreateMaxBanner();
  void CreateMaxMrec();
  void ShowMaxBanner();
  void HideMaxBanner();
  void ShowMaxMRECBanner();
  void HideMaxMRECBanner();
  void OnMaxBannerAdLoadedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnMaxBannerAdLoadFailedEvent(const std::string& adUnitId, const sdk::MaxErrorInfo& errorInfo);
  void OnMaxMRecAdLoadedEvent(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void OnMaxMRecAdLoadFailedEvent(const std::string& adUnitId, const sdk::MaxErrorInfo& errorInfo);

  // --- Revenue reports of every paid impression ---
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::MaxAdInfo& impressionData);
  void onBannerAdRevenuePaidEventSolarSDK(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo);
  void onMediumRectangleRevenuePaidEventSolarSDK(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo);
  void onInterstitialRevenuePaidEventSolarSDK(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo);
  void OnRewardedAdRevenuePaidEventSolarSDK(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo);
  void OnAppOpenRevenuePaidEventSolarSDK(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo);
  void onAdmobBanner1AdRevenuePaidEventBothFirebaseSolar(const sdk::AdValue& value);
  void onAdmobBanner2AdRevenuePaidEventBothFirebaseSolar(const sdk::AdValue& value);
  void onAdmobBigBannerAdRevenuePaidEventBothFirebaseSolar(const sdk::AdValue& value);
  void onAdmobFallBackInterstitialAdRevenuePaidEventBothFirebaseSolar(const sdk::AdValue& value);
  void admobSolarSDKEvent(const std::string& adUnitid, const sdk::AdValue& value);

 private:
  sdk::AdMob* AdMob() const;
  sdk::MaxSdk* Max() const;
  sdk::ConsentService* Consent() const;

  // The remote store the switches read: the scene's, else the run's.
  const FirebaseData* RemoteValues() const;
  bool AllAdsClosed() const;
  // Interstitials, banners and app-open ads are off: ad removal or the remote switch.
  bool FormatsOff() const { return AreAdsRemoved() || AllAdsClosed(); }
  bool BannersFirstFromMax() const;
  bool AdFreePeriodRuns(engine::PlayerPrefs& prefs) const;
  float GameTime() const;
  void SetTimeScale(float scale);
  void UseTestAdUnits();
  void StartNetworks();
  void OnMaxInitialized();
  void ApplyAppOpenAfterInterstitialRule();
  // The game-time wait before the MAX load retry after `attempt` failures in a row.
  static float MaxRetryDelay(int attempt);
  // Starts a loading screen for an ad of `type`; false when one is already waiting.
  bool BeginLoadingScreen(ADType type, RewardCallback reward, float delay);
  void ShowLoadingScreenAd();
  float RewardedLoadingWait();
  // A paid MAX impression of one format: its count, its lines and its attribution record.
  void ReportMaxImpression(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo, int& counter,
                           std::string_view format, int adType);
  void ReportAttribution(std::string_view adPlatform, std::string_view mediationPlatform, const std::string& adUnitId,
                         int adType, double ecpm);
  void ShowBannerView(const std::shared_ptr<sdk::BannerView>& view, sdk::AdPosition position);
  // A standard banner of AdMob, loading and hidden; `name` in its lines ("Banner1").
  std::shared_ptr<sdk::BannerView> CreateBanner(const std::string& adUnitId, sdk::AdPosition position,
                                                std::string_view name, std::function<void()> onLoaded,
                                                void (AdsManager::*onPaid)(const sdk::AdValue&));
  void HandleAdMobAppOpenLoaded(std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::AdError> error);

  // A handler that runs `method` on this manager while it lives.
  template <class... Args>
  std::function<void(Args...)> Bound(void (AdsManager::*method)(Args...));
  template <class... Args>
  void Listen(engine::Event<Args...>& event, void (AdsManager::*method)(Args...));

  engine::Routine AfterRealtime(float seconds, void (AdsManager::*call)());
  // Keeps `shown` true while the AdMob ad is on the screen.
  void TrackShowing(sdk::FullScreenAd& ad, bool OnScreen::*shown);

  // Every subscription to the MAX events, taken off when the manager goes.
  EventSubscriptions maxSubscriptions_;
  OnScreen onScreen_;
  // The application was paused, so the next resume is a return to the game.
  bool pausedByApplication_ = false;
  // The stored end text warned about last, so a broken value costs one warning, not one a
  // frame.
  mutable std::string warnedEndTime_;
};

template <class... Args>
std::function<void(Args...)> AdsManager::Bound(void (AdsManager::*method)(Args...)) {
  engine::Ref<AdsManager> self(this);
  return [self, method](Args... args) {
    if (self) (self.Get()->*method)(args...);
  };
}

template <class... Args>
void AdsManager::Listen(engine::Event<Args...>& event, void (AdsManager::*method)(Args...)) {
  maxSubscriptions_.Add(event, Bound(method));
}

}  // namespace game

// Rewarded ads: MAX first, then a loaded AdMob ad. A reward runs only when the network
// reports it earned, and at most once for one show.
#include <memory>
#include <utility>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "remote/EditorLogger.h"

namespace game {
namespace {

// The network's reward handler for one show: it runs `reward` the first time only, so a
// network that reports the same reward twice pays once.
std::function<void(const sdk::AdReward&)> OnceOnReward(AdsManager::RewardCallback reward) {
  auto pending = std::make_shared<AdsManager::RewardCallback>(std::move(reward));
  return [pending](const sdk::AdReward&) {
    AdsManager::RewardCallback run = std::move(*pending);
    *pending = nullptr;
    if (run) run();
  };
}

constexpr float kRewardedLoadingWait = 3;
constexpr float kRewardedLoadingWaitForAdMob = 10;
// An AdMob ad that arrives while a loading screen waits is shown this long after.
constexpr float kShowArrivedRewardedSeconds = 1;

}  // namespace

void AdsManager::ShowRewardedWithMediation(RewardCallback onReward) {
  sdk::MaxSdk* max = Max();
  if (max && max->IsRewardedAdReady(maxID->RewardadUnitId)) {
    ShowMaxRewardedAd(std::move(onReward));
  } else if (admobRewardedAd) {
    ShowADMobRewarded(std::move(onReward));
  } else if (CanShowInterstitialAfterRewardedFallBack) {
    // The fallback pays the reward of an earlier MAX ad that never came, not this one.
    RewardCallback pending = std::move(NotifyReward);
    NotifyReward = nullptr;
    if (pending) pending();
    CanShowInterstitialAfterRewardedFallBack = false;
    ShowInterstitialWithMediation();
  }
  CanShowAppOpenAfterDelay();
}

void AdsManager::ShowMaxRewardedAd(RewardCallback _delegate) {
  NotifyReward = std::move(_delegate);
  sdk::MaxSdk* max = Max();
  if (!max) return;
  max->ShowRewardedAd(maxID->RewardadUnitId, "");
  max->ShowRewardedAd(maxID->RewardadUnitId, kMaxPlacement);
}

void AdsManager::ShowADMobRewarded(RewardCallback onRewarded) {
  if (admobRewardedAd) admobRewardedAd->Show(OnceOnReward(std::move(onRewarded)));
  AdToCall = nullptr;
}

// No rewarded interstitial is ever loaded, so the reward comes at once, without an ad.
void AdsManager::ShowAdMobRewardedInterstitial(RewardCallback onReward) {
  if (admobRewardedInterstitialAd) {
    admobRewardedInterstitialAd->Show(OnceOnReward(std::move(onReward)));
  } else if (onReward) {
    onReward();
  }
  CanShowAppOpenAfterDelay();
  AdToCall = nullptr;
}

void AdsManager::ShowRewardedADMobWithLoading(RewardCallback onReward) {
  if (AdYetToDisplayed) return;
  float wait = kRewardedLoadingWait;
  if (!UsePreLoadRewarded) {
    RequestAdMobRewarded();
    wait = kRewardedLoadingWaitForAdMob;
  }
  BeginLoadingScreen(ADType::Rewarded, std::move(onReward), wait);
}

void AdsManager::ShowRewardedWithLoading(RewardCallback onReward, bool CanShowInterstitialOnFallBack) {
  if (AdYetToDisplayed) return;
  CanShowInterstitialAfterRewardedFallBack = CanShowInterstitialOnFallBack;
  BeginLoadingScreen(ADType::Rewarded, std::move(onReward), RewardedLoadingWait());
}

void AdsManager::ShowRewardedWithLoading(RewardCallback onReward, bool CanShowInterstitialOnFallBack,
                                         float TimeScale) {
  if (AdYetToDisplayed) return;
  ShowRewardedWithLoading(std::move(onReward), CanShowInterstitialOnFallBack);
  CurrentTimeScale = TimeScale;
}

// Without a MAX ad ready, both networks are asked and the wait grows for AdMob's answer.
float AdsManager::RewardedLoadingWait() {
  sdk::MaxSdk* max = Max();
  if (max && max->IsRewardedAdReady(maxID->RewardadUnitId)) return kRewardedLoadingWait;
  LoadMaxRewardedAd();
  if (UsePreLoadRewarded) return kRewardedLoadingWait;
  RequestAdMobRewarded();
  return kRewardedLoadingWaitForAdMob;
}

void AdsManager::ShowRewardedExample() {
  ShowRewardedWithMediation([] { EditorLogger::Log("User earned reward (AdMob Rewarded)."); });
}

void AdsManager::ShowRewardedInterstitialExample() {
  ShowAdMobRewardedInterstitial([] { EditorLogger::Log("User earned reward (AdMob Rewarded Interstitial)."); });
}

void AdsManager::ShowAdMobRewardedWithLoadingExample() {
  ShowRewardedWithMediation([] { EditorLogger::Log("User watched rewarded"); });
}

void AdsManager::WatchReward() {
  engine::Ref<AdsManager> self(this);
  ShowMaxRewardedAd([self] {
    if (self) self->rewardDone();
  });
}

void AdsManager::rewardDone() {}

// --- MAX ---

void AdsManager::InitializeMaxRewardedAds() {
  sdk::MaxSdk* max = Max();
  if (!max) return;
  sdk::MaxAdEvents& events = max->Rewarded;
  Listen(events.OnAdLoadedEvent, &AdsManager::OnRewardedAdLoadedEvent);
  Listen(events.OnAdLoadFailedEvent, &AdsManager::OnRewardedAdLoadFailedEvent);
  Listen(events.OnAdDisplayedEvent, &AdsManager::OnRewardedAdDisplayedEvent);
  Listen(events.OnAdClickedEvent, &AdsManager::OnRewardedAdClickedEvent);
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::OnRewardedAdRevenuePaidEvent);
  Listen(events.OnAdHiddenEvent, &AdsManager::OnRewardedAdHiddenEvent);
  Listen(events.OnAdDisplayFailedEvent, &AdsManager::OnRewardedAdFailedToDisplayEvent);
  Listen(events.OnAdReceivedRewardEvent, &AdsManager::OnRewardedAdReceivedRewardEvent);
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::OnAdRevenuePaidEvent);
  Listen(events.OnAdRevenuePaidEvent, &AdsManager::OnRewardedAdRevenuePaidEventSolarSDK);
  LoadMaxRewardedAd();
}

void AdsManager::LoadMaxRewardedAd() {
  if (sdk::MaxSdk* max = Max()) max->LoadRewardedAd(maxID->RewardadUnitId);
}

void AdsManager::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  Reward_retryAttempt = 0;
}

void AdsManager::OnRewardedAdLoadFailedEvent(const std::string& /*adUnitId*/, const sdk::MaxErrorInfo& /*errorInfo*/) {
  ++Reward_retryAttempt;
  Invoke("LoadMaxRewardedAd", &AdsManager::LoadMaxRewardedAd, MaxRetryDelay(Reward_retryAttempt));
}

void AdsManager::OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  onScreen_.maxRewarded = true;
}

// The reward stays pending: a closed ad pays nothing, and the next show replaces it.
void AdsManager::OnRewardedAdFailedToDisplayEvent(const std::string& /*adUnitId*/,
                                                  const sdk::MaxErrorInfo& /*errorInfo*/,
                                                  const sdk::MaxAdInfo& /*adInfo*/) {
  LoadMaxRewardedAd();
}

void AdsManager::OnRewardedAdClickedEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {}

void AdsManager::OnRewardedAdHiddenEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {
  onScreen_.maxRewarded = false;
  LoadMaxRewardedAd();
}

// The one place a MAX reward is paid; it is taken before it runs, so a second report of the
// same reward finds nothing.
void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/, const sdk::MaxReward& /*reward*/,
                                                 const sdk::MaxAdInfo& /*adInfo*/) {
  RewardCallback reward = std::move(NotifyReward);
  NotifyReward = nullptr;
  if (reward) reward();
}

void AdsManager::OnRewardedAdRevenuePaidEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& /*adInfo*/) {}

// --- AdMob ---

void AdsManager::RequestAdMobRewarded() {
  sdk::AdMob* adMob = AdMob();
  if (!adMob) return;
  engine::Ref<AdsManager> self(this);
  adMob->LoadRewarded(admobRewardedAdUnitId, sdk::AdRequest{},
                      [self](std::shared_ptr<sdk::RewardedAd> ad, std::optional<sdk::AdError> error) {
                        if (!self) return;
                        if (error && error->code != 0) {
                          EditorLogger::Log("AdMob Rewarded Failed to Load: " + error->message);
                          return;
                        }
                        if (!ad) return;
                        self->admobRewardedAd = ad;
                        self->TrackShowing(*ad, &OnScreen::admobRewarded);
                        if (!self->UsePreLoadRewarded && self->AdYetToDisplayed) {
                          self->StartCoroutine(
                              self->AfterRealtime(kShowArrivedRewardedSeconds, &AdsManager::PerformAdCallAfterDelay));
                        }
                        std::weak_ptr<sdk::RewardedAd> closing = ad;
                        ad->OnAdFullScreenContentClosed.Subscribe([self, closing] {
                          if (!self) return;
                          // A later ad may have taken its place already.
                          if (self->admobRewardedAd == closing.lock()) self->admobRewardedAd.reset();
                          EditorLogger::Log("AdMob Rewarded Closed -> Reloading...");
                          if (self->UsePreLoadRewarded) self->RequestAdMobRewarded();
                        });
                        EditorLogger::Log("AdMob Rewarded Loaded.");
                      });
}

}  // namespace game

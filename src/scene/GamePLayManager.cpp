#include "scene/GamePLayManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/FirebaseData.h"
#include "shell/GameSounds.h"
#include "shell/InAppReviewManager.h"
#include "shell/RatingKeys.h"
#include "shell/SessionTracker.h"
#include "shell/SoundManager.h"
#include "shell/rateUsManager.h"

namespace game {
namespace {

// The countdown box shows over the last seconds of the wait.
constexpr float kCountdownSeconds = 5;

constexpr std::string_view kCutSceneWatchedKey = "CutSceneWatched";
// The item with this tag counts as unlocked once the opening is over.
constexpr std::string_view kOpeningUnlockTag = "CAN3";

// The opening's keys are written without a flush of their own; the store's next save
// takes them.
engine::PlayerPrefs* Prefs() {
  PlayerPreferenceManager* preferences = Services::Preferences();
  return preferences ? &preferences->prefs() : nullptr;
}

int StoredInt(std::string_view key) {
  const engine::PlayerPrefs* prefs = Prefs();
  return prefs ? prefs->GetInt(key, 0) : 0;
}

void StoreInt(std::string_view key, int value) {
  if (engine::PlayerPrefs* prefs = Prefs()) prefs->SetInt(key, value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool AdsRemoved() {
  const AdsManager* ads = Services::Ads();
  return ads && ads->AreAdsRemoved();
}

bool AutoAdEnabled() {
  const FirebaseData* remoteValues = Services::RemoteValues();
  return remoteValues && remoteValues->enableAutoAd();
}

bool AutoAdsWanted() { return AutoAdEnabled() && !AdsRemoved(); }

}  // namespace

GamePLayManager* GamePLayManager::instance() { return Services::Registry(); }

void GamePLayManager::Awake() {
  if (!instance()) Services::Install(*this);
  if (SoundManager* sound = Services::Sound()) sound->PlayMusic(GameSounds::gameplayMusic, true);
}

// The cut scene is marked as seen as soon as it starts, so a player who quits during it
// does not see it again.
void GamePLayManager::Start() {
  if (AdsManager* ads = Services::Ads()) ads->ShowTopBannerWithMediation();
  const bool firstOpening = StoredInt(kCutSceneWatchedKey) == 0;
  ActivateCutScene();
  if (firstOpening) {
    StoreInt(kCutSceneWatchedKey, 1);
    Invoke("DisableCutScene", &GamePLayManager::DisableCutScene, kCutSceneSeconds);
  }
  Invoke("Active_RateUs", &GamePLayManager::Active_RateUs, kRateUsPromptSeconds);
}

void GamePLayManager::ActivateCutScene() {
  if (StoredInt(kCutSceneWatchedKey) == 0) {
    SetShown(CutScene, true);
  } else {
    SetShown(canvas, true);
    ShowRemoveAdPanel();
  }
}

void GamePLayManager::DisableCutScene() {
  SetShown(CutScene, false);
  ShowRemoveAdPanel();
}

// A second opening adds a second automatic-interstitial routine; the first keeps running.
void GamePLayManager::ShowRemoveAdPanel() {
  if (PlayerPreferenceManager* preferences = Services::Preferences();
      preferences && !preferences->GetTagBool(kOpeningUnlockTag)) {
    preferences->SetTagBool(kOpeningUnlockTag, true);
  }
  if (AdsRemoved()) {
    SetShown(gamePlay, true);
    SetShown(camera, false);
  } else {
    engine::Log::Info("<color=yellow>Showing Medium Rect Banner with RemoveAd</color>");
    SetShown(removeAdsPanel, true);
    if (AdsManager* ads = Services::Ads()) ads->ShowMediumRect();
  }
  if (AutoAdsWanted()) autoAdCoroutine_ = StartCoroutine(AutoShowInterstitialAd());
}

void GamePLayManager::ShowReviewPanel() {
  InAppReviewManager* review = InAppReviewManager::Instance();
  if (!review || StoredInt(kReviewShownKey) != 0) return;
  review->RequestReview();
  StoreInt(kReviewShownKey, 1);
}

// The prompt comes once per install: whatever happened, the status leaves 0.
void GamePLayManager::Active_RateUs() {
  if (StoredInt(kRateUsStatusKey) == 0) {
    if (rateUsManager* rateUs = rateUsManager::instance()) rateUs->activeRateUs();
  }
  StoreInt(kRateUsStatusKey, 1);
}

void GamePLayManager::ClickButton() {
  if (SoundManager* sound = Services::Sound()) sound->PlayButtonSound(GameSounds::buttonClick);
}

void GamePLayManager::ReloadScene() { world().scenes().LoadScene(world().scenes().GetActiveScene().name()); }

void GamePLayManager::ShowInterstitialAdWithLoading() {
  if (AdsManager* ads = Services::Ads()) ads->ShowInterstitialWithMediation();
}

void GamePLayManager::ShowTopBannerWithMediation() {
  if (AdsManager* ads = Services::Ads()) ads->ShowTopBannerWithMediation();
}

void GamePLayManager::ShowBigBannerWithMediation() {
  engine::Log::Info("<color=yellow>Showing Medium Rect Banner</color>");
  if (AdsManager* ads = Services::Ads()) ads->ShowMediumRect();
}

void GamePLayManager::HideAllBanners() {
  if (AdsManager* ads = Services::Ads()) ads->HideAllBanners();
}

void GamePLayManager::timeDown() { world().time().SetTimeScale(kSlowTimeScale); }

void GamePLayManager::timeUP() { world().time().SetTimeScale(1); }

void GamePLayManager::ShowDoubleButton() { StartCoroutine(ShowDoubleButtonForTime()); }

// Each served order starts its own window; an earlier one may hide the button first.
engine::Routine GamePLayManager::ShowDoubleButtonForTime() {
  if (pizzaClaimButton) pizzaClaimButton->SetActive(true);
  co_await engine::WaitForSeconds{kDoubleButtonSeconds};
  if (pizzaClaimButton) pizzaClaimButton->SetActive(false);
}

void GamePLayManager::GetDoubleReward() {
  AdsManager* ads = Services::Ads();
  if (!ads) return;
  engine::Ref<GamePLayManager> self(this);
  ads->ShowRewardedWithMediation([self] {
    if (self) self->GetReward();
  });
}

void GamePLayManager::GetReward() {
  if (PlayerPreferenceManager* preferences = Services::Preferences()) preferences->AddCoins(kDoubleRewardCoins);
}

void GamePLayManager::ShowSkipOvenButton() { StartCoroutine(ShowSkipOvenTimeButtonForTime()); }

engine::Routine GamePLayManager::ShowSkipOvenTimeButtonForTime() {
  if (SkipOvenTimeButton) SkipOvenTimeButton->gameObject().SetActive(true);
  co_await engine::WaitForSeconds{kSkipOvenButtonSeconds};
  if (SkipOvenTimeButton) SkipOvenTimeButton->gameObject().SetActive(false);
}

void GamePLayManager::ResetAutoAdTimer() {
  if (autoAdCoroutine_) {
    StopCoroutine(autoAdCoroutine_);
    autoAdCoroutine_ = {};
  }
  if (AutoAdsWanted()) autoAdCoroutine_ = StartCoroutine(AutoShowInterstitialAd());
  ShowTimerParent(false);
}

engine::Routine GamePLayManager::AutoShowInterstitialAd() {
  while (true) {
    waitTime = AutoAdWait();
    // However short the wait, one frame passes per cycle.
    if (waitTime <= 0) co_await engine::NextFrame{};
    while (waitTime > 0) {
      waitTime -= world().time().deltaTime();
      if (waitTime <= kCountdownSeconds) {
        ShowTimerParent(true);
        // The last frame may take the wait past 0: the box still reads 1.
        ShowCountdown(std::max(1, int(std::ceil(waitTime))));
      } else {
        ShowTimerParent(false);
      }
      co_await engine::NextFrame{};
    }
    ShowTimerParent(false);
    AdsManager* ads = Services::Ads();
    if (AutoAdEnabled() && ads) ads->ShowInterstitialWithMediation();
  }
}

// The launch number picks the wait; a shop opened without the launch count (a test of
// its own) waits as on a first launch.
float GamePLayManager::AutoAdWait() const {
  const FirebaseData* remoteValues = Services::RemoteValues();
  if (!remoteValues) return 0.0f;
  const SessionTracker* sessions = Services::Sessions();
  return float(remoteValues->autoAd_Time(sessions ? sessions->EntryCount() : 1));
}

// Written every frame of the countdown, so the label is only touched when its number changes.
void GamePLayManager::ShowCountdown(int secondsLeft) const {
  if (!timerText) return;
  char label[32];
  const auto written = fmt::format_to_n(label, sizeof label, "Ad Start in {}", secondsLeft);
  const std::string_view text(label, std::min(written.size, sizeof label));
  if (timerText->text != text) timerText->text.assign(text);
}

void GamePLayManager::ShowTimerParent(bool shown) const {
  if (timerParent && timerParent->activeSelf() != shown) timerParent->SetActive(shown);
}

void GamePLayManager::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("taskButton", taskButton);
  inspector.Field("pickButton", pickButton);
  inspector.Field("dropButton", dropButton);
  inspector.Field("myPan", myPan);
  inspector.Field("tutorialArrow", tutorialArrow);
  inspector.Field("orderPanelPrefab", orderPanelPrefab);
  inspector.Field("orderPanelParent", orderPanelParent);
  inspector.Field("timerText", timerText);
  inspector.Field("timerParent", timerParent);
  inspector.Field("adIcon", adIcon);
  inspector.Field("buyButton", buyButton);
  inspector.Field("spawner", spawner);
  inspector.Field("gamePlay", gamePlay);
  inspector.Field("removeAdsPanel", removeAdsPanel);
  inspector.Field("camera", camera);
  inspector.Field("canvas", canvas);
  inspector.Field("pizzaClaimButton", pizzaClaimButton);
  inspector.Field("SkipOvenTimeButton", SkipOvenTimeButton);
  inspector.Field("CutScene", CutScene);
  inspector.Field("waitTime", waitTime);
}

}  // namespace game

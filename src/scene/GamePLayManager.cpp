#include "scene/GamePLayManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ads/AdsManager.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/FirebaseData.h"
#include "shell/GameSounds.h"
#include "shell/SessionTracker.h"
#include "shell/SoundManager.h"

namespace game {
namespace {

// The countdown box shows over the last seconds of the wait.
constexpr float kCountdownSeconds = 5;

bool AutoAdEnabled() {
  const FirebaseData* remoteValues = Services::RemoteValues();
  return remoteValues && remoteValues->enableAutoAd();
}

bool AutoAdsWanted() {
  const AdsManager* ads = Services::Ads();
  return AutoAdEnabled() && !(ads && ads->AreAdsRemoved());
}

}  // namespace

GamePLayManager* GamePLayManager::instance() { return Services::Registry(); }

void GamePLayManager::Awake() {
  if (!instance()) Services::Install(*this);
  if (SoundManager* sound = Services::Sound()) sound->PlayMusic(GameSounds::gameplayMusic, true);
}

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
        ShowCountdown(int(std::ceil(waitTime)));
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

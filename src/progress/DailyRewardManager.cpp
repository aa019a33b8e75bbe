/*
 * Drives the daily reward screen on top of the stored preferences, which decide what can be
 * claimed and when. Start wires the buttons, corrects a claim time lying in the future, then draws
 * the slots and starts the countdown. A claim from a slot or from the outside button ends in
 * OnClaimButton, which pays through the preferences, opens the popup and redraws. The popup's
 * index and amount stay in this object so that a later ad callback can pay the same amount again.
 * Ad callbacks hold a Ref and check it, as the screen may be gone by then.
 */
#include "progress/DailyRewardManager.h"

#include <fmt/format.h>

#include <cmath>

#include "ads/AdsManager.h"
#include "engine/calendar/DateTimeText.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/GameSounds.h"
#include "shell/SoundManager.h"

namespace game {

DailyRewardManager* DailyRewardManager::Instance() { return instance_.Get(); }

void DailyRewardManager::Awake() { instance_ = *this; }

void DailyRewardManager::Start() {
  if (SoundManager* sound = Services::Sound()) sound->PlayMusic(GameSounds::mainMenuMusic, true);
  if (rewardPopupPanel) rewardPopupPanel->SetActive(false);
  if (externalClaimButton) {
    // Clearing first keeps one tap from calling the handler twice if the button already had
    // listeners.
    externalClaimButton->onClick.RemoveAllListeners();
    externalClaimButton->onClick.AddListener(*this, &DailyRewardManager::OnExternalClaim);
  }
  if (rewardPopupCloseButton) {
    rewardPopupCloseButton->onClick.RemoveAllListeners();
    rewardPopupCloseButton->onClick.AddListener(*this, &DailyRewardManager::CloseRewardPopup);
  }
  // This has to come before the first RefreshUI and UpdateTimer, so that both already work from
  // the corrected claim time.
  if (PlayerPreferenceManager* preferences = Preferences()) DateBackAClaimFromTheFuture(*preferences);
  RefreshUI();
  // Called once directly so the countdown is filled in at once, without waiting for the first
  // repeat.
  UpdateTimer();
  InvokeRepeating("UpdateTimer", &DailyRewardManager::UpdateTimer, 1, 1);
}

void DailyRewardManager::RefreshUI() {
  PlayerPreferenceManager* preferences = Preferences();
  if (!preferences) return;
  bool anyClaimable = false;
  for (std::size_t i = 0; i < rewardSlots.size(); ++i) {
    DailyRewardSlot* slot = rewardSlots[i].Get();
    // The two lists are matched by position, so a slot without a reward at its index is left
    // untouched.
    if (!slot || i >= rewards.size()) continue;
    // Setup goes before SetState, because it gives the slot its index, manager and button
    // listener.
    slot->Setup(rewards[i], int(i), *this, nextRewardTimerText.Get());
    const std::string_view state = preferences->GetDailyRewardState(int(i));
    slot->SetState(state);
    // One claimable day is enough to show the outside button. The countinue object is switched the
    // opposite way, so the two are never both turned on here.
    anyClaimable = anyClaimable || state == "CLAIM";
  }
  if (externalClaimButton) {
    externalClaimButton->gameObject().SetActive(anyClaimable);
    externalClaimButton->interactable = anyClaimable;
    if (countinue) countinue->SetActive(!anyClaimable);
  }
}

void DailyRewardManager::OnClaimButton(int index) {
  PlayerPreferenceManager* preferences = Preferences();
  // Only the day the preferences have reached may be claimed; a tap carrying another day's index
  // does nothing.
  if (!preferences || index != preferences->DailyRewardDay()) return;
  if (index < 0 || std::size_t(index) >= rewards.size()) return;
  const int amount = rewards[std::size_t(index)].rewardAmount;
  // The preferences have the last word: if they refuse the claim, no popup opens and nothing is
  // redrawn.
  if (!preferences->ClaimDailyReward(amount)) return;
  ShowRewardPopup(index, amount);
  RefreshUI();
}

void DailyRewardManager::OnExternalClaim() {
  if (const PlayerPreferenceManager* preferences = Preferences()) {
    // Uses the same path as a slot's button, so the same checks apply.
    OnClaimButton(preferences->DailyRewardDay());
  }
}

void DailyRewardManager::ShowRewardPopup(int index, int amount) {
  if (!rewardPopupPanel) return;
  // Kept for OnDoubleReward, which runs later from the ad callback and gets no arguments.
  currentRewardIndex = index;
  currentRewardAmount = amount;
  if (rewardPopupIcon && index >= 0 && std::size_t(index) < rewards.size()) {
    rewardPopupIcon->sprite = rewards[std::size_t(index)].rewardIcon;
  }
  rewardPopupPanel->SetActive(true);
  // The button is shown again for each popup, since a paid double reward hides it.
  if (doubleRewardButton) {
    doubleRewardButton->onClick.RemoveAllListeners();
    doubleRewardButton->onClick.AddListener(*this, &DailyRewardManager::ShowRewardedDouble);
    doubleRewardButton->gameObject().SetActive(true);
  }
}

// The extra amount is paid when the ad reports its reward, and only then: a tap on the
// double button without a watched ad pays nothing, and the button goes once it has paid.
void DailyRewardManager::ShowRewardedDouble() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowRewardedWithMediation([manager = engine::Ref<DailyRewardManager>(*this)] {
      if (manager) manager->OnDoubleReward();
    });
  }
}

void DailyRewardManager::OnDoubleReward() {
  // CloseRewardPopup sets the index to -1, so a reward reported after the popup has closed pays
  // nothing.
  if (currentRewardIndex < 0) return;
  // Adds the claimed amount a second time: a claim of 50 coins comes to 100 in all.
  if (PlayerPreferenceManager* preferences = Preferences()) preferences->AddCoins(currentRewardAmount);
  if (doubleRewardButton) doubleRewardButton->gameObject().SetActive(false);
  RefreshUI();
}

void DailyRewardManager::CloseRewardPopup() {
  if (rewardPopupPanel) rewardPopupPanel->SetActive(false);
  if (doubleRewardButton) doubleRewardButton->gameObject().SetActive(true);
  // Marks that no reward is pending, which is what OnDoubleReward tests.
  currentRewardIndex = -1;
  currentRewardAmount = 0;
}

// Works the wait out afresh from the preferences' clock on each call instead of counting down, so
// a late or skipped tick leaves no lasting error.
void DailyRewardManager::UpdateTimer() {
  const PlayerPreferenceManager* preferences = Preferences();
  if (!preferences) return;
  const engine::TimeSpan left = preferences->GetNextDailyRewardTime() - preferences->clock().Now();
  const std::string text = CountdownText(left.TotalSeconds());
  if (nextRewardTimerText) nextRewardTimerText->text = text;
  for (const engine::Ref<DailyRewardSlot>& slot : rewardSlots) {
    if (slot) slot->UpdateTimerText(text);
  }
}

std::string DailyRewardManager::CountdownText(double secondsLeft) {
  // Fractions are cut off and a wait already over counts as 0. For 3661.9 seconds, whole is 3661,
  // which gives 1 hour, 1 minute and 1 second: "01:01:01".
  const long long whole = secondsLeft > 0 ? static_cast<long long>(secondsLeft) : 0;
  const long long hours = whole / 3600 % 24;
  const long long minutes = whole / 60 % 60;
  const long long seconds = whole % 60;
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void DailyRewardManager::TestUnlockNextRewardEarly() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowRewardedWithMediation([manager = engine::Ref<DailyRewardManager>(*this)] {
      if (manager) manager->ClaimNextRewardDirectlyWithPopup();
    });
  }
}

// Unlike OnClaimButton, this uses the forced claim and does not ask whether the day is claimable
// yet. The index is still checked, because it is used to read the rewards list.
void DailyRewardManager::ClaimNextRewardDirectlyWithPopup() {
  PlayerPreferenceManager* preferences = Preferences();
  if (!preferences) return;
  const int index = preferences->DailyRewardDay();
  if (index < 0 || std::size_t(index) >= rewards.size()) return;
  const int amount = rewards[std::size_t(index)].rewardAmount;
  // The day and amount were read before this call, so the popup shows the reward being claimed
  // even if the claim moves the calendar on.
  preferences->ForceClaimNextDailyReward(amount);
  ShowRewardPopup(index, amount);
  RefreshUI();
}

void DailyRewardManager::DateBackAClaimFromTheFuture(PlayerPreferenceManager& preferences) {
  const engine::DateTime now = preferences.clock().Now();
  const engine::DateTime claimed = preferences.LastDailyRewardClaim();
  // A claim stamped exactly now is left alone; only a later one is rewritten.
  if (claimed <= now) return;
  engine::Log::Warning(fmt::format(
      "DailyRewardManager: the last daily claim ({}) lies after the clock's time ({}); the clock "
      "was moved back, so the claim now counts from this moment",
      engine::FormatGeneral(claimed), engine::FormatGeneral(now)));
  preferences.SetLastDailyRewardClaim(now);
}

// Callers must handle null: the warning is logged here, and they simply return or skip the step.
PlayerPreferenceManager* DailyRewardManager::Preferences() const {
  PlayerPreferenceManager* preferences = Services::Preferences();
  if (!preferences) {
    engine::Log::Warning(fmt::format(
        "DailyRewardManager on \"{}\": no player preferences; the calendar cannot be shown",
        gameObject().Path()));
  }
  return preferences;
}

void DailyRewardManager::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("rewardSlots", rewardSlots);
  inspector.Field("externalClaimButton", externalClaimButton);
  inspector.Field("nextRewardTimerText", nextRewardTimerText);
  inspector.Field("rewardPopupPanel", rewardPopupPanel);
  inspector.Field("countinue", countinue);
  inspector.Field("rewardPopupIcon", rewardPopupIcon);
  inspector.Field("rewardPopupText", rewardPopupText);
  inspector.Field("rewardPopupCloseButton", rewardPopupCloseButton);
  inspector.Field("doubleRewardButton", doubleRewardButton);
  inspector.Field("currentRewardIndex", currentRewardIndex);
  inspector.Field("currentRewardAmount", currentRewardAmount);
  inspector.Field("claim", claim);
}

}  // namespace game

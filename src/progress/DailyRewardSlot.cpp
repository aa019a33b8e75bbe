/*
 * Shows one calendar day and passes its claim on to the manager. The manager calls Setup and then
 * SetState, which sets the status word and whether the button can be pressed. A tap locks the
 * button, pulses the icon and, after kClaimDelay, asks the manager to claim dayIndex. The slot
 * does not mark itself claimed; its new state arrives with the manager's next refresh.
 */
#include "progress/DailyRewardSlot.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/DailyRewardManager.h"

namespace game {

void DailyRewardSlot::Setup(const DailyRewardData& data, int index, DailyRewardManager& mgr,
                            engine::Text* extTimerText) {
  dayIndex = index;
  manager = mgr;
  timerText = extTimerText;
  if (rewardText) rewardText->text = data.rewardText;
  if (claimButton) {
    // The manager runs Setup on every refresh, so without this clearing the listeners would pile
    // up and one tap would claim several times.
    claimButton->onClick.RemoveAllListeners();
    claimButton->onClick.AddListener(*this, &DailyRewardSlot::OnClaimClicked);
  }
}

void DailyRewardSlot::SetState(std::string_view state) {
  if (state == "CLAIM") {
    SetStateInternal(RewardState::Claim);
  } else if (state == "CLAIMED") {
    SetStateInternal(RewardState::Claimed);
  } else {
    SetStateInternal(RewardState::Locked);
  }
}

void DailyRewardSlot::SetStateInternal(RewardState state) {
  currentState = state;
  switch (state) {
    case RewardState::Locked:
      if (statusText) statusText->text = "LOCKED";
      SetClaimable(false);
      break;
    case RewardState::Claimed:
      if (statusText) statusText->text = "CLAIMED";
      SetClaimable(false);
      break;
    case RewardState::Claim:
      if (statusText) statusText->text = "CLAIM";
      SetClaimable(true);
      if (DailyRewardManager* registered = DailyRewardManager::Instance()) registered->claim = true;
      break;
  }
}

void DailyRewardSlot::OnClaimClicked() {
  if (currentState != RewardState::Claim) return;
  // Stops a second tap during the delay, when currentState is still Claim.
  SetClaimable(false);
  PlayClaimAnimation();
  // Real time: the claim lands even while the game stands still behind a panel.
  world().tweens().DelayedCall(kClaimDelay, [slot = engine::Ref<DailyRewardSlot>(*this)] {
    if (slot) slot->ClaimAfterAnimation();
  });
}

void DailyRewardSlot::PlayClaimAnimation() {
  if (!icon) return;
  engine::TweenManager& tweens = world().tweens();
  // An earlier pulse may have been cut off midway; ending it and resetting the scale makes this
  // one start from 1.
  tweens.KillAll(*icon);
  icon->SetLocalScale({1, 1, 1});
  // Two loops of 0.3 seconds, up to 1.25 and back, fill the 0.6 seconds of kClaimDelay.
  tweens.Scale(*icon, 1.25f, kClaimDelay / 2)
      .SetEase(engine::Ease::OutQuad)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetUpdate(true);
}

void DailyRewardSlot::UpdateTimerText(std::string_view text) {
  if (timerText) timerText->text = std::string(text);
}

void DailyRewardSlot::SetClaimable(bool claimable) {
  if (claimButton) claimButton->interactable = claimable;
}

void DailyRewardSlot::ClaimAfterAnimation() {
  // The manager checks the day again, so a claim that is out of date by now is dropped there.
  if (manager) manager->OnClaimButton(dayIndex);
}

void DailyRewardSlot::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("icon", icon);
  inspector.Field("rewardText", rewardText);
  inspector.Field("statusText", statusText);
  inspector.Field("claimButton", claimButton);
  inspector.Field("dayIndex", dayIndex);
  inspector.Field("manager", manager);
  inspector.Field("currentState", currentState);
  inspector.Field("timerText", timerText);
}

}  // namespace game

/*
 * Repaints the daily calendar from the reward manager's state each frame, changing colours and
 * words but never the rewards themselves. LateUpdate does nothing without a calendar, and each
 * other reference is checked before use, so a partly wired calendar still shows what it can.
 */
#include "scenes/menu/CalendarLook.h"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/DailyRewardManager.h"
#include "scenes/menu/MenuBuild.h"

namespace scenes::menu {
namespace {

engine::Color DayColour(game::DailyRewardSlot::RewardState state) {
  switch (state) {
    case game::DailyRewardSlot::RewardState::Claim: return {0.55f, 0.30f, 0.08f, 1};
    case game::DailyRewardSlot::RewardState::Claimed: return {0.12f, 0.32f, 0.18f, 1};
    case game::DailyRewardSlot::RewardState::Locked: break;
  }
  return colours::Card();
}

}  // namespace

void CalendarLook::LateUpdate() {
  if (!calendar) return;
  PaintDays();
  // A negative index means there is no current reward, so the popup keeps its words.
  if (calendar->rewardPopupText && calendar->currentRewardIndex >= 0) {
    calendar->rewardPopupText->text = fmt::format("+{} coins", PaidForTheDay());
  }
  if (cardLine) {
    const std::string timer = calendar->nextRewardTimerText ? calendar->nextRewardTimerText->text : std::string();
    cardLine->text = AnyDayClaimable() ? "A reward is waiting!" : "Next in " + timer;
  }
}

void CalendarLook::PaintDays() {
  for (const engine::Ref<game::DailyRewardSlot>& slot : calendar->rewardSlots) {
    if (!slot || !slot->claimButton) continue;
    if (auto* card = slot->claimButton->GetComponent<engine::Image>()) card->color = DayColour(slot->currentState);
  }
}

// The double button goes once it has paid the day's amount a second time.
int CalendarLook::PaidForTheDay() const {
  // For 50 coins this gives 100 once the button is hidden, and 50 while it shows or if there is
  // none. activeSelf looks at the button alone, so closing the popup around it does not count as
  // doubling.
  const bool doubled = calendar->doubleRewardButton && !calendar->doubleRewardButton->gameObject().activeSelf();
  return calendar->currentRewardAmount * (doubled ? 2 : 1);
}

bool CalendarLook::AnyDayClaimable() const {
  for (const engine::Ref<game::DailyRewardSlot>& slot : calendar->rewardSlots) {
    if (slot && slot->currentState == game::DailyRewardSlot::RewardState::Claim) return true;
  }
  return false;
}

void CalendarLook::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("calendar", calendar);
  inspector.Field("cardLine", cardLine);
}

}  // namespace scenes::menu

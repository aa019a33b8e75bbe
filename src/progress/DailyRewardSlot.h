#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DailyRewardManager;

// One day of the calendar, as the scene sets it.
struct DailyRewardData {
  std::string rewardText;  // shown on the day's slot
  std::string rewardIcon;  // the picture the popup shows
  int rewardAmount = 0;    // coins the claim pays
};

// One day's slot of the seven-day calendar: its reward, a status word and a claim button.
class DailyRewardSlot final : public engine::Behaviour {
 public:
  enum class RewardState { Locked = 0, Claim = 1, Claimed = 2 };

  // How long the icon's animation plays before the claim lands, in real seconds.
  static constexpr float kClaimDelay = 0.6f;

  engine::Ref<engine::Transform> icon;  // pulses when the day is claimed
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> statusText;
  engine::Ref<engine::Button> claimButton;
  int dayIndex = 0;
  engine::Ref<DailyRewardManager> manager;
  RewardState currentState = RewardState::Locked;
  engine::Ref<engine::Text> timerText;  // the manager's countdown, copied here

  void Setup(const DailyRewardData& data, int index, DailyRewardManager& mgr,
             engine::Text* extTimerText);
  // "CLAIM", "CLAIMED"; anything else locks the slot.
  void SetState(std::string_view state);
  void SetStateInternal(RewardState state);
  void OnClaimClicked();
  void PlayClaimAnimation();
  void UpdateTimerText(std::string_view text);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void SetClaimable(bool claimable);
  void ClaimAfterAnimation();
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "progress/DailyRewardSlot.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PlayerPreferenceManager;

// The seven-day reward calendar: one slot per day, a shared countdown to the next claim, an
// outside claim button, a popup for the reward just claimed with a double-reward button, and
// a day unlocked early for a rewarded ad. The timing rule and the stored calendar are the
// preferences'; this screen shows them and calls the claims.
//
// A last claim stamped in the future (the clock was moved back) would hold the calendar for
// as long as the clock is behind; on opening, the screen dates it to now, with a warning, so
// the next day waits a day at most. The day reached and the coins are kept.
class DailyRewardManager final : public engine::Behaviour {
 public:
  // The last manager created.
  static DailyRewardManager* Instance();

  // Parallel, one entry per day in day order.
  std::vector<DailyRewardData> rewards;
  std::vector<engine::Ref<DailyRewardSlot>> rewardSlots;

  engine::Ref<engine::Button> externalClaimButton;
  engine::Ref<engine::Text> nextRewardTimerText;

  engine::Ref<engine::GameObject> rewardPopupPanel;
  engine::Ref<engine::GameObject> countinue;  // shown when nothing can be claimed
  engine::Ref<engine::Image> rewardPopupIcon;
  engine::Ref<engine::Text> rewardPopupText;
  engine::Ref<engine::Button> rewardPopupCloseButton;
  engine::Ref<engine::Button> doubleRewardButton;

  int currentRewardIndex = -1;  // -1 while no popup reward is pending
  int currentRewardAmount = 0;
  // Set the first time any day becomes claimable; never cleared.
  bool claim = false;

  void Awake() override;
  void Start() override;

  void RefreshUI();
  void OnClaimButton(int index);
  void OnExternalClaim();
  void ShowRewardPopup(int index, int amount);
  void ShowRewardedDouble();
  void OnDoubleReward();
  void CloseRewardPopup();
  void UpdateTimer();
  void TestUnlockNextRewardEarly();
  void ClaimNextRewardDirectlyWithPopup();

  // "HH:MM:SS" of the wait left, the hours within the day.
  static std::string CountdownText(double secondsLeft);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  PlayerPreferenceManager* Preferences() const;
  void DateBackAClaimFromTheFuture(PlayerPreferenceManager& preferences);
  static inline engine::Ref<DailyRewardManager> instance_;
};

}  // namespace game

/*
 * Spins a prize wheel and hands out what it lands on. Starting a spin takes one from the spin
 * count, then a coroutine picks the winner first and turns the wheel to that slice over several
 * frames. The result panel opens at the end, and the prize is copied into amount and extraSpin,
 * which claiming later pays out. isSpinning blocks a second start while the wheel turns.
 */
#include "progress/SpinWheel.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "progress/SpinCountManager.h"

namespace game {

// Full turns, plus the start of the winning slice, plus half a slice to reach its middle, less a
// quarter turn. With 8 slices, winner 2 and 5 rotations: 1800 + 90 + 22.5 - 90 = 1822.5. The
// coroutine negates the result.
float SpinWheel::TargetAngle(int slices, int winner, int extraRotations) {
  const float slice = 360.0f / float(slices);
  return float(extraRotations) * 360.0f + slice * float(winner) + slice / 2 - 90.0f;
}

void SpinWheel::Start() {
  if (congratsPanel) congratsPanel->SetActive(false);
  SetupWheelText();
}

void SpinWheel::SetupWheelText() {
  for (WheelReward& reward : rewards) {
    if (reward.sliceImage) reward.sliceImage->sprite = reward.rewardIcon;
    if (reward.sliceText) reward.sliceText->text = reward.rewardName;
  }
}

void SpinWheel::StartSpin() {
  if (isSpinning) return;
  SpinCountManager* spins = SpinCountManager::Instance();
  if (!spins || !spins->CanSpin()) {
    engine::Log::Info("No Spins Left - Watch Ad");
    return;
  }
  // Checked before UseSpin so that an empty wheel costs nothing; it also keeps TargetAngle from
  // dividing by 0.
  if (rewards.empty()) {
    engine::Log::Warning("SpinWheel: the wheel has no slices; the spin is kept");
    return;
  }
  spins->UseSpin();
  StartCoroutine(SpinCoroutine());
}

engine::Routine SpinWheel::SpinCoroutine() {
  isSpinning = true;
  const int count = int(rewards.size());
  const int winner = world().random().Range(0, count);
  const float target = TargetAngle(count, winner, extraRotations);
  const float start = WheelAngle();
  float elapsed = 0;
  while (elapsed < spinDuration) {
    elapsed += world().time().deltaTime();
    // The last step may run past the duration, so u is held at 1, where the curve ends.
    const float u = std::clamp(elapsed / spinDuration, 0.0f, 1.0f);
    // Slow at both ends and fastest in the middle: u = 0.25 gives 0.15625, 0.5 gives 0.5 and 1
    // gives 1.
    const float eased = 3 * u * u - 2 * u * u * u;
    SetWheelAngle(start + eased * (-target - start));
    co_await engine::NextFrame{};
  }
  // Lands on the exact angle, and is the one placement made when spinDuration is 0 and the loop
  // never runs.
  SetWheelAngle(-target);
  ShowWin(rewards[std::size_t(winner)]);
  isSpinning = false;
}

void SpinWheel::ShowWin(const WheelReward& reward) {
  if (congratsPanel) congratsPanel->SetActive(true);
  if (winIcon) winIcon->sprite = reward.rewardIcon;
  if (winText) winText->text = "Reward " + reward.rewardName;
  amount = reward.rewardAmount;
  extraSpin = reward.ExtraSpin;
  if (claimButton) claimButton->gameObject().SetActive(reward.isRewarded);
  if (noThanksButton) noThanksButton->gameObject().SetActive(!reward.isRewarded);
}

void SpinWheel::ClaimReward() {
  engine::Log::Info("Claimed: " + (winText ? winText->text : std::string()));
  if (PlayerPreferenceManager* preferences = Services::Preferences()) {
    preferences->AddCoins(amount);  // notifies also when the amount is 0
  }
  // The extra spin stands in for coins: a slice with both an amount and ExtraSpin pays the coins
  // alone.
  if (extraSpin && amount == 0) {
    if (SpinCountManager* spins = SpinCountManager::Instance()) spins->AddSpins(1);
  }
  if (congratsPanel) congratsPanel->SetActive(false);
}

void SpinWheel::NoThanks() {
  if (congratsPanel) congratsPanel->SetActive(false);
}

void SpinWheel::AddSpinFromAd() {
  if (SpinCountManager* spins = SpinCountManager::Instance()) spins->AddSpins(1);
  engine::Log::Info("Spin Added From Ad");
}

void SpinWheel::SetWheelAngle(float degrees) {
  if (wheelTransform) wheelTransform->SetLocalEulerAngles({0, 0, degrees});
}

float SpinWheel::WheelAngle() const {
  return wheelTransform ? wheelTransform->localEulerAngles().z : 0.0f;
}

void SpinWheel::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("wheelTransform", wheelTransform);
  inspector.Field("spinDuration", spinDuration);
  inspector.Field("extraRotations", extraRotations);
  inspector.Field("congratsPanel", congratsPanel);
  inspector.Field("winIcon", winIcon);
  inspector.Field("winText", winText);
  inspector.Field("claimButton", claimButton);
  inspector.Field("noThanksButton", noThanksButton);
  inspector.Field("isSpinning", isSpinning);
  inspector.Field("amount", amount);
  inspector.Field("extraSpin", extraSpin);
}

}  // namespace game

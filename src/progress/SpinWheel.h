#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// One slice of the wheel, in slice order.
struct WheelReward {
  std::string rewardName;  // the slice's caption and the reward's name
  int rewardAmount = 0;    // coins paid on claim
  std::string rewardIcon;
  bool isRewarded = true;  // false: the slice only offers "no thanks"
  bool ExtraSpin = false;  // with no coins, the claim gives a spin instead
  engine::Ref<engine::Image> sliceImage;
  engine::Ref<engine::Text> sliceText;
};

// The reward wheel: a spin is paid, the wheel eases round for a few seconds and stops with
// a slice drawn at random under the pointer at its top, and a panel offers that slice.
// Slice i spans i x s to (i + 1) x s degrees counter-clockwise from the wheel's rightward
// axis (s = 360 / slices); the wheel turns clockwise, towards negative angles.
class SpinWheel final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> wheelTransform;
  float spinDuration = 4;
  int extraRotations = 5;
  std::vector<WheelReward> rewards;  // not empty

  engine::Ref<engine::GameObject> congratsPanel;
  engine::Ref<engine::Image> winIcon;
  engine::Ref<engine::Text> winText;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Button> noThanksButton;

  bool isSpinning = false;
  int amount = 0;          // the coins of the last win
  bool extraSpin = false;  // the extra-spin mark of the last win

  // Degrees the wheel turns clockwise from no rotation to put slice `winner` of `slices`
  // under the pointer, after `extraRotations` whole turns.
  static float TargetAngle(int slices, int winner, int extraRotations);

  void Start() override;

  void SetupWheelText();
  void StartSpin();
  engine::Routine SpinCoroutine();
  void ShowWin(const WheelReward& reward);
  void ClaimReward();
  void NoThanks();
  void AddSpinFromAd();

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void SetWheelAngle(float degrees);
  float WheelAngle() const;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "shell/GameSounds.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

// Leads a new player through one work cycle of the shop: a bobbing arrow over each step's
// target, the target highlighted, the step's message shown and its clip played. The kitchen
// reports each finished step through NextTarget; the arrow never looks at the kitchen
// itself. Once the last step is done the guided tutorial ends, and the arrow follows the
// work cycle out of sight, coming back as a hint after a spell of idleness.
class TutorialArrow : public engine::Behaviour {
 public:
  // Targets for tutorial: one per step.
  std::vector<engine::Ref<engine::Transform>> targets;
  int currentIndex = 0;
  engine::Ref<engine::GameObject> hint;  // shown once, at the completion
  // Tutorial Messages (same order as targets), and a clip per step.
  std::vector<std::string> tutorialMessages;
  std::vector<SoundClip> audioClips;
  SoundClip currentAudio;  // the clip played last
  // Arrow settings
  engine::Vector3 arrowOffset{0, 2, 0};
  float moveSpeed = 5;
  engine::Ref<engine::SpriteRenderer> arrowSpriteRenderer;
  // Player
  engine::Ref<engine::Transform> player;
  // Tutorial Text UI
  engine::Ref<engine::GameObject> textParent;
  engine::Ref<engine::Text> tutorialText;
  bool tutorialActive = true;
  // Auto Hint Settings
  float autoHintDelay = 10;
  // Arrow Bounce Settings
  float bounceHeight = 0.3f;
  float bounceSpeed = 2;

  // Where the arrow hovers relative to its target once the first step is done, and where
  // the shop door and changeOffset put it.
  static constexpr engine::Vector3 kFollowOffset{0, 0.7f, 0};
  static constexpr engine::Vector3 kSideOffset{-0.61f, 0.7f, 0};
  // The step the work cycle starts from again after the completion.
  static constexpr int kCycleStartIndex = 3;

  void Start() override;
  void Update() override;

  // Step `target` is done: the arrow moves on to step `target` + 1.
  void NextTarget(int target);
  // Shows the current step's message and plays its clip.
  void UpdateTutorialText();
  void changeOffset();
  // Asks for a rewarded ad; its reward is OnReward.
  void HintOn();
  // Shows the arrow and the message box.
  void OnReward();

  bool hintShown() const { return hintShown_; }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  int targetCount() const { return int(targets.size()); }
  void SetTargetHighlight(int index, bool on) const;
  void CompleteTutorial();
  void PlayStepClip();
  void FollowTarget();
  void CountIdleTime();
  void ShowAutoHint();
  void LookAtPlayer();
  void SetArrowVisible(bool visible) const;

  float hintTimer_ = 0;    // idle seconds counted so far
  bool hintShown_ = false;  // the idle hint is on screen
  float bounceTime_ = 0;
};

}  // namespace game

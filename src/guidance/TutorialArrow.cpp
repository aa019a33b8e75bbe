/*
 * Walks the player through numbered steps. One index, currentIndex, picks the target, the message
 * and the clip from three parallel lists; NextTarget moves it, and Update glides the arrow to
 * whatever it names. Completion sets the index back to the start of the work cycle and clears
 * tutorialActive, which lets the idle count in Update begin. Hiding the arrow switches off only
 * its picture, so it keeps following and is in place when a hint or a reward shows it again.
 */
#include "guidance/TutorialArrow.h"

#include <fmt/format.h>

#include <cmath>

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "shell/SoundManager.h"

namespace game {
namespace {

// The three lists may differ in length, so each use checks the index against its own list.
bool IsIndexIn(int index, std::size_t size) { return index >= 0 && std::size_t(index) < size; }

std::string ClipName(const SoundClip& clip) { return clip ? clip->name() : std::string(); }

}  // namespace

void TutorialArrow::Start() { UpdateTutorialText(); }

void TutorialArrow::NextTarget(int target) {
  // Each reported step restarts the idle count and allows a new hint.
  hintTimer_ = 0;
  hintShown_ = false;
  // Undoes an earlier changeOffset, so a caller that wants the side offset must ask for it after
  // this call.
  arrowOffset = kFollowOffset;
  engine::Log::Error(fmt::format("Tutorial Next Target Called: {}Target {}", currentIndex, target));

  // The end is judged by the current step, the next step by `target`. With five targets,
  // NextTarget(3) at step 3 goes to 4; the following call finds 4 < 4 false and completes the
  // cycle. An empty list completes at once.
  if (currentIndex < targetCount() - 1) {
    // The old highlight goes off while currentIndex still names the old step.
    SetTargetHighlight(currentIndex, false);
    currentIndex = target + 1;
    SetTargetHighlight(currentIndex, true);
  } else {
    CompleteTutorial();
  }
  // Runs after a completion too: the message for the restarted cycle is stored, but its clip stays
  // silent because the box has just been closed.
  UpdateTutorialText();
}

void TutorialArrow::CompleteTutorial() {
  engine::Log::Info("Tutorial Complete!");
  SetArrowVisible(false);
  // Tested before the flag is cleared, so later cycles, which also end here, do not show the hint
  // object again.
  if (tutorialActive && hint) hint->SetActive(true);
  tutorialActive = false;
  if (textParent) textParent->SetActive(false);
  currentIndex = kCycleStartIndex;
}

void TutorialArrow::UpdateTutorialText() {
  if (!tutorialText || !textParent) return;
  if (!IsIndexIn(currentIndex, tutorialMessages.size())) {
    tutorialText->text.clear();
    return;
  }
  tutorialText->text = tutorialMessages[std::size_t(currentIndex)];
  PlayStepClip();
}

// A step's clip plays only while its message can be seen, and never twice in a row.
void TutorialArrow::PlayStepClip() {
  SoundManager* sound = Services::Sound();
  // textParent needs no null test here, since UpdateTutorialText has already made it.
  if (!sound || !textParent->activeSelf()) return;
  if (!IsIndexIn(currentIndex, audioClips.size())) return;
  const SoundClip& clip = audioClips[std::size_t(currentIndex)];
  if (clip == currentAudio) return;
  // Noted only when the clip is really sent to play; a step reached while the box is hidden leaves
  // the previous clip on record.
  currentAudio = clip;
  sound->PlayButtonSound(clip);
}

void TutorialArrow::changeOffset() { arrowOffset = kSideOffset; }

void TutorialArrow::HintOn() {
  AdsManager* ads = Services::Ads();
  if (!ads) {
    engine::Log::Warning("TutorialArrow: no ads manager, so no hint");
    return;
  }
  // A weak reference rather than `this`, because the reward may arrive after the arrow's object is
  // gone; the callback then does nothing.
  engine::Ref<TutorialArrow> self(this);
  ads->ShowRewardedWithMediation([self] {
    if (self) self->OnReward();
  });
}

void TutorialArrow::OnReward() {
  // The message needs no refresh, as UpdateTutorialText writes it even while the box is hidden.
  SetArrowVisible(true);
  if (textParent) textParent->SetActive(true);
}

void TutorialArrow::Update() {
  // Without a target or a player the whole frame is skipped, the idle count included.
  if (!IsIndexIn(currentIndex, targets.size()) || !targets[std::size_t(currentIndex)] || !player) {
    return;
  }
  FollowTarget();
  LookAtPlayer();
  CountIdleTime();
}

void TutorialArrow::FollowTarget() {
  const float deltaTime = world().time().deltaTime();
  // The phase adds up over frames, so a changed bounceSpeed does not make the arrow jump. At speed
  // 2 one full bob takes about 3.14 seconds.
  bounceTime_ += deltaTime * bounceSpeed;
  const engine::Vector3 bob = engine::Vectors::up * (std::sin(bounceTime_) * bounceHeight);
  const engine::Vector3 goal = targets[std::size_t(currentIndex)]->position() + arrowOffset + bob;
  const engine::Vector3 from = transform().position();
  // Covers a share of the remaining distance: at 60 frames a second and moveSpeed 5, about 0.083
  // per frame. The clamp makes a frame of 0.2 seconds or longer land on the goal instead of
  // overshooting it.
  transform().SetPosition(from + (goal - from) * engine::Mathf::Clamp01(deltaTime * moveSpeed));
}

// Turns about the vertical axis only, so the arrow never tips toward the player's eyes.
void TutorialArrow::LookAtPlayer() {
  engine::Vector3 toPlayer = player->position() - transform().position();
  toPlayer.y = 0;
  // With the player straight above or below there is no direction to face, so the last rotation
  // stays.
  if (glm::length(toPlayer) < 1e-5f) return;
  const engine::Quaternion facing = engine::Rotations::LookRotation(toPlayer);
  const float factor = world().time().deltaTime() * moveSpeed;
  transform().SetRotation(engine::Rotations::Slerp(transform().rotation(), facing, factor));
}

void TutorialArrow::CountIdleTime() {
  // Nothing is counted during the guided tutorial, and hintShown_ stops the hint from firing again
  // each frame until the next step is reported.
  if (tutorialActive || hintShown_) return;
  hintTimer_ += world().time().deltaTime();
  if (hintTimer_ >= autoHintDelay) ShowAutoHint();
}

void TutorialArrow::ShowAutoHint() {
  hintShown_ = true;
  SetArrowVisible(true);
  if (textParent) textParent->SetActive(true);
  engine::Log::Info("Auto hint shown after 10 seconds");
}

void TutorialArrow::SetTargetHighlight(int index, bool on) const {
  // NextTarget passes `target` + 1 unchecked, so an index past the end is ignored here, as is a
  // target without an outline.
  if (!IsIndexIn(index, targets.size())) return;
  const engine::Ref<engine::Transform>& target = targets[std::size_t(index)];
  if (!target) return;
  if (auto* outline = target->GetComponent<engine::Outline>()) outline->SetEnabled(on);
}

void TutorialArrow::SetArrowVisible(bool visible) const {
  if (arrowSpriteRenderer) arrowSpriteRenderer->SetEnabled(visible);
}

void TutorialArrow::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("targets", targets);
  inspector.Field("currentIndex", currentIndex);
  inspector.Field("hint", hint);
  inspector.Field("tutorialMessages", tutorialMessages);
  // Clips are shown by name, not set.
  for (std::size_t i = 0; i < audioClips.size(); ++i) {
    std::string name = ClipName(audioClips[i]);
    inspector.Field(fmt::format("audioClips[{}]", i), name);
  }
  std::string currentAudioName = ClipName(currentAudio);
  inspector.Field("currentAudio", currentAudioName);
  inspector.Field("arrowOffset", arrowOffset);
  inspector.Field("moveSpeed", moveSpeed);
  inspector.Field("arrowSpriteRenderer", arrowSpriteRenderer);
  inspector.Field("player", player);
  inspector.Field("textParent", textParent);
  inspector.Field("tutorialText", tutorialText);
  inspector.Field("tutorialActive", tutorialActive);
  inspector.Field("autoHintDelay", autoHintDelay);
  inspector.Field("hintTimer", hintTimer_);
  inspector.Field("hintShown", hintShown_);
  inspector.Field("bounceHeight", bounceHeight);
  inspector.Field("bounceSpeed", bounceSpeed);
  inspector.Field("bounceTime", bounceTime_);
}

}  // namespace game

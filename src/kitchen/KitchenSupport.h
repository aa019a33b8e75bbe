#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "shell/GameSounds.h"

namespace game {

// What every kitchen action does with the tutorial and the refusal sound, each of which may
// be missing in a scene (or a test) that does without it.
namespace kitchen {

bool TutorialAt(int step);
bool TutorialInactive();
// Advancing the tutorial at `step`: the step is done when the arrow shows it or the guided
// tutorial is over.
void AdvanceTutorialAt(int step);
// The same, writing "Tutorial Arrow Advanced" first.
void AdvanceTutorialAtWithLog(int step);
void LogTutorialAdvanced();

// A refused action: the refusal sound, and the log line when there is one.
void Refuse();
void Refuse(std::string_view logLine);
void PlaySoundAt(const SoundClip& clip, const engine::Vector3& position);

}  // namespace kitchen
}  // namespace game

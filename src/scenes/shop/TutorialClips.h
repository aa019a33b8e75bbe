#pragma once

#include <vector>

#include "shell/GameSounds.h"

namespace scenes::shop {

// One short prompt per tutorial step, each a little higher than the one before, so a
// player hears the tutorial move on. Named "TutorialStep0", "TutorialStep1" and so on.
std::vector<game::SoundClip> TutorialStepClips(int steps);

}  // namespace scenes::shop

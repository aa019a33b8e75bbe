#pragma once

#include "shell/GameSounds.h"

namespace scenes::shop {

// A short bright "plink" for a kitchen step done: a pizza taken or put down, an ingredient
// added, the oven loaded or emptied, a box packed or handed over. Quieter and shorter than
// the tutorial's prompts, so it never talks over them. Named "StepChime".
game::SoundClip StepChime();

}  // namespace scenes::shop

#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "shell/GameSounds.h"

namespace game {
class SoundsLoader;
}

namespace scenes {

// Every clip the game's sounds loader holds, made by the game itself: the sixteen it
// publishes and the four it keeps. Each clip is named after its field.
struct GameClips {
  // Published
  game::SoundClip mainMenuMusic;
  game::SoundClip gameplayMusic;
  game::SoundClip buttonClick;
  game::SoundClip buttonBack;
  game::SoundClip doorOpen;
  game::SoundClip doorClosed;
  game::SoundClip HorrerHit;
  game::SoundClip IWantPizza;
  game::SoundClip MicrowaveOpenClosed;
  game::SoundClip MicrowaveSound;
  game::SoundClip MicrowaveTimerSound;
  game::SoundClip startingCutScene;
  game::SoundClip notSelected;
  game::SoundClip shutter;
  game::SoundClip task;
  game::SoundClip panel;
  // Kept by the loader only
  game::SoundClip cutScene;
  game::SoundClip startCutScene;
  game::SoundClip win;
  game::SoundClip lose;

  // Every clip with its field's name, in the order above.
  std::vector<std::pair<std::string_view, game::SoundClip>> All() const;
};

// Every clip, mono, 16-bit, at 22,050 Hz, with its length known at once; each is synthesised
// the first time its samples are read (by a device that plays it), the same samples on
// every run. A clip that is never played, or only played on a device that sounds nothing,
// is never synthesised.
GameClips MakeGameClips();

// Hands each clip to the loader field of the same name.
void GiveClipsTo(game::SoundsLoader& loader, const GameClips& clips);

}  // namespace scenes

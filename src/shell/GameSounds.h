#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace game {

// A clip shared by every source that plays it; empty means "no clip".
using SoundClip = std::shared_ptr<const engine::AudioClip>;

// The game's clips by name, so that any component can play one without holding it. Every
// slot is empty until the first SoundsLoader fills it, and then keeps that loader's clip for
// the rest of the run (tests start clean with SoundsLoader::ResetForTests).
class GameSounds {
 public:
  GameSounds() = delete;

  // Music
  static inline SoundClip mainMenuMusic;
  static inline SoundClip gameplayMusic;
  // Interface
  static inline SoundClip buttonClick;
  static inline SoundClip buttonBack;
  // The shop
  static inline SoundClip doorOpen;
  static inline SoundClip doorClosed;
  static inline SoundClip HorrerHit;
  static inline SoundClip IWantPizza;
  static inline SoundClip MicrowaveOpenClosed;
  static inline SoundClip MicrowaveSound;
  static inline SoundClip MicrowaveTimerSound;
  static inline SoundClip startingCutScene;
  static inline SoundClip notSelected;
  static inline SoundClip shutter;
  static inline SoundClip task;
  static inline SoundClip panel;
};

}  // namespace game

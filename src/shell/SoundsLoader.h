#pragma once

#include "engine/core/Behaviour.h"
#include "shell/GameSounds.h"

namespace game {

// Publishes the game's clips in GameSounds, once per run. The first loader keeps itself
// across scene loads and copies its sixteen published clips into the slots of the same
// names; a loader in a later scene finds the clips loaded and destroys itself.
class SoundsLoader final : public engine::Behaviour {
 public:
  // Set by the first loader, for the rest of the run.
  static inline bool isLoaded = false;

  // Music
  SoundClip mainMenuMusic;
  SoundClip gameplayMusic;
  SoundClip cutScene;  // not published
  // UI SFX
  SoundClip buttonClick;
  SoundClip buttonBack;
  SoundClip panel;
  SoundClip task;
  SoundClip notSelected;
  // Game Events
  SoundClip doorOpen;
  SoundClip doorClosed;
  SoundClip HorrerHit;
  SoundClip IWantPizza;
  SoundClip MicrowaveOpenClosed;
  SoundClip MicrowaveSound;
  SoundClip MicrowaveTimerSound;
  SoundClip startingCutScene;
  SoundClip shutter;
  SoundClip startCutScene;  // not published
  SoundClip win;            // not published
  SoundClip lose;           // not published

  void Awake() override;
  // Clip names are shown, not set.
  void Describe(engine::FieldVisitor& inspector) override;

  // For tests only: forgets the loaded clips and empties every GameSounds slot, as at the
  // start of a run.
  static void ResetForTests();

 private:
  void Publish() const;
};

}  // namespace game

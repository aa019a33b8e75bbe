/*
 * Publishing, resetting and inspecting the clips all walk one table, so the three treat the same
 * fields in the same order. Awake lets only the first loader through: it marks the run as loaded,
 * stays across scene loads and copies its fields into the static slots. The isLoaded flag and the
 * slots are static too, so they outlive a world until ResetForTests clears them.
 */
#include "shell/SoundsLoader.h"

#include <string>

#include "engine/core/World.h"

namespace game {
namespace {

// One clip field of the loader, and the slot it is published in (none for the clips the
// loader only holds).
struct ClipField {
  std::string_view name;
  SoundClip SoundsLoader::*field;
  SoundClip* published;
};

// A clip field without a row here is neither published, reset nor inspected. A null slot, as for
// win, keeps the row in the inspector while Publish and ResetForTests pass over it.
constexpr ClipField kClipFields[] = {
    {"mainMenuMusic", &SoundsLoader::mainMenuMusic, &GameSounds::mainMenuMusic},
    {"gameplayMusic", &SoundsLoader::gameplayMusic, &GameSounds::gameplayMusic},
    {"cutScene", &SoundsLoader::cutScene, nullptr},
    {"buttonClick", &SoundsLoader::buttonClick, &GameSounds::buttonClick},
    {"buttonBack", &SoundsLoader::buttonBack, &GameSounds::buttonBack},
    {"panel", &SoundsLoader::panel, &GameSounds::panel},
    {"task", &SoundsLoader::task, &GameSounds::task},
    {"notSelected", &SoundsLoader::notSelected, &GameSounds::notSelected},
    {"doorOpen", &SoundsLoader::doorOpen, &GameSounds::doorOpen},
    {"doorClosed", &SoundsLoader::doorClosed, &GameSounds::doorClosed},
    {"HorrerHit", &SoundsLoader::HorrerHit, &GameSounds::HorrerHit},
    {"IWantPizza", &SoundsLoader::IWantPizza, &GameSounds::IWantPizza},
    {"MicrowaveOpenClosed", &SoundsLoader::MicrowaveOpenClosed, &GameSounds::MicrowaveOpenClosed},
    {"MicrowaveSound", &SoundsLoader::MicrowaveSound, &GameSounds::MicrowaveSound},
    {"MicrowaveTimerSound", &SoundsLoader::MicrowaveTimerSound, &GameSounds::MicrowaveTimerSound},
    {"startingCutScene", &SoundsLoader::startingCutScene, &GameSounds::startingCutScene},
    {"shutter", &SoundsLoader::shutter, &GameSounds::shutter},
    {"startCutScene", &SoundsLoader::startCutScene, nullptr},
    {"win", &SoundsLoader::win, nullptr},
    {"lose", &SoundsLoader::lose, nullptr},
};

}  // namespace

void SoundsLoader::Awake() {
  // Returning before Publish keeps the first loader's clips in the slots, whatever this copy
  // holds.
  if (isLoaded) {
    world().Destroy(gameObject());
    return;
  }
  isLoaded = true;
  world().DontDestroyOnLoad(gameObject());
  Publish();
}

void SoundsLoader::Publish() const {
  for (const ClipField& clip : kClipFields) {
    // An empty field is copied as well, so its slot ends up empty.
    if (clip.published) *clip.published = this->*clip.field;
  }
}

void SoundsLoader::ResetForTests() {
  isLoaded = false;
  for (const ClipField& clip : kClipFields) {
    if (clip.published) clip.published->reset();
  }
}

void SoundsLoader::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("isLoaded", isLoaded);
  for (const ClipField& clip : kClipFields) {
    const SoundClip& held = this->*clip.field;
    // An empty clip has no name to ask for. The visitor gets this local string, so an edit never
    // reaches the clip.
    std::string clipName = held ? held->name() : std::string();
    inspector.Field(clip.name, clipName);
  }
}

}  // namespace game

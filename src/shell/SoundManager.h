#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "shell/GameSounds.h"

namespace game {

// Plays the background music and every sound effect at the volumes the player chose.
// One per run: the first installs itself in the services door and keeps itself across scene loads;
// a copy in a later scene destroys itself and leaves the first one as it was.
//
// Flat effects play on the template source, positioned ones on a copy of it made for the
// effect at its position, so the template should sit on an object of its own.
class SoundManager final : public engine::Behaviour {
 public:
  // The registered manager, as the services door holds it; none before the first one wakes
  // and once it is destroyed.
  static SoundManager* Instance();

  // A positioned effect's copy of the template lives this many seconds of game time.
  static constexpr float kPositionedEffectLifetime = 10;

  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<engine::AudioSource> uiSfxSource;  // 2D, for interface clicks
  float musicVolume = 0.7f;                      // 0..1
  // Plays flat effects and is copied for positioned ones.
  engine::Ref<engine::AudioSource> sfxSourcePrefab;
  float sfxVolume = 1;  // 0..1
  // SFX 3D Sound Range: the roll-off of positioned effects.
  float sfxMinDistance = 5;
  float sfxMaxDistance = 30;
  // Music Volume Limit: the music never plays louder than this.
  float maxMusicVolume = 0.6f;
  // Scales the lines spoken aloud (the clips given words), over the effect volume.
  float voiceVolume = 1;  // 0..1

  // Raised as a spoken line starts, with its words and how long it lasts in seconds.
  engine::Event<const std::string&, float> lineSpoken;

  void Awake() override;
  void Start() override;

  // Asking for the clip the music source already holds changes nothing, so a scene that
  // asks for the music already playing does not restart it.
  void PlayMusic(SoundClip clip, bool loop);
  void StopMusic();
  // Every effect sounds once at sfxVolume. One without a clip (asked for before any loader
  // ran) is skipped silently.
  //
  // A flat effect plays on the template, whose own volume the manager keeps at sfxVolume.
  void PlaySFX(SoundClip clip);
  // A copy of the template at `position`, unturned, fully positional with the manager's
  // range, destroyed kPositionedEffectLifetime seconds later.
  void PlaySFXAtPosition(SoundClip clip, engine::Vector3 position);
  // On the interface source, whose own volume is the scene's, scaled by sfxVolume.
  void PlayButtonSound(SoundClip clip);

  // Clamped to 0..maxMusicVolume and applied to the music at once.
  void SetMusicVolume(float value);
  // Clamped to 0..1; the next effect uses it.
  void SetSFXVolume(float value);
  void SetSFXRange(float min, float max);
  // Clamped to 0..1; the next line uses it.
  void SetVoiceVolume(float value);
  // Marks `clip` as a line spoken aloud, whose words `words` gives as it is played (the same
  // clip may say different words as the wording changes).
  void AddVoiceLine(SoundClip clip, std::function<std::string()> words);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  bool IsRegistered() const { return Instance() == this; }
  void LoadStoredVolumes();
  void WarnIfTemplateSharesThisObject() const;
  float ClampMusicVolume(float value) const;
  // The voice volume for a spoken line, which it announces; 1 for any other clip.
  float VoiceScale(const SoundClip& clip);

  struct VoiceLine {
    SoundClip clip;
    std::function<std::string()> words;
  };
  std::vector<VoiceLine> voiceLines_;
};

}  // namespace game

/*
 * Plays music and effects and keeps the music, effect and voice volumes. Awake registers the first
 * manager and keeps it across scene loads; Start then loads the stored volumes and hands them to
 * the sources. Music runs on one source, while effects go through the template source, a
 * positioned copy of it, or the interface source. The three effect paths ask VoiceScale for a
 * factor, which also announces the clip through lineSpoken when it is a registered voice line.
 */
#include "shell/SoundManager.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/ComfortSettings.h"

namespace game {
namespace {

constexpr float kFullyPositional = 1;
// What the preferences hold on a first launch.
constexpr float kStoredVolumeDefault = 1;

// A NaN compares false with every number, so clamping by comparison cannot be relied on to stop
// it. The setters test for it first and keep the old volume.
bool RefusedAsNotANumber(float value, std::string_view what) {
  if (!std::isnan(value)) return false;
  engine::Log::Warning(fmt::format("SoundManager: the {} must be a number; kept as it was", what));
  return true;
}

}  // namespace

SoundManager* SoundManager::Instance() { return Services::Sound(); }

void SoundManager::Awake() {
  // Another manager already holds the registration, so this copy removes itself; returning here
  // keeps it from taking over the service.
  if (Instance() && !IsRegistered()) {
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
  world().DontDestroyOnLoad(gameObject());
}

void SoundManager::Start() {
  // A copy that is on its way out leaves the registered manager's volumes alone.
  if (!IsRegistered()) return;
  LoadStoredVolumes();
  if (musicSource) musicSource->volume = musicVolume;
  if (sfxSourcePrefab) sfxSourcePrefab->volume = sfxVolume;
  WarnIfTemplateSharesThisObject();
}

void SoundManager::WarnIfTemplateSharesThisObject() const {
  if (!sfxSourcePrefab || &sfxSourcePrefab->gameObject() != &gameObject()) return;
  engine::Log::Warning(fmt::format(
      "SoundManager on \"{}\": the effect template shares the manager's object, so every "
      "positioned effect would copy the manager too and be lost; give the template an object "
      "of its own",
      gameObject().Path()));
}

// Without preferences, music and effects start from a volume of 1 while voiceVolume keeps the
// value it already has.
void SoundManager::LoadStoredVolumes() {
  float storedMusic = kStoredVolumeDefault;
  float storedSound = kStoredVolumeDefault;
  if (const auto* preferences = Services::Preferences()) {
    storedMusic = preferences->MusicVolume();
    storedSound = preferences->SoundVolume();
    voiceVolume = StoredVoiceVolume(preferences->prefs());
  } else {
    engine::Log::Warning(
        "SoundManager: no player preferences; playing at the first-launch volumes");
  }
  // The stored music volume is subject to the scene's ceiling: 1 with a maxMusicVolume of 0.6
  // plays at 0.6.
  musicVolume = ClampMusicVolume(storedMusic);
  sfxVolume = engine::Mathf::Clamp01(storedSound);
}

float SoundManager::ClampMusicVolume(float value) const {
  // A negative maximum counts as 0, which keeps the upper bound from falling below the lower one.
  return engine::Mathf::Clamp(value, 0.0f, std::fmax(maxMusicVolume, 0.0f));
}

void SoundManager::PlayMusic(SoundClip clip, bool loop) {
  // Asking for the clip already set returns early, so the same music is not started over; the loop
  // argument is ignored then too.
  if (!musicSource || !clip || musicSource->clip == clip) return;
  musicSource->clip = std::move(clip);
  musicSource->loop = loop;
  musicSource->volume = musicVolume;
  musicSource->Play();
}

void SoundManager::StopMusic() {
  if (musicSource) musicSource->Stop();
}

void SoundManager::PlaySFX(SoundClip clip) {
  if (!clip || !sfxSourcePrefab) return;
  // The template's own volume is the effect volume, brought up to date for each effect.
  sfxSourcePrefab->volume = sfxVolume;
  // Taken before the clip is moved: the order of argument evaluation is not fixed, and a
  // moved-from clip is empty.
  const float voice = VoiceScale(clip);
  sfxSourcePrefab->PlayOneShot(std::move(clip), voice);
}

void SoundManager::PlaySFXAtPosition(SoundClip clip, engine::Vector3 position) {
  if (!clip || !sfxSourcePrefab) return;
  engine::World& world = this->world();
  // A copy per effect lets each have its own position and range without altering the template.
  auto& effect = world.Instantiate(*sfxSourcePrefab);
  effect.transform().SetPositionAndRotation(position, engine::kIdentity);
  // With an effect volume of 0.8 and a voice volume of 0.5, a voice line plays at 0.4 and other
  // clips at 0.8. The clip is still needed here, so it is moved only afterwards.
  effect.volume = sfxVolume * VoiceScale(clip);
  effect.clip = std::move(clip);
  effect.spatialBlend = kFullyPositional;
  effect.minDistance = sfxMinDistance;
  effect.maxDistance = sfxMaxDistance;
  effect.Play();
  // Scheduled right away, so the copy is removed without anyone keeping track of it.
  world.Destroy(effect.gameObject(), kPositionedEffectLifetime);
}

void SoundManager::PlayButtonSound(SoundClip clip) {
  if (!clip || !uiSfxSource) return;
  // The interface source keeps the level the scene gave it; the effect volume scales it.
  const float volume = sfxVolume * VoiceScale(clip);
  uiSfxSource->PlayOneShot(std::move(clip), volume);
}

void SoundManager::SetMusicVolume(float value) {
  if (RefusedAsNotANumber(value, "music volume")) return;
  musicVolume = ClampMusicVolume(value);
  // Music may already be playing, so the source is updated at once.
  if (musicSource) musicSource->volume = musicVolume;
}

void SoundManager::SetSFXVolume(float value) {
  if (RefusedAsNotANumber(value, "effect volume")) return;
  // No source is touched here: the play methods read sfxVolume each time they start an effect.
  sfxVolume = engine::Mathf::Clamp01(value);
}

void SoundManager::SetSFXRange(float min, float max) {
  sfxMinDistance = min;
  sfxMaxDistance = max;
}

void SoundManager::SetVoiceVolume(float value) {
  if (RefusedAsNotANumber(value, "voice volume")) return;
  voiceVolume = engine::Mathf::Clamp01(value);
}

void SoundManager::AddVoiceLine(SoundClip clip, std::function<std::string()> words) {
  if (!clip || !words) return;
  // Registering a clip again replaces its earlier words, so a clip has at most one entry. This
  // must precede the push below, which moves the clip away.
  std::erase_if(voiceLines_, [&clip](const VoiceLine& line) { return line.clip == clip; });
  voiceLines_.push_back({std::move(clip), std::move(words)});
}

// Has a side effect: a registered line raises lineSpoken, even at voice volume 0, so call it
// exactly once per clip played. AddVoiceLine refuses empty clips, so an empty one matches no entry
// and its length is never asked for.
float SoundManager::VoiceScale(const SoundClip& clip) {
  for (const VoiceLine& line : voiceLines_) {
    if (line.clip != clip) continue;
    // The words are produced now rather than at registration, so they can follow a change made in
    // between.
    lineSpoken.Raise(line.words(), clip->length());
    return voiceVolume;
  }
  // Not a voice line: the effect volume stays as it is.
  return 1;
}

void SoundManager::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("musicSource", musicSource);
  inspector.Field("uiSfxSource", uiSfxSource);
  inspector.Field("musicVolume", musicVolume);
  inspector.Field("sfxSourcePrefab", sfxSourcePrefab);
  inspector.Field("sfxVolume", sfxVolume);
  inspector.Field("sfxMinDistance", sfxMinDistance);
  inspector.Field("sfxMaxDistance", sfxMaxDistance);
  inspector.Field("maxMusicVolume", maxMusicVolume);
  inspector.Field("voiceVolume", voiceVolume);
}

}  // namespace game

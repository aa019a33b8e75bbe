/*
 * Hands a source's calls to the world's audio service, which holds the voices and their progress;
 * the source keeps only settings. Starting a sound creates the service if need be, while stopping,
 * pausing and asking merely look it up and do nothing, or answer false or 0, when there is none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Play() { AudioSystem::Of(world()).Play(*this); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  AudioSystem::Of(world()).PlayOneShot(*this, std::move(oneShot), volumeScale);
}

void AudioSource::Stop() {
  if (auto* audio = world().GetService<AudioSystem>()) audio->Stop(*this);
}

void AudioSource::Pause() {
  if (auto* audio = world().GetService<AudioSystem>()) audio->Pause(*this);
}

void AudioSource::UnPause() {
  if (auto* audio = world().GetService<AudioSystem>()) audio->UnPause(*this);
}

bool AudioSource::isPlaying() const {
  const auto* audio = world().GetService<AudioSystem>();
  return audio && audio->IsPlaying(*this);
}

float AudioSource::time() const {
  const auto* audio = world().GetService<AudioSystem>();
  return audio ? audio->TimeOf(*this) : 0.0f;
}

void AudioSource::OnEnable() {
  // Testing the clip here avoids the service's "no clip" warning on every enabling. Play is
  // ignored unless isActiveAndEnabled() already holds at this point.
  if (playOnAwake && clip) Play();
}

// Ends the one-shots too, not just the source's own clip.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Describe(FieldVisitor& inspector) {
  // The clip, the playing flag and the time are shown, not set: edits to these copies are
  // dropped.
  std::string clipName = clip ? clip->name() : std::string();
  bool playing = isPlaying();
  float seconds = time();
  inspector.Field("clip", clipName);
  inspector.Field("volume", volume);
  inspector.Field("pitch", pitch);
  inspector.Field("loop", loop);
  inspector.Field("playOnAwake", playOnAwake);
  inspector.Field("spatialBlend", spatialBlend);
  inspector.Field("minDistance", minDistance);
  inspector.Field("maxDistance", maxDistance);
  inspector.Field("isPlaying", playing);
  inspector.Field("time", seconds);
}

}  // namespace engine

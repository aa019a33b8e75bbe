/*
 * Passes the master volume through to the world's audio service and joins or leaves its list of
 * listeners on enabling and disabling.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

float AudioListener::volume(World& world) { return AudioSystem::Of(world).listenerVolume(); }

void AudioListener::SetVolume(World& world, float volume) {
  AudioSystem::Of(world).SetListenerVolume(volume);
}

ListenerPose AudioListener::pose() const {
  return {transform().position(), transform().forward(), transform().up()};
}

void AudioListener::OnEnable() { AudioSystem::Of(world()).AddListener(*this); }

void AudioListener::OnDisable() {
  // Only looks the service up: without one there is no list to leave.
  if (auto* audio = world().GetService<AudioSystem>()) audio->RemoveListener(*this);
}

}  // namespace engine

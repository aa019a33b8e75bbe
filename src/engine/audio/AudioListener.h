#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class World;

// The ears of the world, usually on the camera. One is heard at a time: the one enabled most
// recently (a warning says so when several are enabled at once); with none enabled every
// sound is silent.
class AudioListener final : public Behaviour {
 public:
  // The world's master volume 0..1, applied to every sound: 0 mutes everything.
  static float volume(World& world);
  static void SetVolume(World& world, float volume);

  ListenerPose pose() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

// Names one sounding clip on a device, from its start to its stop. Never reused in a world.
using VoiceId = std::uint64_t;

// How one voice sounds this frame.
struct VoiceSettings {
  // Final loudness 0..1: source volume, one-shot scale, distance roll-off and the listener's
  // volume are all applied. A device must not attenuate by distance again.
  float gain = 1;
  float pitch = 1;  // playback rate, 0..3
  bool loop = false;
  // 0 heard flat, in the listener's head; 1 panned from `position`; between, a mix.
  float spatialBlend = 0;
  Vector3 position{0, 0, 0};  // world position, for panning only
};

// Where the listener stands and looks, in world coordinates.
struct ListenerPose {
  Vector3 position{0, 0, 0};
  Vector3 forward = Vectors::forward;
  Vector3 up = Vectors::up;
};

// What the sound card of the front end implements. The audio service keeps the truth (which
// clip plays where, how loud, how far along) and tells the device once per frame, in this
// order: BeginFrame, SetListener (when a listener is heard), then Start, Update, Pause,
// Resume and Stop of the voices that changed or still sound. A voice that plays out is
// stopped by the service; the device need not report it.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // `realtime` is the world's real seconds since start up.
  virtual void BeginFrame(double realtime) = 0;
  virtual void SetListener(const ListenerPose& pose) = 0;
  // `offset` is the number of seconds into the clip to start at; 0 but when the service moves
  // voices already under way onto a new device.
  virtual void StartVoice(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                          const VoiceSettings& settings, double offset) = 0;
  virtual void UpdateVoice(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void PauseVoice(VoiceId voice) = 0;
  virtual void ResumeVoice(VoiceId voice) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
};

}  // namespace engine

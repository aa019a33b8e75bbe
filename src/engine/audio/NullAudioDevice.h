#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

// Hears everything, sounds nothing: the device of a world until another is set.
class NullAudioDevice final : public AudioDevice {
 public:
  void BeginFrame(double) override {}
  void SetListener(const ListenerPose&) override {}
  void StartVoice(VoiceId, const std::shared_ptr<const AudioClip>&, const VoiceSettings&,
                  double) override {}
  void UpdateVoice(VoiceId, const VoiceSettings&) override {}
  void PauseVoice(VoiceId) override {}
  void ResumeVoice(VoiceId) override {}
  void StopVoice(VoiceId) override {}
};

}  // namespace engine

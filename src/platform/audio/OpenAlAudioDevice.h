#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace platform {

// The sound card through OpenAL Soft. The audio service has already applied every gain,
// the distance roll-off included, so OpenAL's own distance model is off and positions only
// pan: a voice more than half spatial sounds from its place around the listener, the rest
// in the listener's head. Each clip is uploaded once, on its first start, and kept while
// the clip lives.
class OpenAlAudioDevice final : public engine::AudioDevice {
 public:
  struct Opened {
    std::unique_ptr<OpenAlAudioDevice> device;
    std::string error;
  };
  // The default output device.
  static Opened Open();
  ~OpenAlAudioDevice() override;
  OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
  OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

  void BeginFrame(double realtime) override;
  void SetListener(const engine::ListenerPose& pose) override;
  void StartVoice(engine::VoiceId voice, const std::shared_ptr<const engine::AudioClip>& clip,
                  const engine::VoiceSettings& settings, double offset) override;
  void UpdateVoice(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
  void PauseVoice(engine::VoiceId voice) override;
  void ResumeVoice(engine::VoiceId voice) override;
  void StopVoice(engine::VoiceId voice) override;

 private:
  struct Uploaded {
    std::weak_ptr<const engine::AudioClip> clip;
    unsigned buffer;
  };
  OpenAlAudioDevice(void* device, void* context);
  unsigned BufferFor(const std::shared_ptr<const engine::AudioClip>& clip);
  void ReleaseDeadBuffers();
  unsigned TakeSource();
  void Apply(unsigned source, const engine::VoiceSettings& settings);

  void* device_;
  void* context_;
  std::unordered_map<const engine::AudioClip*, Uploaded> buffers_;
  std::unordered_map<engine::VoiceId, unsigned> voices_;  // the source each voice plays on
  std::vector<unsigned> freeSources_;
};

// OpenAL when a sound device opens; else the null device, after one warning.
std::unique_ptr<engine::AudioDevice> OpenAudioDevice();

}  // namespace platform

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// One voice started on the device.
struct AudioPlayRecord {
  VoiceId voice = 0;
  std::string clip;  // the clip's name
  float volume = 0;  // the gain it started with
  float pitch = 1;
  bool loop = false;
  float spatialBlend = 0;  // 0 flat, 1 at `position`
  Vector3 position{0, 0, 0};
  double time = 0;  // real seconds since start up, from the frame it started in
  bool positional() const { return spatialBlend > 0; }
};

// A voice still sounding, as the device last heard of it.
struct RecordedVoice {
  std::string clip;
  VoiceSettings settings;
  bool paused = false;
};

// Sounds nothing and remembers everything: every start in order, and the voices sounding
// now with their latest settings. The headless runs and the tests use it to tell which clip
// was played, where and how loud.
class RecordingAudioDevice final : public AudioDevice {
 public:
  void BeginFrame(double realtime) override { now_ = realtime; }
  void SetListener(const ListenerPose& pose) override { listener_ = pose; }
  void StartVoice(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                  const VoiceSettings& settings, double offset) override;
  void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void StopVoice(VoiceId voice) override { voices_.erase(voice); }

  // Every start so far, oldest first.
  const std::vector<AudioPlayRecord>& plays() const { return plays_; }
  // The starts of one clip.
  std::vector<AudioPlayRecord> PlaysOf(std::string_view clip) const;
  const std::map<VoiceId, RecordedVoice>& voices() const { return voices_; }
  // The oldest sounding voice of a clip, or null.
  const RecordedVoice* FindVoice(std::string_view clip) const;
  const ListenerPose& listener() const { return listener_; }
  // Forgets the starts so far; the sounding voices stay.
  void ClearPlays() { plays_.clear(); }

 private:
  std::vector<AudioPlayRecord> plays_;
  std::map<VoiceId, RecordedVoice> voices_;
  ListenerPose listener_;
  double now_ = 0;
};

}  // namespace engine

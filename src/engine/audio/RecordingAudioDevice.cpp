/*
 * Keeps two records: a list of starts that grows until it is cleared, and a map of the voices
 * sounding now. A start writes to both, while updates, pauses and resumes change only the map, so
 * a recorded start keeps the settings it began with. BeginFrame must come before the starts of its
 * frame, because each is stamped with now_.
 */
#include "engine/audio/RecordingAudioDevice.h"

namespace engine {

void RecordingAudioDevice::StartVoice(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                                      const VoiceSettings& settings, double /*offset*/) {
  const std::string name = clip ? clip->name() : std::string();
  plays_.push_back({.voice = voice,
                    .clip = name,
                    .volume = settings.gain,
                    .pitch = settings.pitch,
                    .loop = settings.loop,
                    .spatialBlend = settings.spatialBlend,
                    .position = settings.position,
                    .time = now_});
  // Starting an id that is still in the map replaces its entry, unpaused.
  voices_[voice] = {name, settings, false};
}

void RecordingAudioDevice::UpdateVoice(VoiceId voice, const VoiceSettings& settings) {
  // An id not in the map is ignored, so a late update cannot bring back a stopped voice.
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.settings = settings;
}

void RecordingAudioDevice::PauseVoice(VoiceId voice) {
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.paused = true;
}

void RecordingAudioDevice::ResumeVoice(VoiceId voice) {
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.paused = false;
}

std::vector<AudioPlayRecord> RecordingAudioDevice::PlaysOf(std::string_view clip) const {
  std::vector<AudioPlayRecord> found;
  for (const AudioPlayRecord& play : plays_) {
    if (play.clip == clip) found.push_back(play);
  }
  return found;
}

const RecordedVoice* RecordingAudioDevice::FindVoice(std::string_view clip) const {
  for (const auto& [id, voice] : voices_) {
    if (voice.clip == clip) return &voice;
  }
  return nullptr;
}

}  // namespace engine

/*
 * Keeps a list of voices, one per clip sounding from a source, and plays them through a
 * replaceable device. Play and PlayOneShot only append a voice; the next Mix, run by the frame
 * hook, starts it on the device. Mix also advances the voices, drops those that ended or lost
 * their source, and sends fresh settings for the rest. Stop, Pause and UnPause reach the device at
 * once, but only for voices whose onDevice flag says it knows them.
 */
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/Rolloff.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 3;

// NaN fails every comparison and could slip through a clamp, so it is caught first and becomes
// silence.
float SaneVolume(float volume) { return std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume); }

// NaN becomes normal speed. Pitch 0 is allowed and holds a voice where it is.
float SanePitch(float pitch) {
  return std::isnan(pitch) ? 1.0f : Mathf::Clamp(pitch, 0.0f, kMaxPitch);
}

}  // namespace

// lastMix_ starts at the present, so the first Mix does not count time from before the service
// existed. mixHook_ is declared last, so what Mix uses is built before it and destroyed after it.
AudioSystem::AudioSystem(World& world)
    : world_(world),
      device_(std::make_unique<NullAudioDevice>()),
      lastMix_(world.time().realtimeExact()),
      mixHook_(world, FrameSystem::Audio, [this] { Mix(); }) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(World& world) {
  if (auto* audio = world.GetService<AudioSystem>()) return *audio;
  return world.AddService(std::make_unique<AudioSystem>(world));
}

void AudioSystem::SetListenerVolume(float volume) {
  if (std::isnan(volume)) {
    Log::Warning(fmt::format("The listener volume must be a number; keeping {}", listenerVolume_));
    return;
  }
  listenerVolume_ = Mathf::Clamp01(volume);
}

// Walks from the newest to the oldest, skipping empty references, so when the newest goes the one
// enabled before it is heard again.
AudioListener* AudioSystem::activeListener() const {
  for (auto listener = listeners_.rbegin(); listener != listeners_.rend(); ++listener) {
    if (*listener) return listener->Get();
  }
  return nullptr;
}

void AudioSystem::Play(AudioSource& source) {
  if (!CanPlay(source, source.clip.get(), "Play")) return;
  // Comes after the check, so a refused Play leaves the current clip sounding. One-shots stay; a
  // source thus has at most one voice that is not a one-shot, which TimeOf relies on.
  StopVoicesOf(source, false);
  voices_.push_back({++lastVoice_, source, source.clip, 1, false});
}

void AudioSystem::PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                              float volumeScale) {
  if (!CanPlay(source, clip.get(), "PlayOneShot")) return;
  // The scale is fixed for the life of the voice, while the source's volume and pitch are read
  // again in each Mix.
  voices_.push_back({++lastVoice_, source, std::move(clip), SaneVolume(volumeScale), true});
}

void AudioSystem::Stop(AudioSource& source) { StopVoicesOf(source, true); }

void AudioSystem::Pause(AudioSource& source) {
  for (Voice& voice : voices_) {
    if (voice.source != &source || voice.paused) continue;
    voice.paused = true;
    // A voice not yet started only gets the flag; Sound pauses it right after starting it.
    if (voice.onDevice) device_->PauseVoice(voice.id);
  }
}

void AudioSystem::UnPause(AudioSource& source) {
  for (Voice& voice : voices_) {
    if (voice.source != &source || !voice.paused) continue;
    voice.paused = false;
    if (voice.onDevice) device_->ResumeVoice(voice.id);
  }
}

// A voice counts from the call that made it, even before Mix has started it on the device.
bool AudioSystem::IsPlaying(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) {
    return voice.source.Get() == &source && !voice.paused;
  });
}

float AudioSystem::TimeOf(const AudioSource& source) const {
  for (const Voice& voice : voices_) {
    if (voice.source.Get() == &source && !voice.oneShot) return float(voice.time);
  }
  return 0;
}

void AudioSystem::AddListener(AudioListener& listener) {
  // Empty references go first, so the count in the warning below covers only listeners that still
  // exist.
  std::erase_if(listeners_, [](const Ref<AudioListener>& each) { return !each; });
  listeners_.push_back(listener);
  // Lets HeardPose warn again if this listener later goes away.
  warnedNoListener_ = false;
  if (listeners_.size() > 1) {
    Log::Warning(fmt::format("{} audio listeners are enabled; only the newest, on \"{}\", is heard",
                             listeners_.size(), listener.gameObject().Path()));
  }
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  std::erase_if(listeners_,
                [&](const Ref<AudioListener>& each) { return !each || each.Get() == &listener; });
}

void AudioSystem::Mix() {
  const double now = world_.time().realtimeExact();
  // A clock that went backwards counts as no time passed, so voices never move back.
  const double elapsed = std::max(0.0, now - lastMix_);
  lastMix_ = now;
  device_->BeginFrame(now);
  const std::optional<ListenerPose> listener = HeardPose();
  // The device is called while voices_ is being walked, so it must not call back into Play,
  // PlayOneShot or Stop, which change the list.
  std::erase_if(voices_, [&](Voice& voice) {
    const AudioSource* source = voice.source.Get();
    if (!source || !Advance(voice, *source, elapsed)) {
      StopOnDevice(voice);
      return true;
    }
    // Tested before Sound sets onDevice, so the warning comes once per start and not in every
    // frame.
    if (!voice.onDevice) WarnIfMisplaced(*source);
    Sound(voice, SettingsOf(voice, *source, listener));
    return false;
  });
}

bool AudioSystem::CanPlay(const AudioSource& source, const AudioClip* clip,
                          const char* what) const {
  if (!source.isActiveAndEnabled()) {
    Log::Warning(fmt::format("AudioSource on \"{}\" is disabled or inactive: {} ignored",
                             source.gameObject().Path(), what));
    return false;
  }
  if (!clip) {
    Log::Warning(fmt::format("AudioSource on \"{}\" has no clip: {} ignored",
                             source.gameObject().Path(), what));
    return false;
  }
  return true;
}

bool AudioSystem::Advance(Voice& voice, const AudioSource& source, double elapsed) const {
  // Assigning the source another clip ends the one it was playing.
  if (!voice.oneShot && source.clip != voice.clip) return false;
  // A voice counts from the frame it first sounded, and not while it is held.
  if (!voice.onDevice || voice.paused) return true;
  // Real seconds times pitch give clip seconds: 0.02 s at pitch 1.5 moves the voice on by 0.03 s.
  voice.time += elapsed * SanePitch(source.pitch);
  const double length = voice.clip->lengthExact();
  // The loop flag is read each frame, so clearing it lets the current pass run to its end.
  if (!voice.oneShot && source.loop) {
    // An empty clip cannot loop: fmod by zero would make the time NaN.
    if (length <= 0) return false;
    // Keeps the remainder, so the loop does not drift: 2.1 s into a 2 s clip becomes 0.1 s.
    voice.time = std::fmod(voice.time, length);
    return true;
  }
  return !Time::IsDue(voice.time, length);
}

VoiceSettings AudioSystem::SettingsOf(const Voice& voice, const AudioSource& source,
                                      const std::optional<ListenerPose>& listener) const {
  const Vector3 position = source.transform().position();
  const bool placed = Mathf::IsFinite(position);
  VoiceSettings settings;
  settings.pitch = SanePitch(source.pitch);
  settings.loop = !voice.oneShot && source.loop;
  // A source at a position gone bad (overflowed) is heard flat, as quiet as at its farthest.
  settings.spatialBlend = placed ? Rolloff::SaneBlend(source.spatialBlend) : 0.0f;
  settings.position = placed ? position : (listener ? listener->position : Vectors::zero);
  // Without a listener the voice is silent but still advances, so it is further along when one is
  // enabled.
  if (!listener) {
    settings.gain = 0;
    return settings;
  }
  const float distance = placed ? glm::distance(position, listener->position)
                                : std::numeric_limits<float>::quiet_NaN();
  // The one-shot scale and listener volume were clamped when set, so only the source's volume is
  // clamped here. Volume 0.5, scale 0.5, roll-off 0.8 and listener volume 1 give 0.2.
  settings.gain =
      SaneVolume(source.volume) * voice.volumeScale *
      Rolloff::Gain(distance, source.minDistance, source.maxDistance, source.spatialBlend) *
      listenerVolume_;
  return settings;
}

void AudioSystem::WarnIfMisplaced(const AudioSource& source) const {
  if (Mathf::IsFinite(source.transform().position())) return;
  Log::Warning(fmt::format(
      "AudioSource on \"{}\" is at a position that is not finite: heard flat, at its farthest",
      source.gameObject().Path()));
}

void AudioSystem::Sound(Voice& voice, const VoiceSettings& settings) {
  if (voice.onDevice) {
    device_->UpdateVoice(voice.id, settings);
    return;
  }
  // The offset is 0 for a new voice, and the place reached for one moved to a new device.
  device_->StartVoice(voice.id, voice.clip, settings, voice.time);
  if (voice.paused) device_->PauseVoice(voice.id);
  voice.onDevice = true;
}

void AudioSystem::StopOnDevice(Voice& voice) {
  if (voice.onDevice) device_->StopVoice(voice.id);
  // With the flag cleared, a voice that stays in the list is started again by the next Mix;
  // ReplaceDevice depends on this.
  voice.onDevice = false;
}

void AudioSystem::StopVoicesOf(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(voices_, [&](Voice& voice) {
    if (voice.source.Get() != &source || (voice.oneShot && !oneShotsToo)) return false;
    StopOnDevice(voice);
    return true;
  });
}

void AudioSystem::ReplaceDevice(std::unique_ptr<AudioDevice> device) {
  // The old device must be told before it is destroyed. The voices keep their times and pause
  // flags for the new one.
  for (Voice& voice : voices_) StopOnDevice(voice);
  device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

// Sends the pose to the device as well as returning it, so Mix must call this after BeginFrame and
// before it handles the voices.
std::optional<ListenerPose> AudioSystem::HeardPose() {
  if (const AudioListener* listener = activeListener()) {
    const ListenerPose pose = listener->pose();
    device_->SetListener(pose);
    return pose;
  }
  // Warns only when there is something to hear, and once until another listener is added.
  if (!voices_.empty() && !warnedNoListener_) {
    warnedNoListener_ = true;
    Log::Warning("No AudioListener is enabled: every sound is silent until one is");
  }
  return std::nullopt;
}

}  // namespace engine

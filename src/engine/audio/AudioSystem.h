#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Object.h"

namespace engine {

class AudioListener;
class AudioSource;
class World;

// The world's audio: which clips sound from which sources, how far along they are and how
// loud they reach the listener. Once per frame, in the audio step, it advances every voice by
// the real time that passed, stops those that played out, and tells the device what sounds
// and how: gain = volume × one-shot scale × roll-off × listener volume (see Rolloff.h).
class AudioSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Of(World& world);

  // A null device until another is set. Voices under way move to the new device at the next
  // audio step, where they are.
  AudioDevice& device() const { return *device_; }
  template <class D>
  D& SetDevice(std::unique_ptr<D> device) {
    D& set = *device;
    ReplaceDevice(std::move(device));
    return set;
  }

  // 0..1; a value that is not a number is refused with a warning.
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  // The listener heard, or null.
  AudioListener* activeListener() const;

  // For sources: see AudioSource.
  void Play(AudioSource& source);
  void PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
  void Stop(AudioSource& source);
  void Pause(AudioSource& source);
  void UnPause(AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  float TimeOf(const AudioSource& source) const;

  // For listeners, in the order they are enabled.
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

 private:
  // One clip sounding from one source.
  struct Voice {
    VoiceId id;
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    float volumeScale;
    bool oneShot;
    double time = 0;        // seconds into the clip
    bool onDevice = false;  // started on the device
    bool paused = false;
  };

  void Mix();
  bool CanPlay(const AudioSource& source, const AudioClip* clip, const char* what) const;
  // Moves the voice on by the real time that passed; false once it has played out.
  bool Advance(Voice& voice, const AudioSource& source, double elapsed) const;
  VoiceSettings SettingsOf(const Voice& voice, const AudioSource& source,
                           const std::optional<ListenerPose>& listener) const;
  void WarnIfMisplaced(const AudioSource& source) const;
  void Sound(Voice& voice, const VoiceSettings& settings);
  void StopOnDevice(Voice& voice);
  void StopVoicesOf(const AudioSource& source, bool oneShotsToo);
  void ReplaceDevice(std::unique_ptr<AudioDevice> device);
  std::optional<ListenerPose> HeardPose();

  World& world_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;
  std::vector<Ref<AudioListener>> listeners_;
  float listenerVolume_ = 1;
  double lastMix_;
  VoiceId lastVoice_ = 0;
  bool warnedNoListener_ = false;
  FrameHook mixHook_;
};

}  // namespace engine

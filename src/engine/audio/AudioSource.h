#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips from its object's position. `Play` sounds the source's own clip (restarting it
// if it was already playing); `PlayOneShot` lays another clip over whatever plays, as many at
// once as asked, and never loops.
//
// Playback runs in real time, like a sound card: the time scale neither slows nor stops it.
// A source sounds from the audio step of the frame it was asked to play in, and a clip that
// does not loop has played out once its length (divided by the pitch) of real time has
// passed; `isPlaying` turns false in that frame's audio step.
//
// Assigning another clip stops the source's own clip at the next audio step, as does
// disabling the source or deactivating its object (which also stops its one-shots). A copy
// starts silent; with `playOnAwake` a source plays its clip every time it is enabled.
class AudioSource final : public Behaviour {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback rate 0..3; 2 plays an octave up in half the time
  bool loop = false;
  bool playOnAwake = true;
  float spatialBlend = 0;   // 0 flat, 1 fully positional
  float minDistance = 1;    // full volume inside this distance of the listener
  float maxDistance = 500;  // no quieter beyond this distance

  void Play();
  // `volumeScale` (0..1) multiplies the source's volume for this clip alone.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  // Stops the clip and every one-shot.
  void Stop();
  // Holds the clip and the one-shots sounding now where they are; `Play` or `UnPause` goes on.
  void Pause();
  void UnPause();
  // Something of this source sounds and is not paused.
  bool isPlaying() const;
  // Seconds into the source's own clip; 0 when it is not playing.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "shell/SoundManager.h"

namespace test {

// A short silent clip that is told apart by its name.
inline std::shared_ptr<const engine::AudioClip> SilentClip(const std::string& name) {
  return engine::AudioClip::Create(name, std::vector<std::int16_t>(441, 0), 1, 44100);
}

// The game's sound manager on a device that sounds nothing and remembers every start. A
// play shows once the frame it was asked in has reached its audio step.
class RecordedSounds {
 public:
  explicit RecordedSounds(engine::World& world)
      : device(engine::AudioSystem::Of(world).SetDevice(
            std::make_unique<engine::RecordingAudioDevice>())) {
    engine::ObjectBuilder(world, "Listener").Add<engine::AudioListener>().Finish();
    auto* ui = engine::ObjectBuilder(world, "UiSfx")
                   .Add<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; })
                   .Finish()
                   .GetComponent<engine::AudioSource>();
    auto* effects = engine::ObjectBuilder(world, "SfxTemplate")
                        .Add<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; })
                        .Finish()
                        .GetComponent<engine::AudioSource>();
    engine::ObjectBuilder(world, "SoundManager")
        .Add<game::SoundManager>([&](game::SoundManager& manager) {
          manager.uiSfxSource = ui;
          manager.sfxSourcePrefab = effects;
        })
        .Finish();
  }

  // The clips started since the last call, oldest first.
  std::vector<engine::AudioPlayRecord> TakePlays() {
    std::vector<engine::AudioPlayRecord> plays = device.plays();
    device.ClearPlays();
    return plays;
  }
  // The same, by name.
  std::vector<std::string> TakeClips() {
    std::vector<std::string> names;
    for (const engine::AudioPlayRecord& play : TakePlays()) names.push_back(play.clip);
    return names;
  }

  engine::RecordingAudioDevice& device;
};

}  // namespace test

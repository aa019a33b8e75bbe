#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/SoundManager.h"
#include "shell/SoundsLoader.h"

namespace game::test {

inline constexpr double kFrame = 0.1;

// Silence of the given length, named as asked.
inline SoundClip Clip(std::string name, double seconds) {
  constexpr int kRate = 1000;
  return engine::AudioClip::Create(
      std::move(name), std::vector<std::int16_t>(std::size_t(seconds * kRate)), 1, kRate);
}

inline engine::AudioSource& QuietSource(engine::GameObject& parent, std::string name) {
  auto& source = parent.world()
                     .CreateGameObject(std::move(name), &parent.transform())
                     .AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  return source;
}

// A manager as a scene holds one: on an object of its own, with its music, interface and
// effect-template sources on child objects.
inline SoundManager& BuildSoundManager(engine::World& world, std::string name = "SoundManager") {
  engine::ObjectBuilder builder(world, std::move(name));
  engine::GameObject& root = builder.object();
  engine::AudioSource& music = QuietSource(root, "Music");
  engine::AudioSource& ui = QuietSource(root, "UiSfx");
  engine::AudioSource& effects = QuietSource(root, "Sfx");
  builder.Add<SoundManager>([&](SoundManager& manager) {
    manager.musicSource = music;
    manager.uiSfxSource = ui;
    manager.sfxSourcePrefab = effects;
  });
  return *builder.Finish().GetComponent<SoundManager>();
}

// A world that hears what is played, with stored preferences, and clip tables and services
// that start empty as at the start of a run.
class SoundTestWorld {
 public:
  SoundTestWorld() {
    SoundsLoader::ResetForTests();
    Services::ResetForTests();
    Services::Install(preferences);
  }
  ~SoundTestWorld() { SoundsLoader::ResetForTests(); }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  PlayerPreferenceManager& preferences =
      world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, world.wallClock()));
  engine::RecordingAudioDevice& device =
      engine::AudioSystem::Of(world).SetDevice(std::make_unique<engine::RecordingAudioDevice>());
  engine::AudioListener& listener =
      world.CreateGameObject("Camera").AddComponent<engine::AudioListener>();
};

}  // namespace game::test

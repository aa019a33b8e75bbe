/*
 * Measures two costs of the audio code without a sound card: stepping a world full of playing
 * sources, and parsing a WAV image held in memory. Each benchmark builds its clip, and the first
 * its whole scene, before the timed loop, so that setup stays out of the figure. Both then hand
 * their limit in nanoseconds to the shared target helper.
 */
#include <benchmark/benchmark.h>

#include "Targets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// One frame of a busy shop: 100 positional sources looping around a moving listener, heard
// through the recording device of the headless runs.
void BM_AudioFrameWithHundredVoices(benchmark::State& state) {
  World world;
  AudioSystem::Of(world).SetDevice(std::make_unique<RecordingAudioDevice>());
  AudioListener& listener = world.CreateGameObject("Camera").AddComponent<AudioListener>();
  auto hum = AudioClip::Create("hum", std::vector<std::int16_t>(44100), 1, 44100);
  for (int i = 0; i < 100; ++i) {
    GameObject& object = world.CreateGameObject("Oven");
    // A ten by ten grid spaced 3 apart: source 37 lands at x 21, z 9, and the last at 27, 27.
    object.transform().SetPosition({float(i % 10) * 3, 0, float(i / 10) * 3});
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = hum;
    source.loop = true;
    source.spatialBlend = 1;
    source.minDistance = 5;
    source.maxDistance = 30;
    source.Play();
  }
  // One step before timing keeps whatever the first frame does once out of the figure.
  world.Step(1.0 / 60);
  float x = 0;
  for (auto _ : state) {
    listener.transform().SetPosition({x += 0.01f, 1.7f, 0});
    world.Step(1.0 / 60);
  }
  bench::SetTargetTime(state, 20'000);
}
BENCHMARK(BM_AudioFrameWithHundredVoices)->Unit(benchmark::kMicrosecond);

// Reading a ten-second stereo clip of 16-bit samples (1.7 MB) from memory.
void BM_ReadTenSecondWav(benchmark::State& state) {
  auto clip = AudioClip::Create("music", std::vector<std::int16_t>(2 * 441000, 1234), 2, 44100);
  const std::vector<std::uint8_t> bytes = WavFile::Encode(*clip);
  for (auto _ : state) benchmark::DoNotOptimize(WavFile::Read(bytes, "music"));
  bench::SetTargetTime(state, 3'000'000);
}
BENCHMARK(BM_ReadTenSecondWav)->Unit(benchmark::kMicrosecond);

}  // namespace

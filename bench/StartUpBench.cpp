#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "Targets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "scenes/LongLivedServices.h"
#include "scenes/Scenes.h"
#include "shell/SoundsLoader.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// From the program's start to the splash's first frame, the boot's logo and wait included.
constexpr double kToSplashNs = 300e6;
// From the loader's start to the shop's first frame.
constexpr double kLoaderToShopNs = 200e6;

// A run's world as the headless game makes it: preferences in memory, sounds recorded, the
// game's scenes registered.
struct Run {
  Run() {
    game::SoundsLoader::ResetForTests();
    game::Services::ResetForTests();
    game::Services::Install(
        world.AddService(std::make_unique<game::PlayerPreferenceManager>(prefs, world.wallClock())));
    engine::AudioSystem::Of(world).SetDevice(std::make_unique<engine::RecordingAudioDevice>());
    scenes::RegisterScenes(world.scenes());
  }
  ~Run() { game::Services::ResetForTests(); }

  // Frames until `scene` is active, then its first frame.
  void FramesUntil(std::string_view scene) {
    while (world.scenes().GetActiveScene().name() != scene) world.Step(kFrame);
    world.Step(kFrame);
  }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
};

void BM_StartToSplashFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Run run;
    run.world.scenes().LoadScene("Boot");
    run.world.Step(0);
    run.FramesUntil("Splash");
  }
  bench::SetTargetTime(state, kToSplashNs);
}
BENCHMARK(BM_StartToSplashFirstFrame)->Unit(benchmark::kMillisecond);

// The loader comes after the boot's services; making them is not timed.
void BM_LoaderToShopFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<Run>();
    scenes::BuildLongLivedServices(run->world);
    state.ResumeTiming();
    run->world.scenes().LoadScene("Loading");
    run->world.Step(0);
    run->FramesUntil("Game");
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  bench::SetTargetTime(state, kLoaderToShopNs);
}
BENCHMARK(BM_LoaderToShopFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

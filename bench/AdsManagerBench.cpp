#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "Targets.h"
#include "ads/AdsManager.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/FirebaseData.h"
#include "sdk/ads/SandboxAds.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
// What the ads manager adds to a frame while no ad is on screen, no loading screen waits
// and no timer of its own runs.
constexpr double kIdleFrameBudgetNs = 2'000;
constexpr int kFramesPerRound = 100;

// A world with the sandbox networks and the remote values, with or without the ads manager;
// with it, the manager has started both networks and every format has loaded.
struct AdsWorld {
  explicit AdsWorld(bool withManager) {
    game::Services::ResetForTests();
    game::Services::Install(
        world.AddService(std::make_unique<game::PlayerPreferenceManager>(prefs, world.wallClock())));
    sdk::SandboxAds& sandbox = world.AddService(std::make_unique<sdk::SandboxAds>(world, sdk::SandboxAdSettings{}));
    sandbox.settings().consent = sdk::ConsentAnswer::Accept;
    game::OutsideServices outside;
    outside.adMob = &sandbox.adMob();
    outside.max = &sandbox.max();
    outside.consent = &sandbox.consent();
    game::Services::Install(outside);
    engine::ObjectBuilder(world, "FirebaseData").Add<game::FirebaseData>().Finish();
    if (withManager) engine::ObjectBuilder(world, "AdsManager").Add<game::AdsManager>().Finish();
    for (int frame = 0; frame < 600; ++frame) world.Step(kFrame);
  }

  // Seconds of wall time for a round of frames.
  double Round() {
    const auto started = Clock::now();
    for (int frame = 0; frame < kFramesPerRound; ++frame) world.Step(kFrame);
    return std::chrono::duration<double>(Clock::now() - started).count();
  }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
};

// The same frames with and without the manager, in turns; the figure is the difference per
// frame. The services door holds one run's services, so each world is made in turn and
// keeps the door's set while it runs.
void BM_AdsManagerIdleFrame(benchmark::State& state) {
  for (auto _ : state) {
    double without = 0;
    double with = 0;
    {
      AdsWorld bare(false);
      without = bare.Round();
    }
    {
      AdsWorld managed(true);
      with = managed.Round();
    }
    state.SetIterationTime(std::max(0.0, with - without) / kFramesPerRound);
  }
  bench::SetTargetTime(state, kIdleFrameBudgetNs);
  game::Services::ResetForTests();
}
BENCHMARK(BM_AdsManagerIdleFrame)->UseManualTime()->Iterations(20);

}  // namespace

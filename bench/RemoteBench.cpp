#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "Targets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/FirebaseData.h"
#include "remote/MyFirebase.h"
#include "remote/RemoteIds.h"
#include "scenes/Scenes.h"
#include "shell/SessionTracker.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
// What the remote values' start-up may add to the shop's first frame, on the defaults path.
constexpr double kStartUpBudgetNs = 5'000'000;
// One reading of a remote value, as the game's code reads it: through the services door.
constexpr double kReadBudgetNs = 50;

// A first launch's shop, from the scene load through its first frame, in seconds of wall
// time. Without the start-up, its three objects are there before the load, asleep or done,
// so the shop builds none: the load is the shop's own.
double FirstShopFrameSeconds(bool withRemoteStartUp) {
  game::Services::ResetForTests();
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  game::Services::Install(
      world.AddService(std::make_unique<game::PlayerPreferenceManager>(prefs, world.wallClock())));
  engine::AudioSystem::Of(world).SetDevice(std::make_unique<engine::RecordingAudioDevice>());
  scenes::RegisterScenes(world.scenes());
  if (!withRemoteStartUp) {
    game::SessionTracker::entryTrackedThisSession = true;
    engine::ObjectBuilder(world, "FirebaseData").Add<game::FirebaseData>().Finish();
    engine::ObjectBuilder(world, "MyFirebase").Add<game::MyFirebase>([](game::MyFirebase& s) { s.SetEnabled(false); })
        .Finish();
    engine::ObjectBuilder(world, "SessionTracker").Add<game::SessionTracker>().Finish();
  }
  const auto started = Clock::now();
  world.scenes().LoadScene("Game");
  world.Step(0);
  world.Step(kFrame);
  const std::chrono::duration<double> took = Clock::now() - started;
  game::Services::ResetForTests();
  return took.count();
}

// The shop's first frame, with and without the start-up (no remote document: the defaults
// path), each iteration one of each; the figure is what the start-up adds.
void BM_RemoteStartUpInTheFirstShopFrame(benchmark::State& state) {
  double with = 0;
  double without = 0;
  bool aloneFirst = true;
  for (auto _ : state) {
    // Taken in turns, so that neither gains from coming second to a warm cache.
    double alone = 0;
    double withStartUp = 0;
    if (aloneFirst) alone = FirstShopFrameSeconds(false);
    withStartUp = FirstShopFrameSeconds(true);
    if (!aloneFirst) alone = FirstShopFrameSeconds(false);
    aloneFirst = !aloneFirst;
    without += alone;
    with += withStartUp;
    state.SetIterationTime(std::max(0.0, withStartUp - alone));
  }
  const double iterations = double(state.iterations());
  state.counters["shop_ms"] = without / iterations * 1e3;
  state.counters["shop_with_start_up_ms"] = with / iterations * 1e3;
  bench::SetTargetTime(state, kStartUpBudgetNs);
}
BENCHMARK(BM_RemoteStartUpInTheFirstShopFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The automatic ad's wait for this launch, read from a store filled with every entry of the
// game's asset.
void BM_RemoteValueRead(benchmark::State& state) {
  game::Services::ResetForTests();
  engine::World world;
  auto& data = *engine::ObjectBuilder(world, "FirebaseData").Add<game::FirebaseData>().Finish()
                    .GetComponent<game::FirebaseData>();
  for (const game::RemoteConfigEntry& entry : game::RemoteIds::Game()->entries) data.SetValue(entry.id, 1.0);
  int launch = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::Services::RemoteValues()->autoAd_Time(launch));
    launch = launch % 3 + 1;
  }
  bench::SetTargetTime(state, kReadBudgetNs);
  game::Services::ResetForTests();
}
BENCHMARK(BM_RemoteValueRead);

}  // namespace

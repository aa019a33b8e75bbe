#include <benchmark/benchmark.h>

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

namespace {

constexpr double kFrame = 1.0 / 60;
// A frame of the ads manager while no ad is on screen, no loading screen waits and no
// timer of its own runs.
constexpr double kIdleFrameBudgetNs = 2'000;

// A world that holds only the ads manager and the remote values it reads, past its
// start-up, its lock-out run out: each frame is the manager's share and the world's least.
void BM_AdsManagerIdleFrame(benchmark::State& state) {
  game::Services::ResetForTests();
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  game::Services::Install(
      world.AddService(std::make_unique<game::PlayerPreferenceManager>(prefs, world.wallClock())));
  engine::ObjectBuilder(world, "FirebaseData").Add<game::FirebaseData>().Finish();
  engine::ObjectBuilder(world, "AdsManager").Add<game::AdsManager>().Finish();
  for (int frame = 0; frame < 600; ++frame) world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  bench::SetTargetTime(state, kIdleFrameBudgetNs);
  game::Services::ResetForTests();
}
BENCHMARK(BM_AdsManagerIdleFrame);

}  // namespace

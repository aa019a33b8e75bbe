#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "HeadlessShop.h"
#include "Targets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/Oven.h"
#include "progress/PlayerPreferenceManager.h"
#include "scenes/Scenes.h"
#include "autoplay/AutoPlayer.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// One frame of the shop's game logic, rendering aside.
constexpr double kFrameBudgetNs = 50'000;
// The headless demo runs at least this many times faster than the clock on the wall.
constexpr double kDemoSpeedUp = 2000;

using Shop = bench::HeadlessShop;

// A busy moment of the night: the automatic player has put a pizza in the oven and left;
// the oven counts down (for ever here), the arrow bobs, the customers stand outside, the
// player walks along the worktop, and the interface is laid out and the sound mixed each
// frame.
void BM_ShopFrame(benchmark::State& state) {
  Shop shop;
  shop.world.FindObjectOfType<game::Oven>()->cookTime = 1e9f;
  autoplay::AutoPlayer& player = shop.AddAutoPlayer();
  const auto* tutorial = shop.world.FindObjectOfType<game::TutorialArrow>();
  while (!player.finished() && tutorial->currentIndex < 13) shop.world.Step(kFrame);
  shop.world.Destroy(player.gameObject());
  shop.world.Step(kFrame);
  shop.world.FindObjectOfType<engine::Joystick>()->Hold({0.4f, 0.2f});

  for (auto _ : state) shop.world.Step(kFrame);
  bench::SetTargetTime(state, kFrameBudgetNs);
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMicrosecond);

// The whole headless demo as the program runs it: the shop built and started (its sounds set
// up among the rest), the tutorial and the default ten-minute shift. Its speed is reported as
// game seconds per wall second.
void BM_HeadlessDemo(benchmark::State& state) {
  double gameSeconds = 0;
  double wallSeconds = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    Shop shop;
    autoplay::AutoPlayer& player = shop.AddAutoPlayer();
    while (!player.finished()) shop.world.Step(kFrame);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    state.SetIterationTime(took.count());
    if (!player.succeeded()) state.SkipWithError(player.failure().c_str());
    gameSeconds += shop.world.time().timeExact();
    wallSeconds += took.count();
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  // The share of its allowance the demo used: 1 means exactly kDemoSpeedUp times real time.
  bench::SetTargetRatio(state, wallSeconds / gameSeconds * kDemoSpeedUp, 1);
}
BENCHMARK(BM_HeadlessDemo)->UseManualTime()->Unit(benchmark::kMillisecond);

// Building the shop and starting it: its objects, its navigation mesh, its first frame.
void BM_ShopSceneStart(benchmark::State& state) {
  for (auto _ : state) {
    Shop shop;
    benchmark::DoNotOptimize(shop.world);
  }
  bench::SetTargetTime(state, 100'000'000);
}
BENCHMARK(BM_ShopSceneStart)->Unit(benchmark::kMillisecond);

}  // namespace

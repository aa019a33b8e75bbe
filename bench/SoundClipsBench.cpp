#include <benchmark/benchmark.h>

#include "Targets.h"
#include "scenes/sounds/GameClips.h"

namespace {

// The game's twenty clips made and every one of them synthesised, as a start-up did before
// clips were made on first use.
void BM_SynthesiseGameClips(benchmark::State& state) {
  for (auto _ : state) {
    scenes::GameClips clips = scenes::MakeGameClips();
    for (const auto& [name, clip] : clips.All()) benchmark::DoNotOptimize(clip->int16Samples().data());
  }
  bench::SetTargetTime(state, 50'000'000);
}
BENCHMARK(BM_SynthesiseGameClips)->Unit(benchmark::kMillisecond);

// What every start pays for its clips now: their names and lengths, no samples. A device that
// plays synthesises each clip when it first starts it.
void BM_GameClipsAtStart(benchmark::State& state) {
  for (auto _ : state) {
    scenes::GameClips clips = scenes::MakeGameClips();
    benchmark::DoNotOptimize(clips);
  }
  bench::SetTargetTime(state, 1'000'000);
}
BENCHMARK(BM_GameClipsAtStart)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "Targets.h"
#include "scenes/sounds/GameClips.h"

namespace {

// The game's twenty clips synthesised from nothing, as the first scene with a sounds
// loader does once per run.
void BM_SynthesiseGameClips(benchmark::State& state) {
  for (auto _ : state) {
    scenes::GameClips clips = scenes::SynthesiseGameClips();
    benchmark::DoNotOptimize(clips);
  }
  bench::SetTargetTime(state, 50'000'000);
}
BENCHMARK(BM_SynthesiseGameClips)->Unit(benchmark::kMillisecond);

}  // namespace

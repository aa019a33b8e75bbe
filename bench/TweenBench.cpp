// Tween throughput: 64,000 float tweens through a getter and a setter, advanced once per
// iteration or all created in one. Every tween checks that its target lives and calls its
// setter each update.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Targets.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kTweens = 64'000;
constexpr float kFrame = 1.0f / 60;
constexpr float kLongDuration = 1e6f;  // never ends while measured

// The tweens' targets: `targetCount` objects taken in turn.
class Floats {
 public:
  explicit Floats(int targetCount) {
    for (int i = 0; i < targetCount; ++i) {
      targets_.push_back(&world_.CreateGameObject("Target" + std::to_string(i)).transform());
    }
  }

  engine::TweenManager& tweens() { return world_.tweens(); }
  const float* values() const { return values_.data(); }

  void CreateAll() {
    for (int i = 0; i < kTweens; ++i) {
      float* value = &values_[i];
      handles_[i] = tweens().Float(
          *targets_[i % targets_.size()], [value] { return *value; },
          [value](float v) { *value = v; }, 1, kLongDuration);
    }
  }

  void KillAll() {
    for (engine::Tween& handle : handles_) handle.Kill();
    tweens().Update(0, 0);  // compacts
  }

 private:
  engine::World world_;
  std::vector<engine::Transform*> targets_;
  std::vector<float> values_ = std::vector<float>(kTweens, 0.0f);
  std::vector<engine::Tween> handles_ = std::vector<engine::Tween>(kTweens);
};

void Advance(benchmark::State& state, int targetCount) {
  Floats floats(targetCount);
  floats.CreateAll();
  floats.tweens().Update(0, 0);  // the first update reads every start value
  for (auto _ : state) {
    floats.tweens().Update(kFrame, kFrame);
    benchmark::DoNotOptimize(floats.values());
    benchmark::ClobberMemory();
  }
  bench::SetTargetTime(state, 0.6e6);
}

// All on one object, as in the published comparisons.
void BM_TweenAdvanceFloats(benchmark::State& state) { Advance(state, 1); }
BENCHMARK(BM_TweenAdvanceFloats)->Unit(benchmark::kMicrosecond);

// Each on an object of its own: 64,000 liveness checks that miss the cache.
void BM_TweenAdvanceFloatsOwnTargets(benchmark::State& state) { Advance(state, kTweens); }
BENCHMARK(BM_TweenAdvanceFloatsOwnTargets)->Unit(benchmark::kMicrosecond);

void BM_TweenCreateFloats(benchmark::State& state) {
  Floats floats(1);
  floats.CreateAll();  // warms the pools, as a running game's are
  floats.KillAll();
  for (auto _ : state) {
    floats.CreateAll();
    benchmark::ClobberMemory();
    state.PauseTiming();
    floats.KillAll();
    state.ResumeTiming();
  }
  bench::SetTargetTime(state, 3.5e6);
}
BENCHMARK(BM_TweenCreateFloats)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "Targets.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

struct EmptyUpdate : Behaviour {
  void Update() override {}
};

// One frame's update walk over 10,000 behaviours whose per-frame hook does nothing.
void BM_UpdateTenThousandBehaviours(benchmark::State& state) {
  World world;
  for (int i = 0; i < 10000; ++i) world.CreateGameObject("B").AddComponent<EmptyUpdate>();
  world.Step(1.0 / 60);
  for (auto _ : state) world.Step(1.0 / 60);
  bench::SetTargetTime(state, 30'000);
}
BENCHMARK(BM_UpdateTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

struct Sleeper : Behaviour {
  Routine Sleep() {
    for (;;) co_await WaitForSeconds{1000.0f};
  }
};

// One frame with 10,000 routines waiting on timers that are not due.
void BM_TenThousandRoutinesWaiting(benchmark::State& state) {
  World world;
  Sleeper& sleeper = world.CreateGameObject("S").AddComponent<Sleeper>();
  for (int i = 0; i < 10000; ++i) sleeper.StartCoroutine(sleeper.Sleep());
  for (auto _ : state) world.Step(1.0 / 60);
  bench::SetTargetTime(state, 100'000);
}
BENCHMARK(BM_TenThousandRoutinesWaiting)->Unit(benchmark::kMicrosecond);

}  // namespace

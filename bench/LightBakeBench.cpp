#include <benchmark/benchmark.h>

#include "HeadlessShop.h"
#include "Targets.h"
#include "platform/render/LightBake.h"

namespace {

// The shop's static light worked out from nothing, as at start-up before the first frame:
// it must leave most of the start-up's half second to the rest.
void BM_RenderBakeOfTheShopsLight(benchmark::State& state) {
  bench::HeadlessShop shop;
  for (auto _ : state) {
    platform::LightBake bake;
    bake.Update(shop.world, platform::AmbientLight{});
    benchmark::DoNotOptimize(bake);
  }
  bench::SetTargetTime(state, 150e6);
}

BENCHMARK(BM_RenderBakeOfTheShopsLight)->Unit(benchmark::kMillisecond);

}  // namespace

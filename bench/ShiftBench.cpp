// The customers' share of a frame, a crowd of them, and the automatic player's whole shift.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "HeadlessShop.h"
#include "Targets.h"
#include "autoplay/AutoPlayer.h"
#include "customers/CustomerNPC.h"
#include "customers/NPCSpawner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "scenes/Scenes.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60;

using Shop = bench::HeadlessShop;

// The shop just opened: the spawner has sent its four customers in from the street, one
// every five seconds, and they walk their routes to the counters and talk there while the
// player stands in the kitchen. Twenty seconds of it are timed.
void BM_ShopFrameFourCustomers(benchmark::State& state) {
  Shop shop;
  shop.world.FindObjectOfType<game::NPCSpawner>()->Spawn();
  shop.Seconds(16);
  for (auto _ : state) shop.world.Step(kFrame);
  bench::SetTargetTime(state, 30'000);
}
BENCHMARK(BM_ShopFrameFourCustomers)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// A floor of 60 m by 60 m beside the shop, where copies of the shop's customers walk long
// routes of their own between random places, each to a standing spot of its own.
class Crowd {
 public:
  static constexpr float kSide = 60;
  static constexpr Vector3 kCentre{200, 0, 0};
  static constexpr int kPointsPerRoute = 12;

  explicit Crowd(int customers) {
    engine::GameObject& floor = shop_.world.CreateGameObject("CrowdFloor");
    floor.transform().SetPosition(kCentre + Vector3{0, -0.1f, 0});
    floor.AddComponent<engine::NavMeshSurface>().size = {kSide, 0.2f, kSide};
    engine::Navigation::Of(shop_.world).Bake();
    std::vector<engine::GameObject*> templates;
    for (int number = 1; number <= 4; ++number) {
      templates.push_back(shop_.world.Find("Customer" + std::to_string(number), true));
    }
    for (int i = 0; i < customers; ++i) Send(*templates[std::size_t(i) % templates.size()]);
    shop_.Seconds(1);  // the first paths are found
  }

  engine::World& world() { return shop_.world; }

 private:
  Vector3 RandomPlace() {
    std::uniform_real_distribution<float> across(-kSide / 2 + 1, kSide / 2 - 1);
    return kCentre + Vector3{across(random_), 0, across(random_)};
  }

  engine::Transform& Point(const Vector3& at) {
    engine::GameObject& point = shop_.world.CreateGameObject("CrowdPoint");
    point.transform().SetPosition(at);
    return point.transform();
  }

  void Send(const engine::GameObject& figure) {
    const Vector3 start = RandomPlace();
    engine::GameObject& copy = shop_.world.Instantiate(figure, start, engine::Quaternion{1, 0, 0, 0});
    copy.SetActive(false);
    auto& customer = *copy.GetComponent<game::CustomerNPC>();
    customer.waypoints.clear();
    for (int point = 0; point < kPointsPerRoute; ++point) customer.waypoints.emplace_back(&Point(RandomPlace()));
    customer.counterStandPoint = &Point(RandomPlace());
    customer.AfterReciveDestination = customer.waypoints.back();
    copy.SetActive(true);
  }

  Shop shop_;
  std::minstd_rand random_{11};
};

double MeanFrameNanoseconds(engine::World& world, int frames) {
  const auto started = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) world.Step(kFrame);
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started).count() / frames;
}

// 400 customers walking their routes at once; four on the same floor beside it.
void BM_CrowdOfCustomers(benchmark::State& state) {
  constexpr int kCustomers = 400;
  constexpr int kFew = 4;
  double fewNanoseconds = 0;
  {
    Crowd few(kFew);
    fewNanoseconds = MeanFrameNanoseconds(few.world(), 600);
  }
  Crowd crowd(kCustomers);
  for (auto _ : state) crowd.world().Step(kFrame);
  bench::SetTargetTime(state, 3'000'000);
  state.counters["four_customers_us"] = fewNanoseconds / 1000;
}
BENCHMARK(BM_CrowdOfCustomers)->Iterations(600)->Unit(benchmark::kMillisecond);

// How much longer 400 customers' frame is than four's on the same floor: growing no faster
// than the crowd, it stays at or below 100.
void BM_CrowdGrowth(benchmark::State& state) {
  double few = 0;
  double many = 0;
  for (auto _ : state) {
    Crowd small(4);
    few = MeanFrameNanoseconds(small.world(), 300);
    Crowd large(400);
    many = MeanFrameNanoseconds(large.world(), 300);
  }
  bench::SetTargetRatio(state, many / few, 100);
}
BENCHMARK(BM_CrowdGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

// The headless demo's default run: the tutorial, then a ten-minute shift of serving
// customers; the scene's building is not timed.
void BM_TenMinuteShift(benchmark::State& state) {
  for (auto _ : state) {
    Shop shop;
    using autoplay::AutoPlayer;
    auto& player =
        *engine::ObjectBuilder(shop.world, "AutoPlayer").Add<AutoPlayer>().Finish().GetComponent<AutoPlayer>();
    player.shiftSeconds = 600;
    const auto started = std::chrono::steady_clock::now();
    while (!player.finished()) shop.world.Step(kFrame);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (!player.succeeded()) state.SkipWithError(player.failure().c_str());
    state.counters["served"] = player.tally().served();
  }
  bench::SetTargetTime(state, 2e9);
}
BENCHMARK(BM_TenMinuteShift)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

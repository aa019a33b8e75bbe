#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Targets.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"

namespace {

using namespace engine;

constexpr float kShopWidth = 40;
constexpr float kShopDepth = 30;

// A 40 m x 30 m floor with 100 counters and shelves in ten rows, each turned a little.
void BuildShop(World& world) {
  GameObject& floor = world.CreateGameObject("Floor");
  floor.transform().SetPosition({0, -0.1f, 0});
  floor.AddComponent<NavMeshSurface>().size = {kShopWidth, 0.2f, kShopDepth};
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      GameObject& counter = world.CreateGameObject("Counter");
      counter.transform().SetPosition({-18.0f + 4.0f * column, 0.5f, -13.5f + 3.0f * row});
      counter.transform().SetEulerAngles({0, float((row * 10 + column) * 17 % 40), 0});
      counter.AddComponent<NavMeshObstacle>().size = {1.2f, 1.0f, 0.8f};
    }
  }
}

// Picks a new place to walk to whenever it has arrived.
class Wanderer : public Behaviour {
 public:
  static inline const std::vector<Vector3>* places = nullptr;
  std::minstd_rand random{1};
  NavMeshAgent* agent = nullptr;

  void Update() override {
    if (agent->pathPending() || (agent->hasPath() && agent->remainingDistance() > 0.5f)) return;
    agent->SetDestination((*places)[random() % places->size()]);
  }
};

std::vector<Vector3> FloorPlaces(const Navigation& navigation, int count) {
  std::minstd_rand random(7);
  std::uniform_real_distribution<float> x(-kShopWidth / 2, kShopWidth / 2);
  std::uniform_real_distribution<float> z(-kShopDepth / 2, kShopDepth / 2);
  std::vector<Vector3> places;
  while (int(places.size()) < count) {
    if (auto place = navigation.SamplePosition({x(random), 0, z(random)}, 0.1f)) {
      places.push_back(*place);
    }
  }
  return places;
}

void BM_BakeShopFloor(benchmark::State& state) {
  World world;
  BuildShop(world);
  Navigation& navigation = Navigation::Of(world);
  for (auto _ : state) benchmark::DoNotOptimize(navigation.Bake());
  state.counters["polygons"] = navigation.navMesh().polygonCount();
  bench::SetTargetTime(state, 50'000'000);
}
BENCHMARK(BM_BakeShopFloor)->Unit(benchmark::kMillisecond);

// Where the player stands: in a corner of the floor, the agents within kNearPlayer of it
// steering every frame, those further away every other frame.
constexpr Vector3 kPlayerPlace{-16, 0, -12};
constexpr float kNearPlayer = 10;

// One frame of a crowd of agents walking between random places of the shop.
void BM_CrowdFrame(benchmark::State& state) {
  World world;
  BuildShop(world);
  Navigation& navigation = Navigation::Of(world);
  navigation.Bake();
  GameObject& player = world.CreateGameObject("Player");
  player.transform().SetPosition(kPlayerPlace);
  navigation.focus = player.transform();
  navigation.focusRadius = kNearPlayer;
  const std::vector<Vector3> places = FloorPlaces(navigation, 1000);
  Wanderer::places = &places;
  const int agents = int(state.range(0));
  for (int i = 0; i < agents; ++i) {
    GameObject& walker = world.CreateGameObject("Customer");
    walker.transform().SetPosition(places[std::size_t(i) * 2]);
    auto& wanderer = walker.AddComponent<Wanderer>();
    wanderer.agent = &walker.AddComponent<NavMeshAgent>();
    wanderer.random.seed(unsigned(i + 1));
  }
  for (int frame = 0; frame < 120; ++frame) world.Step(1.0 / 60);
  for (auto _ : state) world.Step(1.0 / 60);
  // Four hundred agents: at most 1.5 ms, with the far ones updated in turns.
  bench::SetTargetTime(state, agents >= 400 ? 1'500'000 : 20'000);
  Wanderer::places = nullptr;
}
BENCHMARK(BM_CrowdFrame)->Arg(4)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

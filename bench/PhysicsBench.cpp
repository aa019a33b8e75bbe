// Ray casts and character moves in a shop-sized scene: 2,000 box colliders over a
// 40 m x 30 m floor, up to a few metres high, some of them turned.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Targets.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

struct BenchRay {
  Vector3 origin;
  Vector3 direction;
};

class Shop {
 public:
  explicit Shop(int boxes) {
    std::uniform_real_distribution<float> alongX(-20, 20), alongZ(-15, 15), up(0, 3),
        edge(0.2f, 1.5f), yaw(0, 360);
    BoxCollider& floor = world.CreateGameObject("floor").AddComponent<BoxCollider>();
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.size = {40, 1, 30};
    for (int i = 0; i < boxes - 1; ++i) {
      GameObject& object = world.CreateGameObject("box");
      BoxCollider& box = object.AddComponent<BoxCollider>();
      object.transform().SetPosition({alongX(random), up(random), alongZ(random)});
      if (i % 3 == 0) object.transform().SetRotation(Rotations::Euler(0, yaw(random), 0));
      box.size = {edge(random), edge(random), edge(random)};
    }
    physics().SyncTransforms();
  }

  // Rays from eye height in the shop, looking about as a player does.
  std::vector<BenchRay> Rays(int count) {
    std::uniform_real_distribution<float> alongX(-20, 20), alongZ(-15, 15), yaw(0, 360),
        pitch(-40, 30);
    std::vector<BenchRay> rays;
    for (int i = 0; i < count; ++i) {
      const Quaternion look = Rotations::Euler(pitch(random), yaw(random), 0);
      rays.push_back({{alongX(random), 1.6f, alongZ(random)}, look * Vectors::forward});
    }
    return rays;
  }

  PhysicsWorld& physics() { return PhysicsWorld::Of(world); }

  World world;
  std::mt19937 random{2024};
};

void CastRays(benchmark::State& state, float maxDistance) {
  Shop shop(2000);
  const std::vector<BenchRay> rays = shop.Rays(4096);
  std::size_t next = 0;
  int hits = 0;
  for (auto _ : state) {
    const BenchRay& ray = rays[next++ & 4095];
    RaycastHit hit;
    hits += shop.physics().Raycast(ray.origin, ray.direction, hit, maxDistance);
    benchmark::DoNotOptimize(hit.distance);
  }
  state.counters["hit_share"] = double(hits) / double(state.iterations());
  bench::SetTargetTime(state, 2000);
}

// The aiming ray of the crosshair: three metres.
void BM_AimingRayAmongTwoThousandBoxes(benchmark::State& state) { CastRays(state, 3); }
BENCHMARK(BM_AimingRayAmongTwoThousandBoxes);

void BM_UnboundedRayAmongTwoThousandBoxes(benchmark::State& state) {
  CastRays(state, Mathf::Infinity);
}
BENCHMARK(BM_UnboundedRayAmongTwoThousandBoxes);

// Reading every collider's pose once, when nothing has moved: paid at most once per frame
// and once per fixed step, at the first query. Budget: a hundredth of a 60 Hz frame.
void BM_SyncTwoThousandRestingColliders(benchmark::State& state) {
  Shop shop(2000);
  for (auto _ : state) shop.physics().SyncTransforms();
  bench::SetTargetTime(state, 150'000);
}
BENCHMARK(BM_SyncTwoThousandRestingColliders)->Unit(benchmark::kMicrosecond);

// One frame of the player's movement, a walk and then the fall onto the floor, through
// clutter far denser than a shop's: it bumps into boxes nearly every frame.
void BM_CharacterWalkFrameAmongTwoThousandBoxes(benchmark::State& state) {
  Shop shop(2000);
  GameObject& body = shop.world.CreateGameObject("player");
  CharacterController& controller = body.AddComponent<CharacterController>();
  controller.center = {0, 1, 0};
  body.transform().SetPosition({0, 0.1f, 0});
  float heading = 0;
  for (auto _ : state) {
    heading += 0.01f;
    controller.Move(Vector3(std::sin(heading), 0, std::cos(heading)) * (5.0f / 60));
    controller.Move({0, -2.0f / 60, 0});
  }
  bench::SetTargetTime(state, 40'000);
}
BENCHMARK(BM_CharacterWalkFrameAmongTwoThousandBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace

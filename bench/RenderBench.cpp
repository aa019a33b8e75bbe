// The renderer on Mesa's software rasteriser with two threads, offscreen at 1280x720: the
// shop from the player's view (a stand-in room of the same make while the shop scene is
// not there), each frame finished before the clock stops. And the start-up: from nothing
// to the first frame of the shop drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "Targets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/render/GlRenderDevice.h"
#include "platform/render/InterfaceFont.h"
#include "platform/window/Window.h"
#include "scenes/Scenes.h"

namespace {

using namespace engine;
using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kMeasuredFrames = 600;
constexpr int kWarmUpFrames = 30;

void Box(World& world, Vector3 position, Vector3 scale, Color color, MeshShape shape = MeshShape::Box) {
  GameObject& object = world.CreateGameObject("Part");
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalScale(scale);
  auto& mesh = object.AddComponent<MeshRenderer>();
  mesh.shape = shape;
  mesh.material.color = color;
}

// A room of the shop's make: a tiled floor, walls, counters with their wares, lamps and
// a screen of interface; about 400 meshes and 30 interface elements.
void BuildStandInShop(World& world) {
  GameObject& camera = world.CreateGameObject("Player");
  camera.SetTag("MainCamera");
  camera.transform().SetLocalPosition({0, 1.7f, -4});
  camera.AddComponent<Camera>();
  for (int x = -6; x < 6; ++x) {
    for (int z = -5; z < 7; ++z) {
      Box(world, {x + 0.5f, -0.05f, z + 0.5f}, {1, 0.1f, 1}, (x + z) % 2 ? Color{0.8f, 0.8f, 0.75f, 1} : Color{0.3f, 0.3f, 0.3f, 1});
    }
  }
  for (int side = -1; side <= 1; side += 2) Box(world, {side * 6.0f, 1.5f, 1}, {0.2f, 3, 12}, {0.5f, 0.3f, 0.25f, 1});
  Box(world, {0, 1.5f, 7}, {12, 3, 0.2f}, {0.5f, 0.3f, 0.25f, 1});
  for (int counter = 0; counter < 6; ++counter) {
    const float x = -4.5f + counter * 1.8f;
    Box(world, {x, 0.45f, 3}, {1.6f, 0.9f, 0.8f}, {0.75f, 0.1f, 0.1f, 1});
    Box(world, {x, 0.93f, 3}, {1.7f, 0.06f, 0.9f}, {0.95f, 0.95f, 0.92f, 1});
    for (int ware = 0; ware < 30; ++ware) {
      const float at = x - 0.7f + (ware % 6) * 0.28f;
      Box(world, {at, 1.05f + (ware / 6) * 0.1f, 3 + (ware % 3) * 0.2f - 0.2f}, {0.2f, 0.08f, 0.2f},
          {0.9f, 0.7f, 0.4f, 1}, ware % 2 ? MeshShape::Cylinder : MeshShape::Box);
    }
  }
  for (int lamp = 0; lamp < 6; ++lamp) {
    GameObject& light = world.CreateGameObject("Lamp");
    light.transform().SetLocalPosition({-4.5f + lamp * 1.8f, 2.8f, 2});
    auto& component = light.AddComponent<Light>();
    component.color = {1, 0.7f, 0.4f, 1};
    component.range = 6;
  }
  Canvas& canvas = world.CreateGameObject("Canvas").AddComponent<Canvas>();
  for (int element = 0; element < 30; ++element) {
    GameObject& object = world.CreateGameObject("Element", &canvas.transform());
    RectTransform& rect = RectTransformOf(object);
    rect.anchoredPosition = {float(element % 6) * 200 - 500, float(element / 6) * 120 - 240};
    rect.sizeDelta = {180, 60};
    if (element % 2) object.AddComponent<Image>().color = {0.1f, 0.1f, 0.15f, 0.8f};
    else object.AddComponent<Text>().text = "Coins 1 250";
  }
}

// The shop when it is there, else the stand-in.
void BuildShop(World& world) {
  scenes::RegisterScenes(world.scenes());
  if (!world.scenes().IsRegistered("Game")) {
    BuildStandInShop(world);
    return;
  }
  world.scenes().LoadScene("Game");
  world.Step(0);
}

struct Renderer {
  std::unique_ptr<Window> window;
  std::unique_ptr<World> world;
  GlRenderDevice* device = nullptr;
};

Renderer OpenRenderer() {
  ::setenv("LP_NUM_THREADS", "2", 1);  // before Mesa loads
  WindowSettings settings;
  settings.width = kWidth;
  settings.height = kHeight;
  settings.offscreen = true;
  Renderer renderer;
  renderer.window = Window::Open(settings).window;
  if (!renderer.window) return renderer;
  renderer.world = std::make_unique<World>();
  UiSystem::Of(*renderer.world).SetScreenSize(kWidth, kHeight);
  UiSystem::Of(*renderer.world).SetFont(LoadInterfaceFont());
  Window& window = *renderer.window;
  renderer.device = &static_cast<GlRenderDevice&>(RenderSystem::Of(*renderer.world).SetDevice(
      std::make_unique<GlRenderDevice>([&window] { return window.drawableSize(); })));
  return renderer;
}

void CloseRenderer(Renderer& renderer) {
  if (renderer.world) RenderSystem::Of(*renderer.world).SetDevice(nullptr);
  renderer.world.reset();
  renderer.window.reset();
}

// Seconds per frame, each frame drawn and finished, sorted.
std::vector<double> FrameTimes(Renderer& renderer) {
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    renderer.world->Step(1.0 / 60);
    renderer.device->Finish();
  }
  std::vector<double> seconds;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    const Clock::time_point start = Clock::now();
    renderer.world->Step(1.0 / 60);
    renderer.device->Finish();
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds;
}

// `share` of the way up the sorted times: 0.5 the median, 0.99 the 99th percentile.
void BM_ShopFrame(benchmark::State& state, double share, double targetNs) {
  Renderer renderer = OpenRenderer();
  if (!renderer.window) {
    state.SkipWithError("no OpenGL 3.3 context offscreen");
    return;
  }
  BuildShop(*renderer.world);
  for (auto _ : state) {
    const std::vector<double> seconds = FrameTimes(renderer);
    state.SetIterationTime(seconds[std::size_t(share * double(seconds.size() - 1))]);
  }
  bench::SetTargetTime(state, targetNs);
  CloseRenderer(renderer);
}

void BM_ShopFrameMedian(benchmark::State& state) { BM_ShopFrame(state, 0.5, 8e6); }
void BM_ShopFrame99thPercentile(benchmark::State& state) { BM_ShopFrame(state, 0.99, 16e6); }

// A window, its renderer and font, the shop built and its first frame drawn.
void BM_StartUpToFirstShopFrame(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Renderer renderer = OpenRenderer();
    if (!renderer.window) {
      state.SkipWithError("no OpenGL 3.3 context offscreen");
      return;
    }
    BuildShop(*renderer.world);
    renderer.world->Step(1.0 / 60);
    renderer.device->Finish();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    CloseRenderer(renderer);
  }
  bench::SetTargetTime(state, 500e6);
}

BENCHMARK(BM_ShopFrameMedian)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopFrame99thPercentile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToFirstShopFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

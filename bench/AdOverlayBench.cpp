// What a full-screen ad adds to a frame of the shop on Mesa's software rasteriser with two
// threads, offscreen at 1280x720: the shop drawn from the player's eyes, alternately with
// and without the sandbox's rewarded-ad overlay over it, each frame finished before the
// clock stops. The figure is the difference of the two medians (0 when the covered frame is
// the quicker: the ad hides the cameras, which are then not drawn).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "HeadlessShop.h"
#include "Targets.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiSystem.h"
#include "platform/render/GlRenderDevice.h"
#include "platform/render/InterfaceFont.h"
#include "platform/window/Window.h"
#include "sdk/ads/SandboxAds.h"

namespace {

using namespace engine;
using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 30;
constexpr int kRounds = 6;
constexpr int kFramesPerRound = 50;
// Longer than the whole measurement, so the ad never runs out under it.
constexpr double kAdSeconds = 600;

struct AdShop {
  std::unique_ptr<Window> window;
  std::unique_ptr<bench::HeadlessShop> shop;
  sdk::SandboxAds* ads = nullptr;
  GlRenderDevice* device = nullptr;
};

AdShop OpenShop() {
  ::setenv("LP_NUM_THREADS", "2", 1);
  ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  WindowSettings settings;
  settings.width = kWidth;
  settings.height = kHeight;
  settings.offscreen = true;
  AdShop opened;
  opened.window = Window::Open(settings).window;
  if (!opened.window) return opened;
  opened.shop = std::make_unique<bench::HeadlessShop>();
  World& world = opened.shop->world;
  UiSystem::Of(world).SetScreenSize(kWidth, kHeight);
  UiSystem::Of(world).SetFont(LoadInterfaceFont());
  Window& window = *opened.window;
  opened.device = &static_cast<GlRenderDevice&>(RenderSystem::Of(world).SetDevice(
      std::make_unique<GlRenderDevice>([&window] { return window.drawableSize(); })));
  opened.ads = &world.AddService(std::make_unique<sdk::SandboxAds>(world, sdk::SandboxAdSettings{}));
  return opened;
}

void CloseShop(AdShop& opened) {
  if (opened.shop) RenderSystem::Of(opened.shop->world).SetDevice(nullptr);
  opened.shop.reset();
  opened.window.reset();
}

double FrameSeconds(AdShop& opened) {
  const Clock::time_point start = Clock::now();
  opened.shop->world.Step(bench::HeadlessShop::kFrame);
  opened.device->Finish();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

void BM_FullScreenAdOverlayAddsToAFrame(benchmark::State& state) {
  AdShop opened = OpenShop();
  if (!opened.window) {
    state.SkipWithError("no OpenGL 3.3 context offscreen");
    return;
  }
  sdk::FullScreenAdOverlay& overlay = opened.ads->overlay();
  const sdk::FullScreenAdContent ad{"AppLovin MAX", "served by AppLovin", sdk::AdFormat::Rewarded, kAdSeconds};
  // The overlay is built once, the first time it shows, as in the game.
  overlay.Show(ad, {});
  for (int frame = 0; frame < kWarmUpFrames; ++frame) FrameSeconds(opened);
  overlay.Close();
  for (int frame = 0; frame < kWarmUpFrames; ++frame) FrameSeconds(opened);
  for (auto _ : state) {
    std::vector<double> bare;
    std::vector<double> covered;
    // Rounds alternate, so a slow stretch of the machine weighs on both alike.
    for (int round = 0; round < kRounds; ++round) {
      for (int frame = 0; frame < kFramesPerRound; ++frame) bare.push_back(FrameSeconds(opened));
      overlay.Show(ad, {});
      for (int frame = 0; frame < kFramesPerRound; ++frame) covered.push_back(FrameSeconds(opened));
      overlay.Close();
    }
    const double added = Median(covered) - Median(bare);
    state.counters["bare_ms"] = Median(bare) * 1e3;
    state.counters["covered_ms"] = Median(covered) * 1e3;
    state.counters["added_ms"] = added * 1e3;
    state.SetIterationTime(std::max(added, 0.0));
  }
  bench::SetTargetTime(state, 1e6);
  CloseShop(opened);
}

}  // namespace

BENCHMARK(BM_FullScreenAdOverlayAddsToAFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

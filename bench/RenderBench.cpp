// The renderer on Mesa's software rasteriser with two threads, offscreen at 1280x720, with
// no shader cache on disk: the shop scene from the player's eyes along a route that stops
// at the security monitor (its live picture on), the street through the open shutter, the
// oven and across the shop, each frame finished before the clock stops. The start-up: from
// nothing to the first frame of the shop drawn. And the peak memory of the game in a window,
// played along the same route.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessShop.h"
#include "Targets.h"
#include "autoplay/ShopCommands.h"
#include "autoplay/ShopReach.h"
#include "engine/console/Console.h"
#include "engine/console/EngineCommands.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiSystem.h"
#include "platform/render/GlRenderDevice.h"
#include "platform/render/InterfaceFont.h"
#include "platform/window/Window.h"

namespace {

using namespace engine;
using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 30;
constexpr int kFramesPerStop = 150;
constexpr double kPeakMemoryTarget = 200.0 * 1024 * 1024;

// The tutorial's first steps, so the shutter is up and the street in sight.
const std::vector<std::string> kOpenTheShop = {
    "goto ShopDoor",       "aim ShopDoor",       "press task", "wait 2", "aim ShopDoor", "press task", "wait 1",
    "goto ShutterSwitch", "aim ShutterSwitch", "press task", "wait 3"};

// Where the route stops and what the player looks at there: it stands by one object (and
// a step on from there) and looks at another.
struct Stop {
  const char* standBy;
  const char* lookAt;
  Vector3 step{0, 0, 0};
};
// From the shutter's switch into the middle of the entrance, to look straight out.
constexpr Vector3 kIntoTheEntrance{2.3f, 0, -0.6f};
const Stop kRoute[] = {{"CameraMonitor", "CameraMonitor"},
                       {"ShutterSwitch", "StreetFarSide", kIntoTheEntrance},
                       {"Oven", "Oven"},
                       {"Dough1", "CameraMonitor"}};

struct Renderer {
  std::unique_ptr<Window> window;
  std::unique_ptr<bench::HeadlessShop> shop;
  GlRenderDevice* device = nullptr;
};

std::unique_ptr<Window> OpenWindow() {
  // Read when Mesa loads.
  ::setenv("LP_NUM_THREADS", "2", 1);
  ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  WindowSettings settings;
  settings.width = kWidth;
  settings.height = kHeight;
  settings.offscreen = true;
  return Window::Open(settings).window;
}

// A window, the shop loaded and started, and the renderer with the real font plugged in.
Renderer OpenShop() {
  Renderer renderer;
  renderer.window = OpenWindow();
  if (!renderer.window) return renderer;
  renderer.shop = std::make_unique<bench::HeadlessShop>();
  World& world = renderer.shop->world;
  UiSystem::Of(world).SetScreenSize(kWidth, kHeight);
  UiSystem::Of(world).SetFont(LoadInterfaceFont());
  Window& window = *renderer.window;
  renderer.device = &static_cast<GlRenderDevice&>(RenderSystem::Of(world).SetDevice(
      std::make_unique<GlRenderDevice>([&window] { return window.drawableSize(); })));
  return renderer;
}

void CloseShop(Renderer& renderer) {
  if (renderer.shop) RenderSystem::Of(renderer.shop->world).SetDevice(nullptr);
  renderer.shop.reset();
  renderer.window.reset();
}

// Runs console lines as a script would, the frames they ask for drawn; false on an error.
bool RunLines(Renderer& renderer, const std::vector<std::string>& lines, std::string& error) {
  engine::Console console([](std::string_view) {});
  World& world = renderer.shop->world;
  engine::RegisterEngineCommands(console, world);
  autoplay::RegisterShopCommands(console, world);
  for (const std::string& line : lines) {
    const CommandOutcome outcome = console.Execute(line);
    if (outcome.kind == CommandOutcome::Kind::Error) {
      error = line + ": " + outcome.error;
      return false;
    }
    if (outcome.kind == CommandOutcome::Kind::AdvanceSeconds) renderer.shop->Seconds(outcome.seconds);
  }
  return true;
}

// Stands the player by one object and turns the eyes to another.
bool GoTo(Renderer& renderer, const Stop& stop, std::string& error) {
  if (!RunLines(renderer, {std::string("goto ") + stop.standBy}, error)) return false;
  World& world = renderer.shop->world;
  const GameObject* target = world.Find(stop.lookAt);
  const std::optional<autoplay::PlayerRig> player = autoplay::FindPlayer(world);
  if (!target || !player) {
    error = std::string("no player or no ") + stop.lookAt;
    return false;
  }
  Transform& body = player->body->transform();
  body.SetPosition(body.position() + stop.step);
  autoplay::TurnPlayer(*player, autoplay::TurnTowards(player->eyePosition(), target->transform().position()));
  return true;
}

void DrawFrame(Renderer& renderer) {
  renderer.shop->world.Step(bench::HeadlessShop::kFrame);
  renderer.device->Finish();
}

// What a stop showed last, as STANDBY-LOOKAT.png in the folder MIDNIGHT_BENCH_PICTURES
// names, when it is set, so a person can see the route.
void KeepPicture(const Renderer& renderer, const Stop& stop) {
  const char* folder = std::getenv("MIDNIGHT_BENCH_PICTURES");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  const std::string name = std::string(stop.standBy) + "-" + stop.lookAt + ".png";
  std::string error;
  SavePng(renderer.device->ReadLastFrame(), (std::filesystem::path(folder) / name).string(), error);
}

// Seconds per frame along the route, each frame drawn and finished, sorted.
bool RouteFrameTimes(Renderer& renderer, std::vector<double>& seconds, std::string& error) {
  if (!RunLines(renderer, kOpenTheShop, error)) return false;
  for (const Stop& stop : kRoute) {
    if (!GoTo(renderer, stop, error)) return false;
    if (&stop == &kRoute[0]) {
      for (int frame = 0; frame < kWarmUpFrames; ++frame) DrawFrame(renderer);
    }
    for (int frame = 0; frame < kFramesPerStop; ++frame) {
      const Clock::time_point start = Clock::now();
      DrawFrame(renderer);
      seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    KeepPicture(renderer, stop);
  }
  std::sort(seconds.begin(), seconds.end());
  return true;
}

// `share` of the way up the sorted times: 0.5 the median, 0.99 the 99th percentile.
void BM_ShopRouteFrame(benchmark::State& state, double share, double targetNs) {
  Renderer renderer = OpenShop();
  if (!renderer.window) {
    state.SkipWithError("no OpenGL 3.3 context offscreen");
    return;
  }
  for (auto _ : state) {
    std::vector<double> seconds;
    std::string error;
    if (!RouteFrameTimes(renderer, seconds, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(seconds[std::size_t(share * double(seconds.size() - 1))]);
  }
  bench::SetTargetTime(state, targetNs);
  CloseShop(renderer);
}

void BM_ShopFrameMedian(benchmark::State& state) { BM_ShopRouteFrame(state, 0.5, 8e6); }
void BM_ShopFrame99thPercentile(benchmark::State& state) { BM_ShopRouteFrame(state, 0.99, 16e6); }

// A window, its renderer and font, the shop built and its first frame drawn. Run first of
// the renderer's benchmarks, so Mesa loads and compiles every shader inside the time.
void BM_StartUpToFirstShopFrame(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Renderer renderer = OpenShop();
    if (!renderer.window) {
      state.SkipWithError("no OpenGL 3.3 context offscreen");
      return;
    }
    DrawFrame(renderer);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    CloseShop(renderer);
  }
  bench::SetTargetTime(state, 500e6);
}

// The game program next to this one.
std::filesystem::path GameProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return self.parent_path() / "midnight-slice";
}

// In a window the game plays on after its script, so the route ends with a picture that
// says it is through; then the game is asked to close as a window manager would.
std::vector<std::string> WindowedRoute(const std::string& donePicture) {
  std::vector<std::string> lines = kOpenTheShop;
  for (const Stop& stop : kRoute) {
    lines.insert(lines.end(), {std::string("goto ") + stop.standBy, "wait 1"});
  }
  lines.push_back("screenshot " + donePicture);
  return lines;
}

bool WaitForFile(const std::filesystem::path& path, std::chrono::seconds longest) {
  const Clock::time_point giveUp = Clock::now() + longest;
  while (!std::filesystem::exists(path)) {
    if (Clock::now() > giveUp) return false;
    ::usleep(100'000);
  }
  return true;
}

// Runs the game in a window along the route; its peak resident memory in bytes, or -1.
double PeakMemoryOfTheWindowedGame(std::string& error) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "midnight-bench-memory";
  std::filesystem::create_directories(folder);
  const std::filesystem::path done = folder / "route-done.png";
  std::filesystem::remove(done);
  const std::string script = (folder / "route.txt").string();
  {
    std::ofstream out(script);
    for (const std::string& line : WindowedRoute(done.string())) out << line << "\n";
  }
  const std::string program = GameProgram().string();
  const std::string dataDir = folder.string();
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("LP_NUM_THREADS", "2", 1);
    ::execl(program.c_str(), program.c_str(), "--scene", "Game", "--exec", script.c_str(), "--data-dir",
            dataDir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (child < 0) {
    error = "could not start " + program;
    return -1;
  }
  const bool through = WaitForFile(done, std::chrono::seconds(120));
  ::kill(child, SIGTERM);  // SDL turns it into the window's close request
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child || !through) {
    error = program + " did not get through the route";
    return -1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = program + " ended with status " + std::to_string(status);
    return -1;
  }
  return double(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

void BM_PeakMemoryOfTheWindowedGame(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display for the game's window (set DISPLAY)");
    return;
  }
  double peak = 0;
  for (auto _ : state) {
    std::string error;
    peak = PeakMemoryOfTheWindowedGame(error);
    if (peak < 0) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  bench::SetTargetBytes(state, peak, kPeakMemoryTarget);
}

BENCHMARK(BM_StartUpToFirstShopFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopFrameMedian)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopFrame99thPercentile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryOfTheWindowedGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The renderer on Mesa's software rasteriser with two threads, offscreen at 1280x720: the
// shop scene from the player's eyes along a route that stops at the security monitor (its
// live picture on), looks through two security cameras in the camera view, then walks to
// the street through the open shutter, the oven and across the shop, each frame finished
// before the clock stops; the median and the 99th percentile come from the same frames.
// The start-up: from nothing to the first frame of the shop drawn, in a fresh process, with
// an empty shader cache and with a warm one. And the peak memory of the game in a window,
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
#include <optional>
#include <string>
#include <vector>

#include "HeadlessShop.h"
#include "Targets.h"
#include "autoplay/ShopCommands.h"
#include "autoplay/ShopReach.h"
#include "engine/console/Console.h"
#include "engine/console/EngineCommands.h"
#include "engine/console/InputCommands.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiSystem.h"
#include "platform/net/InterfaceNetworkStatus.h"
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
constexpr int kWalkFrames = 120;
constexpr int kCamerasWatched = 2;
constexpr double kPeakMemoryTarget = 150.0 * 1024 * 1024;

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

// The shader cache in `shaderCacheFolder`, or none when it is empty.
std::unique_ptr<Window> OpenWindow(const std::string& shaderCacheFolder) {
  // Read when Mesa loads.
  ::setenv("LP_NUM_THREADS", "2", 1);
  ::setenv("MESA_SHADER_CACHE_DISABLE", shaderCacheFolder.empty() ? "true" : "false", 1);
  if (!shaderCacheFolder.empty()) ::setenv("MESA_SHADER_CACHE_DIR", shaderCacheFolder.c_str(), 1);
  WindowSettings settings;
  settings.width = kWidth;
  settings.height = kHeight;
  settings.offscreen = true;
  return Window::Open(settings).window;
}

// A window, the shop loaded and started, and the renderer with the real font plugged in.
Renderer OpenShop(const std::string& shaderCacheFolder = {}) {
  Renderer renderer;
  renderer.window = OpenWindow(shaderCacheFolder);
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
  engine::RegisterInputCommands(console, world);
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

// What a stop showed last, as NAME.png in the folder MIDNIGHT_BENCH_PICTURES names, when
// it is set, so a person can see the route.
void KeepPicture(const Renderer& renderer, const std::string& stopName) {
  const char* folder = std::getenv("MIDNIGHT_BENCH_PICTURES");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  const std::string name = stopName + ".png";
  std::string error;
  SavePng(renderer.device->ReadLastFrame(), (std::filesystem::path(folder) / name).string(), error);
}

// Frame times along the route, each frame drawn and finished; kept once per process, so
// the median and the 99th percentile are read from the same frames.
struct RouteSample {
  std::vector<double> seconds;  // sorted
  std::string error;
  double At(double share) const { return seconds[std::size_t(share * double(seconds.size() - 1))]; }
};

struct Route {
  Renderer& renderer;
  RouteSample& sample;

  void TimedFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      const Clock::time_point start = Clock::now();
      DrawFrame(renderer);
      sample.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
  }

  // The player walks from where it stands to the stop, a step a frame, turning to its
  // object on the way.
  bool WalkTo(const Stop& stop) {
    const std::optional<autoplay::PlayerRig> player = autoplay::FindPlayer(renderer.shop->world);
    if (!player) return false;
    const Vector3 from = player->body->transform().position();
    if (!GoTo(renderer, stop, sample.error)) return false;
    const Vector3 to = player->body->transform().position();
    const GameObject* target = renderer.shop->world.Find(stop.lookAt);
    for (int frame = 1; frame <= kWalkFrames; ++frame) {
      player->body->transform().SetPosition(glm::mix(from, to, float(frame) / kWalkFrames));
      autoplay::TurnPlayer(*player, autoplay::TurnTowards(player->eyePosition(), target->transform().position()));
      TimedFrames(1);
    }
    return true;
  }

  // Into the camera view at the monitor, each security camera in turn, and back out.
  bool WatchTheCameras() {
    if (!RunLines(renderer, {"aim CameraMonitor", "press task"}, sample.error)) return false;
    for (int camera = 0; camera < kCamerasWatched; ++camera) {
      if (camera > 0 && !RunLines(renderer, {"click CameraNextButton"}, sample.error)) return false;
      TimedFrames(kFramesPerStop);
      KeepPicture(renderer, "CameraView" + std::to_string(camera + 1));
    }
    return RunLines(renderer, {"click CameraExitButton"}, sample.error);
  }

  bool Run() {
    if (!RunLines(renderer, kOpenTheShop, sample.error)) return false;
    for (const Stop& stop : kRoute) {
      if (&stop == &kRoute[0]) {
        if (!GoTo(renderer, stop, sample.error)) return false;
        for (int frame = 0; frame < kWarmUpFrames; ++frame) DrawFrame(renderer);
      } else if (!WalkTo(stop)) {
        return false;
      }
      TimedFrames(kFramesPerStop);
      KeepPicture(renderer, std::string(stop.standBy) + "-" + stop.lookAt);
      if (&stop == &kRoute[0] && !WatchTheCameras()) return false;
    }
    std::sort(sample.seconds.begin(), sample.seconds.end());
    return true;
  }
};

const RouteSample& TheRouteSample() {
  static const RouteSample sample = [] {
    RouteSample taken;
    Renderer renderer = OpenShop();
    if (!renderer.window) {
      taken.error = "no OpenGL 3.3 context offscreen";
      return taken;
    }
    if (!Route{renderer, taken}.Run() && taken.error.empty()) taken.error = "no player in the shop";
    CloseShop(renderer);
    return taken;
  }();
  return sample;
}

// `share` of the way up the route's sorted frame times: 0.5 the median, 0.99 the 99th percentile.
void BM_ShopRouteFrame(benchmark::State& state, double share, double targetNs) {
  const RouteSample& sample = TheRouteSample();
  for (auto _ : state) {
    if (!sample.error.empty()) {
      state.SkipWithError(sample.error.c_str());
      break;
    }
    state.SetIterationTime(sample.At(share));
  }
  state.counters["frames"] = double(sample.seconds.size());
  bench::SetTargetTime(state, targetNs);
}

void BM_ShopFrameMedian(benchmark::State& state) { BM_ShopRouteFrame(state, 0.5, 6e6); }
void BM_ShopFrame99thPercentile(benchmark::State& state) { BM_ShopRouteFrame(state, 0.99, 12e6); }

// From nothing to the first frame of the shop drawn, in milliseconds, in a child process
// that Mesa was never loaded into, with its shader cache in `cacheFolder`; -1 if the child
// could not draw. When the child ends it closes the shop, so Mesa writes its cache out.
double StartUpInAFreshProcess(const std::filesystem::path& cacheFolder, std::string& error) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    error = "no pipe to the child";
    return -1;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    double milliseconds = -1;
    const Clock::time_point start = Clock::now();
    Renderer renderer = OpenShop(cacheFolder.string());
    if (renderer.window) {
      DrawFrame(renderer);
      milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    const bool written = ::write(pipeEnds[1], &milliseconds, sizeof milliseconds) == sizeof milliseconds;
    CloseShop(renderer);
    std::exit(written ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  double milliseconds = -1;
  const bool read = child > 0 && ::read(pipeEnds[0], &milliseconds, sizeof milliseconds) == sizeof milliseconds;
  ::close(pipeEnds[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  if (!read || milliseconds < 0) {
    error = "the child drew no first frame (no OpenGL 3.3 context offscreen?)";
    return -1;
  }
  return milliseconds;
}

// A fresh process to its first frame: with an empty shader cache (`warm` false, the first
// start after an install), or with the cache a first start left (every start after).
// Run before the renderer's other benchmarks load Mesa into this process.
void BM_StartUpToFirstShopFrame(benchmark::State& state, bool warm, double targetNs) {
  const std::filesystem::path cache = std::filesystem::temp_directory_path() / "midnight-bench-shader-cache";
  for (auto _ : state) {
    std::filesystem::remove_all(cache);
    std::string error;
    if (warm && StartUpInAFreshProcess(cache, error) < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
    const double milliseconds = StartUpInAFreshProcess(cache, error);
    if (milliseconds < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(milliseconds / 1000);
  }
  std::filesystem::remove_all(cache);
  bench::SetTargetTime(state, targetNs);
}

void BM_StartUpToFirstShopFrameCold(benchmark::State& state) { BM_StartUpToFirstShopFrame(state, false, 300e6); }
void BM_StartUpToFirstShopFrameWarm(benchmark::State& state) { BM_StartUpToFirstShopFrame(state, true, 150e6); }

// The game program next to this one.
std::filesystem::path GameProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return self.parent_path() / "midnight-slice";
}

// A windowed game opens with the ads' consent dialogs waiting for the player: the ad
// network's own at once, then, when the machine is online, the consent service's form.
std::vector<std::string> AnswerTheConsentDialogs() {
  std::vector<std::string> lines = {"ad consent yes"};
  if (InterfaceNetworkStatus().Reachability() == NetworkReachability::Reachable) {
    lines.insert(lines.end(), {"wait 2", "ad consent yes"});
  }
  return lines;
}

// In a window the game plays on after its script, so the route ends with a picture that
// says it is through; then the game is asked to close as a window manager would.
std::vector<std::string> WindowedRoute(const std::string& donePicture) {
  std::vector<std::string> lines = AnswerTheConsentDialogs();
  lines.insert(lines.end(), kOpenTheShop.begin(), kOpenTheShop.end());
  for (const Stop& stop : kRoute) {
    lines.insert(lines.end(), {std::string("goto ") + stop.standBy, "wait 1"});
    if (&stop == &kRoute[0]) {
      lines.insert(lines.end(), {"aim CameraMonitor", "press task", "wait 1", "click CameraNextButton", "wait 1",
                                 "click CameraExitButton"});
    }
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
// Every run is a first launch on a data folder of its own, so the consent dialogs ask.
double PeakMemoryOfTheWindowedGame(std::string& error) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "midnight-bench-memory";
  std::filesystem::remove_all(folder);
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

BENCHMARK(BM_StartUpToFirstShopFrameCold)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToFirstShopFrameWarm)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopFrameMedian)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopFrame99thPercentile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryOfTheWindowedGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

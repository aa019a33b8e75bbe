// The game's start-up as a player meets it: a fresh process of the program, from its launch
// to the first frame of the shop drawn on Mesa's software rasteriser with two threads, once
// with an empty shader cache and once with the cache a first launch left. The program is
// run as `--screenshot`, which ends right after that frame is saved; the saving of that
// same picture, timed again here after each launch, is taken off (a lit shop takes half as
// long again to compress as a made-up pattern of its size).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb/stb_image.h>

#include "Targets.h"
#include "platform/render/Picture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

fs::path GameProgram() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path() / "midnight-slice";
}

fs::path Scratch(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("midnight-bench-start-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// One launch to its end, in seconds; negative when it failed.
double Launch(const fs::path& shaderCache, const fs::path& folder) {
  const std::string program = GameProgram().string();
  const std::string picture = (folder / "first-frame.png").string();
  const std::string dataDir = (folder / "data").string();
  const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    // Its log would break up the table.
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::setenv("LP_NUM_THREADS", "2", 1);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
    ::setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
    ::execl(program.c_str(), program.c_str(), "--scene", "Game", "--screenshot", picture.c_str(), "--size", size.c_str(),
            "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (child < 0) return -1;
  int status = 0;
  ::waitpid(child, &status, 0);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// What saving the launch's first frame cost it: the same picture saved again, timed;
// negative when the picture cannot be read back.
double PictureSaveSeconds(const fs::path& folder) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load((folder / "first-frame.png").c_str(), &width, &height, &channels, 4);
  if (!pixels) return -1;
  platform::Picture picture{width, height, std::vector<std::uint8_t>(pixels, pixels + std::size_t(width) * height * 4)};
  stbi_image_free(pixels);
  const Clock::time_point start = Clock::now();
  std::string error;
  const bool saved = platform::SavePng(picture, (folder / "saved.png").string(), error);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return saved ? seconds : -1;
}

void StartUp(benchmark::State& state, bool warmCache, double targetNs) {
  const fs::path folder = Scratch(warmCache ? "warm" : "cold");
  double savingTotal = 0;
  for (auto _ : state) {
    const fs::path cache = Scratch(warmCache ? "warm-cache" : "cold-cache");
    if (warmCache && Launch(cache, folder) < 0) {
      state.SkipWithError("the program did not draw its first frame");
      return;
    }
    const double seconds = Launch(cache, folder);
    const double saving = seconds < 0 ? -1 : PictureSaveSeconds(folder);
    if (saving < 0) {
      state.SkipWithError("the program did not draw its first frame");
      return;
    }
    savingTotal += saving;
    state.SetIterationTime(std::max(0.0, seconds - saving));
  }
  state.counters["picture_save_ms"] = savingTotal / double(state.iterations()) * 1e3;
  bench::SetTargetTime(state, targetNs);
}

void BM_FreshProcessToFirstFrameEmptyShaderCache(benchmark::State& state) { StartUp(state, false, 300e6); }
void BM_FreshProcessToFirstFrameWarmShaderCache(benchmark::State& state) { StartUp(state, true, 150e6); }

BENCHMARK(BM_FreshProcessToFirstFrameEmptyShaderCache)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshProcessToFirstFrameWarmShaderCache)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

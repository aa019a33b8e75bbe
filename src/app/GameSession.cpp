#include "app/GameSession.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

#include "app/AutoPlayer.h"
#include "autoplay/ShopCommands.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/console/EngineCommands.h"
#include "engine/console/InputCommands.h"
#include "engine/console/PrefCommands.h"
#include "engine/console/ScriptRunner.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "platform/DataFolder.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/SystemWallClock.h"
#include "progress/PlayerPreferenceManager.h"
#include "progress/ProgressCommands.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

void PrintLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

GameSession::GameSession(const Options& options)
    : options_(options), console_([this](std::string_view text) {
        PrintLine(text);
        if (consoleListener_) consoleListener_(text);
      }) {
  engine::Log::AddSink(&terminalSink_);
  OpenDataFolder();
  ApplySettings();
  CreateWorld();
}

GameSession::~GameSession() {
  world_->Quit();
  world_.reset();
  if (prefs_ && !prefs_->Save()) engine::Log::Warning("The preferences could not be saved at exit");
  prefs_.reset();
  store_.reset();
  if (fileSink_) engine::Log::RemoveSink(fileSink_.get());
  engine::Log::RemoveSink(&terminalSink_);
}

void GameSession::OpenDataFolder() {
  const platform::DataFolder folder = options_.dataDir
                                          ? platform::EnsureDataFolder(*options_.dataDir)
                                          : platform::DefaultDataFolder();
  if (!folder) {
    engine::Log::Warning(fmt::format("No data folder ({}): nothing will be kept after this run",
                                     folder.error));
    store_ = std::make_unique<engine::MemoryPrefsStore>();
  } else {
    dataFolder_ = folder.path.string();
    fileSink_ = std::make_unique<platform::FileLogSink>((folder.path / "midnight-slice.log").string());
    if (fileSink_->IsOpen()) engine::Log::AddSink(fileSink_.get());
    store_ = std::make_unique<platform::SqlitePrefsStore>(folder.PreferenceFile());
  }
  prefs_ = std::make_unique<engine::PlayerPrefs>(*store_);
}

void GameSession::ApplySettings() {
  for (const auto& [key, value] : options_.settings) {
    if (key == "culture") engine::Culture::SetCurrent(value);
  }
}

void GameSession::CreateWorld() {
  world_ = std::make_unique<engine::World>(std::make_unique<platform::SystemWallClock>());
  // Headless runs repeat exactly unless told otherwise; a played game differs each time.
  const bool repeatable = options_.headless || options_.screenshotPath;
  const int seed = options_.seed.value_or(repeatable ? 0 : int(std::random_device{}()));
  world_->random().InitState(seed);
  // Sounds are recorded, for `sounds` and the tests, until a front end plugs in a sound card.
  engine::AudioSystem::Of(*world_).SetDevice(std::make_unique<engine::RecordingAudioDevice>());
  auto& preferences = world_->AddService(
      std::make_unique<game::PlayerPreferenceManager>(*prefs_, world_->wallClock()));
  scenes::RegisterScenes(world_->scenes());
  engine::RegisterEngineCommands(console_, *world_);
  engine::RegisterInputCommands(console_, *world_);
  engine::RegisterPrefCommands(console_, *prefs_);
  game::RegisterProgressCommands(console_, preferences);
  autoplay::RegisterShopCommands(console_, *world_);
}

int GameSession::RunHeadless() {
  // The demo plays the shop; a bare headless run shows the smallest scene.
  const bool demo = options_.demo && !options_.execPath;
  if (!LoadStartScene(demo ? "Game" : "Demo")) return 2;
  if (demo) return RunDemo(*world_, options_.frameSeconds, PrintLine);
  return options_.execPath ? RunScript([this] { world_->Step(options_.frameSeconds); }) : RunUntilQuit();
}

bool GameSession::LoadStartScene(const std::string& fallback) {
  const std::string scene = options_.scene.value_or(options_.execPath ? "" : fallback);
  if (scene.empty()) return true;
  if (!world_->scenes().IsRegistered(scene)) {
    PrintLine("error: no scene named '" + scene + "'");
    return false;
  }
  world_->scenes().LoadScene(scene);
  world_->Step(0);  // the load completes at the end of this first frame
  return true;
}

int GameSession::RunScript(const std::function<void()>& stepFrame) {
  engine::ScriptRunner runner(console_, stepFrame, options_.frameSeconds, [this] { return world_->hasQuit(); });
  if (*options_.execPath == "-") return runner.Run(std::cin);
  std::ifstream script(*options_.execPath);
  if (!script) {
    PrintLine("error: cannot read the script '" + *options_.execPath + "'");
    return 2;
  }
  return runner.Run(script);
}

int GameSession::RunUntilQuit() {
  while (!world_->hasQuit()) world_->Step(options_.frameSeconds);
  return 0;
}

}  // namespace app

#include "app/GameSession.h"

#include <fmt/format.h>

#include <random>

#include "ads/AdsCommands.h"
#include "app/AnalyticsSetup.h"
#include "app/DesktopWebLinks.h"
#include "app/HeadlessDemo.h"
#include "app/NetworkSwitch.h"
#include "app/RemoteServices.h"
#include "app/UncoveredPanels.h"
#include "autoplay/ShopCommands.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/console/EngineCommands.h"
#include "engine/console/InputCommands.h"
#include "engine/console/PrefCommands.h"
#include "engine/console/ScriptRunner.h"
#include "engine/net/NetworkStatus.h"
#include "engine/core/MainThread.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "game/Services.h"
#include "platform/DataFolder.h"
#include "platform/FileText.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/StandardStreams.h"
#include "platform/net/HttplibClient.h"
#include "platform/SystemWallClock.h"
#include "platform/net/InterfaceNetworkStatus.h"
#include "progress/PlayerPreferenceManager.h"
#include "progress/ProgressCommands.h"
#include "remote/AnalyticsCommands.h"
#include "remote/RemoteCommands.h"
#include "scenes/LongLivedServices.h"
#include "scenes/Scenes.h"
#include "sdk/ads/SandboxAds.h"
#include "sdk/attribution/SandboxAttribution.h"
#include "sdk/links/WebLinks.h"
#include "sdk/review/SandboxStoreReview.h"

namespace app {

using platform::PrintErrorLine;
using platform::PrintLine;

GameSession::GameSession(const Options& options)
    : options_(options),
      console_(
          [this](std::string_view text) {
            PrintLine(text);
            if (consoleListener_) consoleListener_(text);
          },
          [this](std::string_view text) {
            PrintErrorLine(text);
            if (consoleListener_) consoleListener_(text);
          }) {
  engine::Log::AddSink(&terminalSink_);
  OpenDataFolder();
  ApplySettings();
  CreateWorld();
}

GameSession::~GameSession() {
  if (world_) EndWorldAndSave();
  game::Services::Install(game::OutsideServices{});
  attribution_.reset();
  prefs_.reset();
  store_.reset();
  if (fileSink_) engine::Log::RemoveSink(fileSink_.get());
  engine::Log::RemoveSink(&terminalSink_);
}

int GameSession::Finish(int exitCode) {
  const bool saved = EndWorldAndSave();
  return saved || exitCode != 0 ? exitCode : 1;
}

// True when the preferences hold everything. The world goes first: its quit notices and
// destroys may still write preferences.
bool GameSession::EndWorldAndSave() {
  world_->Quit();
  game::Services::Install(game::OutsideServices{});
  world_.reset();
  // The remote configuration kept its client, which went with the world.
  remote_.reset();
  if (prefs_->Save()) return true;
  engine::Log::Error("The preferences could not be saved at exit");
  return false;
}

void GameSession::OpenDataFolder() {
  const platform::DataFolder folder = options_.dataDir
                                          ? platform::EnsureDataFolder(*options_.dataDir)
                                          : platform::DefaultDataFolder();
  if (folder) {
    dataFolder_ = folder.path.string();
    fileSink_ = std::make_unique<platform::FileLogSink>((folder.path / "midnight-slice.log").string());
    if (fileSink_->IsOpen()) engine::Log::AddSink(fileSink_.get());
    store_ = std::make_unique<platform::SqlitePrefsStore>(folder.PreferenceFile());
  } else if (folder.location.empty()) {
    engine::Log::Warning(fmt::format("No data folder ({}): nothing will be kept after this run", folder.error));
    store_ = std::make_unique<engine::MemoryPrefsStore>();
  } else {
    // A folder that cannot be made (a file in its place, say): the store says why and
    // refuses every save, so the run ends as one that lost its preferences.
    store_ = std::make_unique<platform::SqlitePrefsStore>(folder.PreferenceFile());
  }
  prefs_ = std::make_unique<engine::PlayerPrefs>(*store_);
}

void GameSession::ApplySettings() {
  if (options_.headless || options_.screenshotPath) {
    adSettings_.close = sdk::AdCloseRule::AtEnd;
    adSettings_.consent = sdk::ConsentAnswer::Accept;
  }
  for (const auto& [key, value] : options_.settings) {
    if (key == "culture") engine::Culture::SetCurrent(value);
    if (key == "attribution.app_key") attributionAppKey_ = value;
    if (key == "attribution.file") attributionFile_ = value;
    if (key == "net") networkOff_ = value == "off";
    // The command line has checked the value already.
    if (key.starts_with("ads.")) adSettings_.Apply(key, value);
  }
}

void GameSession::CreateWorld() {
  world_ = std::make_unique<engine::World>(std::make_unique<platform::SystemWallClock>());
  // Headless runs repeat exactly unless told otherwise; a played game differs each time.
  const bool repeatable = options_.headless || options_.screenshotPath;
  const int seed = options_.seed.value_or(repeatable ? 0 : int(std::random_device{}()));
  world_->random().InitState(seed);
  auto network = std::make_unique<NetworkSwitch>(std::make_unique<platform::InterfaceNetworkStatus>(), networkOff_);
  network_ = network.get();
  world_->AddService<engine::NetworkStatus>(std::move(network));
  // Sounds are recorded, for `sounds` and the tests, until a front end plugs in a sound card.
  engine::AudioSystem::Of(*world_).SetDevice(std::make_unique<engine::RecordingAudioDevice>());
  auto& preferences = game::Services::Install(world_->AddService(
      std::make_unique<game::PlayerPreferenceManager>(*prefs_, world_->wallClock())));
  scenes::RegisterScenes(world_->scenes());
  engine::RegisterEngineCommands(console_, *world_);
  engine::RegisterInputCommands(console_, *world_);
  engine::RegisterPrefCommands(console_, *prefs_);
  game::RegisterProgressCommands(console_, preferences);
  game::RegisterRemoteCommands(console_);
  game::RegisterAdsCommands(console_);
  autoplay::RegisterShopCommands(console_, *world_);
  RegisterNetworkCommand();
  StartOutsideServices();
}

void GameSession::RegisterNetworkCommand() {
  console_.Register("net", "on|off", [this](const engine::CommandArgs& args) {
    if (args.count() != 1 || (args[0] != "on" && args[0] != "off")) {
      return engine::CommandOutcome::Fail("net needs on or off");
    }
    network_->SetOff(args[0] == "off");
    console_.Print(network_->isOff() ? "the device is offline" : "the device has its network back");
    return engine::CommandOutcome::Done();
  });
}

// The ad networks and the consent service are a world service, so their ads go with the
// world; their banners stay clear of the shop's action buttons and the panels the player needs.
void GameSession::StartAds(game::OutsideServices& outside) {
  auto& ads = world_->AddService(std::make_unique<sdk::SandboxAds>(*world_, adSettings_, prefs_.get()));
  KeepAdsClearOfThePlayersView(*world_, ads.banners());
  sdk::RegisterAdCommands(console_, ads);
  outside.adMob = &ads.adMob();
  outside.max = &ads.max();
  outside.consent = &ads.consent();
}

std::string GameSession::Setting(std::string_view key) const {
  std::string value;
  for (const auto& [known, given] : options_.settings) {
    if (known == key) value = given;
  }
  return value;
}

// The HTTP client and the analytics are services of the world, so they go with it: the
// analytics write what is left as they do. Attribution starts when a setting asks for it; its
// record, when a file is named, is what the service learnt of this install (a file that
// cannot be read gives none).
void GameSession::StartOutsideServices() {
  auto& http = world_->AddService(
      std::make_unique<platform::HttplibClient>(engine::MainThread::Of(*world_).mailbox()));
  const AnalyticsServices analytics = StartAnalytics(*world_, *prefs_, dataFolder_, Setting("analytics.url"), http);
  game::OutsideServices outside;
  outside.http = &http;
  outside.eventAnalytics = &analytics.events;
  outside.progressAnalytics = &analytics.progress;
  game::RegisterAnalyticsCommands(console_, analytics.journal);
  remote_ = std::make_unique<RemoteServices>(RemoteServices::Settings{Setting("remote.url"), Setting("remote.probe_url")},
                                             http, *prefs_);
  remote_->AddTo(outside);
  if (!attributionAppKey_.empty() || attributionFile_) {
    std::optional<sdk::AttributionRecord> record;
    if (attributionFile_) {
      const platform::FileText file = platform::ReadFileText(*attributionFile_);
      if (file.text) record = sdk::ReadAttributionRecord(*file.text);
      else engine::Log::Warning("Attribution: " + file.error + "; there is no attribution");
    }
    attribution_ = std::make_unique<sdk::SandboxAttribution>(std::move(record));
    outside.attribution = attribution_.get();
    outside.attributionAppKey = attributionAppKey_;
  }
  StartAds(outside);
  // The store's review dialog answers as the setting says, by default with a dialog shown.
  storeReview_ = std::make_unique<sdk::SandboxStoreReview>(
      sdk::ReviewOutcomeFromText(Setting("review.result")).value_or(sdk::ReviewOutcome::Works));
  outside.storeReview = storeReview_.get();
  game::Services::Install(outside);
  StartWebLinks();
}

// A played game opens its links in the desktop's browser; a headless or offscreen run only
// keeps them.
void GameSession::StartWebLinks() {
  if (options_.headless || options_.screenshotPath) {
    world_->AddService<sdk::WebLinks>(std::make_unique<sdk::RecordedWebLinks>());
  } else {
    world_->AddService<sdk::WebLinks>(std::make_unique<DesktopWebLinks>());
  }
}

int GameSession::RunHeadless() {
  // A bare headless run has nothing to play the menu with, so it shows the smallest scene
  // and ends; the demo and scripts start at the boot like the game.
  const bool demo = options_.demo && !options_.execPath;
  if (!LoadStartScene(demo || hasScript() ? kFirstScene : "Demo")) return 2;
  if (demo) return RunDemo(*world_, {options_.frameSeconds, double(options_.demoMinutes)}, PrintLine);
  return options_.execPath ? RunScript([this] { world_->Step(options_.frameSeconds); }) : RunUntilQuit();
}

bool GameSession::LoadStartScene(const std::string& fallback) {
  const std::string scene = options_.scene.value_or(fallback);
  if (!world_->scenes().IsRegistered(scene)) {
    console_.PrintError("no scene named " + engine::Quote(scene));
    return false;
  }
  if (scene != kFirstScene) scenes::BuildLongLivedServices(*world_);
  world_->scenes().LoadScene(scene);
  world_->Step(0);  // the load completes at the end of this first frame
  return true;
}

int GameSession::RunScript(const std::function<void()>& stepFrame) {
  engine::ScriptRunner runner(console_, stepFrame, options_.frameSeconds, [this] { return world_->hasQuit(); });
  const platform::ScriptSource script = platform::OpenScript(*options_.execPath);
  if (!script.lines) {
    console_.PrintError(script.error);
    return 2;
  }
  return runner.Run(*script.lines);
}

int GameSession::RunUntilQuit() {
  while (!world_->hasQuit()) world_->Step(options_.frameSeconds);
  return 0;
}

}  // namespace app

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "engine/console/Console.h"
#include "engine/core/World.h"
#include "platform/LogSinks.h"
#include "sdk/ads/SandboxAdSettings.h"

namespace engine {
class PlayerPrefs;
class PrefsStore;
}  // namespace engine

namespace game {
class PlayerPreferenceManager;
struct OutsideServices;
}  // namespace game

namespace sdk {
class Attribution;
class SandboxStoreReview;
}

namespace app {

class NetworkSwitch;
class RemoteServices;

// One run of the game: the log, the data folder and its preferences, the world with its
// services and scenes, and the console. Ends in order: quit notices, objects destroyed,
// preferences saved.
class GameSession {
 public:
  // Where every run starts unless --scene says otherwise, as the game on a phone does.
  static constexpr const char* kFirstScene = "Boot";

  explicit GameSession(const Options& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::World& world() { return *world_; }
  engine::Console& console() { return console_; }
  engine::PlayerPrefs& prefs() { return *prefs_; }
  const Options& options() const { return options_; }
  // Empty when there is none: nothing is kept after the run.
  const std::string& dataFolder() const { return dataFolder_; }
  // Ends the run in order and returns its exit code: `exitCode`, or 1 when it was 0 and
  // the preferences could not be saved, since then this run's changes are lost.
  int Finish(int exitCode);
  // Hears every line the console prints, after standard output has it.
  void SetConsoleListener(std::function<void(std::string_view)> listener) { consoleListener_ = std::move(listener); }
  // Runs frames with the fixed step until the game quits, or the script's commands
  // between them. Returns the exit code.
  int RunHeadless();

  // The parts of a run, for front ends that step frames their own way. LoadStartScene
  // loads --scene, else `fallback`; false, after saying why, for a scene that does not
  // exist. A run started past the boot gets the long-lived services first, as after one.
  bool LoadStartScene(const std::string& fallback);
  bool hasScript() const { return options_.execPath.has_value(); }
  // The script of --exec, its frames stepped by `stepFrame`. Returns the exit code.
  int RunScript(const std::function<void()>& stepFrame);

 private:
  void OpenDataFolder();
  void ApplySettings();
  void CreateWorld();
  void StartOutsideServices();
  void StartAds(game::OutsideServices& outside);
  void StartWebLinks();
  void RegisterNetworkCommand();
  // The last value --set gave `key`, or empty.
  std::string Setting(std::string_view key) const;
  int RunUntilQuit();
  bool EndWorldAndSave();

  const Options& options_;
  platform::TerminalLogSink terminalSink_;
  std::unique_ptr<platform::FileLogSink> fileSink_;
  std::string dataFolder_;
  std::unique_ptr<engine::PrefsStore> store_;
  std::unique_ptr<engine::PlayerPrefs> prefs_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<RemoteServices> remote_;

  // Asked for by the attribution settings; a run without them has no attribution service.
  std::string attributionAppKey_;
  std::optional<std::string> attributionFile_;
  std::unique_ptr<sdk::Attribution> attribution_;
  // The sandbox ad networks' settings; a run without a player closes ads and answers
  // consent by itself unless told otherwise.
  sdk::SandboxAdSettings adSettings_;
  bool networkOff_ = false;
  NetworkSwitch* network_ = nullptr;
  std::unique_ptr<sdk::SandboxStoreReview> storeReview_;
  std::function<void(std::string_view)> consoleListener_;
  engine::Console console_;
};

}  // namespace app

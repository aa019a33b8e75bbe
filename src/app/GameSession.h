#pragma once

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/console/Console.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
class PlayerPrefs;
class PrefsStore;
}  // namespace engine

namespace game {
class PlayerPreferenceManager;
}

namespace app {

// One run of the game: the log, the data folder and its preferences, the world with its
// services and scenes, and the console. Ends in order: quit notices, objects destroyed,
// preferences saved.
class GameSession {
 public:
  explicit GameSession(const Options& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::World& world() { return *world_; }
  engine::Console& console() { return console_; }
  // Runs frames with the fixed step until the game quits, or the script's commands
  // between them. Returns the exit code.
  int RunHeadless();

 private:
  void OpenDataFolder();
  void ApplySettings();
  void CreateWorld();
  int RunScript();
  int RunUntilQuit();

  const Options& options_;
  engine::StdoutLogSink stdoutSink_;
  std::unique_ptr<engine::FileLogSink> fileSink_;
  std::string dataFolder_;
  std::unique_ptr<engine::PrefsStore> store_;
  std::unique_ptr<engine::PlayerPrefs> prefs_;
  std::unique_ptr<engine::World> world_;
  engine::Console console_;
};

}  // namespace app

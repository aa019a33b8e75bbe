#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "sdk/analytics/Analytics.h"

namespace game {

// The game's one front to both analytics services: bare named events to the first, design
// and progression events to the second. Its operations are entry points for the scenes'
// controls; the services are the run's outside services, and either may be missing.
class FireBase_Event : public engine::Behaviour {
 public:
  // The first front of the run, as the services door holds it; it survives scene loads. A
  // later one stays where it is, unregistered.
  static FireBase_Event* instance();

  void Awake() override;
  void Start() override;

  void Log_FB_Event(std::string_view log);
  void LogDesignEvent(std::string_view eventId);
  void LogDesignEvent(std::string_view eventId, int Value);
  void MissionOrLevelStartedEventLog(std::string_view GameMode, int LevelNumber);
  void MissionOrLevelFailEventLog(std::string_view GameMode, int LevelNumber);
  void MissionOrLevelCompletedEventLog(std::string_view GameMode, int LevelNumber);
  void MissionOrLevelPauseEventLog(std::string_view GameMode, int LevelNumber);
  void LogProgressionEvent(sdk::ProgressionStatus status, std::string_view progression01,
                           std::string_view progression02 = "", std::string_view progression03 = "", int score = 0);

  // prefix + GameMode + "_Level_" + LevelNumber, the number in plain decimal.
  static std::string LevelEventName(std::string_view prefix, std::string_view GameMode, int LevelNumber);

 private:
  static void SendFirebaseEvent(std::string_view name);
};

}  // namespace game

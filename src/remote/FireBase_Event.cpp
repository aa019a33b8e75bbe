/*
 * Sends game events to two optional analytics services, which are looked up again at each use.
 * Starts, fails and completions of a level build one name and send it to both services, while a
 * pause goes to the first only. Design and progression events also write a line to the engine's
 * log, even when the second service is missing.
 */
#include "remote/FireBase_Event.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"

namespace game {
namespace {

sdk::EventAnalytics* Firebase() { return Services::Outside().eventAnalytics; }
sdk::ProgressAnalytics* SecondService() { return Services::Outside().progressAnalytics; }

}  // namespace

FireBase_Event* FireBase_Event::instance() { return Services::Analytics(); }

void FireBase_Event::Awake() {
  // Returning here skips DontDestroyOnLoad as well, so a later front does not outlive its scene on
  // its own account.
  if (instance()) return;
  Services::Install(*this);
  world().DontDestroyOnLoad(gameObject());
}

void FireBase_Event::Start() {
  if (sdk::ProgressAnalytics* second = SecondService()) second->Initialize();
}

// For example, "LevelStarted_", "Story" and 3 give "LevelStarted_Story_Level_3". The underscore
// after the prefix is part of the prefix.
std::string FireBase_Event::LevelEventName(std::string_view prefix, std::string_view GameMode, int LevelNumber) {
  return fmt::format("{}{}_Level_{}", prefix, GameMode, LevelNumber);
}

void FireBase_Event::SendFirebaseEvent(std::string_view name) {
  if (sdk::EventAnalytics* firebase = Firebase()) firebase->LogEvent(name);
}

// One name goes out twice, as a bare event and as a design event; the second call also writes the
// log line.
void FireBase_Event::Log_FB_Event(std::string_view log) {
  SendFirebaseEvent(log);
  LogDesignEvent(log);
}

void FireBase_Event::LogDesignEvent(std::string_view eventId) {
  if (sdk::ProgressAnalytics* second = SecondService()) second->AddDesignEvent(eventId);
  engine::Log::Info("Design event logged: " + std::string(eventId));
}

// The value reaches the service as a float, which is exact for whole numbers up to 16777216. The
// log line leaves the value out.
void FireBase_Event::LogDesignEvent(std::string_view eventId, int Value) {
  if (sdk::ProgressAnalytics* second = SecondService()) second->AddDesignEvent(eventId, float(Value));
  engine::Log::Info("Design event logged: " + std::string(eventId));
}

void FireBase_Event::MissionOrLevelStartedEventLog(std::string_view GameMode, int LevelNumber) {
  const std::string name = LevelEventName("LevelStarted_", GameMode, LevelNumber);
  SendFirebaseEvent(name);
  // The whole name goes in as the first progression name, so the one-name form is sent, with score
  // 0.
  LogProgressionEvent(sdk::ProgressionStatus::Start, name);
}

void FireBase_Event::MissionOrLevelFailEventLog(std::string_view GameMode, int LevelNumber) {
  const std::string name = LevelEventName("LevelFail_", GameMode, LevelNumber);
  // On a fail the second service is told before the first, the reverse of a start or a completion.
  LogProgressionEvent(sdk::ProgressionStatus::Fail, name);
  SendFirebaseEvent(name);
}

void FireBase_Event::MissionOrLevelCompletedEventLog(std::string_view GameMode, int LevelNumber) {
  const std::string name = LevelEventName("LevelComplete_", GameMode, LevelNumber);
  SendFirebaseEvent(name);
  LogProgressionEvent(sdk::ProgressionStatus::Complete, name);
}

void FireBase_Event::MissionOrLevelPauseEventLog(std::string_view GameMode, int LevelNumber) {
  // A pause makes no progression call and so leaves no log line either.
  SendFirebaseEvent(LevelEventName("LevelPaused_", GameMode, LevelNumber));
}

// An empty second name selects the one-name form, whatever the third holds.
void FireBase_Event::LogProgressionEvent(sdk::ProgressionStatus status, std::string_view progression01,
                                         std::string_view progression02, std::string_view progression03,
                                         int score) {
  sdk::ProgressAnalytics* second = SecondService();
  const std::string_view word = sdk::ProgressionStatusName(status);
  // For example, "A", "" and "C" are sent and logged as "A" alone.
  if (progression02.empty()) {
    if (second) second->AddProgressionEvent(status, progression01, score);
    engine::Log::Info(fmt::format("Progression event logged: {} {} with score {}", word, progression01, score));
  } else if (progression03.empty()) {
    if (second) second->AddProgressionEvent(status, progression01, progression02, score);
    engine::Log::Info(
        fmt::format("Progression event logged: {} {}:{} with score {}", word, progression01, progression02, score));
  } else {
    if (second) second->AddProgressionEvent(status, progression01, progression02, progression03, score);
    engine::Log::Info(fmt::format("Progression event logged: {} {}:{}:{} with score {}", word, progression01,
                                  progression02, progression03, score));
  }
}

}  // namespace game

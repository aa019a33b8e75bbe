#pragma once

#include <string>

#include "shell/GameSounds.h"

// The recipe of every clip the game makes for itself. Each builds its clip from nothing, the
// same samples every time, and names it as asked. Each lasts as long as its length below,
// which is known before anything is made.
namespace scenes::sounds {

// The shop
inline constexpr double kDoorCreakLength = 1.2;
inline constexpr double kDoorThudLength = 0.6;
inline constexpr double kShutterRattleLength = 1.4;
inline constexpr double kOvenHumLength = 1.6;
inline constexpr double kOvenDoorClunkLength = 0.4;
inline constexpr double kOvenTimerBeepsLength = 2 * 0.45 + 0.16 + 0.05;  // three beeps
inline constexpr double kIWantPizzaVoiceLength = 1.25;
game::SoundClip DoorCreak(std::string name);        // a wooden door swinging open
game::SoundClip DoorThud(std::string name);         // the door falling shut, with its latch
game::SoundClip ShutterRattle(std::string name);    // a metal shutter rolling: a burst of clicks
game::SoundClip OvenHum(std::string name);          // the oven's transformer and fan
game::SoundClip OvenDoorClunk(std::string name);    // its door latch and the thump of the door
game::SoundClip OvenTimerBeeps(std::string name);   // three beeps as the timer runs out
game::SoundClip IWantPizzaVoice(std::string name);  // a customer's "I want pizza"

// The interface
inline constexpr double kButtonClickLength = 0.05;
inline constexpr double kBackClickLength = 0.08;
inline constexpr double kRefusalBuzzLength = 0.32;
inline constexpr double kTaskChimeLength = 1.0;
inline constexpr double kPanelWhooshLength = 0.45;
game::SoundClip ButtonClick(std::string name);
game::SoundClip BackClick(std::string name);    // softer and lower than the click
game::SoundClip RefusalBuzz(std::string name);  // an action that cannot be done
game::SoundClip TaskChime(std::string name);    // a step done
game::SoundClip PanelWhoosh(std::string name);  // a panel sliding in

// Story moments
inline constexpr double kHorrorHitLength = 1.8;
inline constexpr double kCutSceneSwellLength = 1.8;
inline constexpr double kCutSceneBongLength = 1.2;
inline constexpr double kWinFanfareLength = 1.3;
inline constexpr double kLoseTonesLength = 1.5;
game::SoundClip HorrorHit(std::string name);
game::SoundClip CutSceneSwell(std::string name);  // the opening cut scene rising
game::SoundClip CutSceneBong(std::string name);   // a cut scene starting
game::SoundClip WinFanfare(std::string name);
game::SoundClip LoseTones(std::string name);

// Loops: each starts and ends at silence, so it repeats without a click. Each is four or two
// chords of one bar.
inline constexpr double kMenuLoopLength = 4 * 1.5;
inline constexpr double kNightShiftLoopLength = 4 * 1.2;
inline constexpr double kCutSceneDroneLength = 2 * 2.4;
game::SoundClip MenuLoop(std::string name);        // calm, major
game::SoundClip NightShiftLoop(std::string name);  // the shop at night, minor, with a pulse
game::SoundClip CutSceneDrone(std::string name);   // dark and slow

}  // namespace scenes::sounds

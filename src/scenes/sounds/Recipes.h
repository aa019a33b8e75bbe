#pragma once

#include <string>

#include "shell/GameSounds.h"

// The recipe of every clip the game makes for itself. Each builds its clip from nothing, the
// same samples every time, and names it as asked.
namespace scenes::sounds {

// The shop
game::SoundClip DoorCreak(std::string name);        // a wooden door swinging open
game::SoundClip DoorThud(std::string name);         // the door falling shut, with its latch
game::SoundClip ShutterRattle(std::string name);    // a metal shutter rolling: a burst of clicks
game::SoundClip OvenHum(std::string name);          // the oven's transformer and fan
game::SoundClip OvenDoorClunk(std::string name);    // its door latch and the thump of the door
game::SoundClip OvenTimerBeeps(std::string name);   // three beeps as the timer runs out
game::SoundClip IWantPizzaVoice(std::string name);  // a customer's "I want pizza"

// The interface
game::SoundClip ButtonClick(std::string name);
game::SoundClip BackClick(std::string name);    // softer and lower than the click
game::SoundClip RefusalBuzz(std::string name);  // an action that cannot be done
game::SoundClip TaskChime(std::string name);    // a step done
game::SoundClip PanelWhoosh(std::string name);  // a panel sliding in

// Story moments
game::SoundClip HorrorHit(std::string name);
game::SoundClip CutSceneSwell(std::string name);  // the opening cut scene rising
game::SoundClip CutSceneBong(std::string name);   // a cut scene starting
game::SoundClip WinFanfare(std::string name);
game::SoundClip LoseTones(std::string name);

// Loops: each starts and ends at silence, so it repeats without a click.
game::SoundClip MenuLoop(std::string name);        // calm, major
game::SoundClip NightShiftLoop(std::string name);  // the shop at night, minor, with a pulse
game::SoundClip CutSceneDrone(std::string name);   // dark and slow

}  // namespace scenes::sounds

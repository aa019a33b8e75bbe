#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "shell/GameSounds.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class AdsManager;
class GamePLayManager;
class PizzaHolder;
class PlayerPreferenceManager;
class TutorialArrow;

// The few services every kitchen action reaches for, each of which may be missing in a
// scene (or a test) that does without it.
namespace kitchen {

GamePLayManager* Registry();
TutorialArrow* Tutorial();
PizzaHolder* Hands();
AdsManager* Ads();
PlayerPreferenceManager* Preferences(engine::World& world);

bool TutorialAt(int step);
bool TutorialInactive();
// Advancing the tutorial at `step`: the step is done when the arrow shows it or the guided
// tutorial is over.
void AdvanceTutorialAt(int step);
// The same, writing "Tutorial Arrow Advanced" first.
void AdvanceTutorialAtWithLog(int step);
void LogTutorialAdvanced();

// A refused action: the refusal sound, and the log line when there is one.
void Refuse();
void Refuse(std::string_view logLine);
void PlaySoundAt(const SoundClip& clip, const engine::Vector3& position);

}  // namespace kitchen
}  // namespace game

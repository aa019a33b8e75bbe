#include "shell/Subtitles.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/ComfortSettings.h"
#include "shell/SoundManager.h"
#include "shell/TextSize.h"

namespace game {
namespace {

// A prompt's line breaks suit its box, not one line along the bottom.
std::string OnOneLine(std::string words) {
  std::replace(words.begin(), words.end(), '\n', ' ');
  return words;
}

}  // namespace

void Subtitles::Start() {
  if (box) box->SetActive(false);
  SoundManager* sound = Services::Sound();
  if (!sound) return;
  sound_ = *sound;
  for (const SpokenLine& spoken : lines) sound->AddVoiceLine(spoken.clip(), spoken.words);
  token_ = sound->lineSpoken.Subscribe([this](const std::string& words, float seconds) { Show(words, seconds); });
}

void Subtitles::OnDestroy() {
  if (sound_) sound_->lineSpoken.Unsubscribe(token_);
}

bool Subtitles::SwitchedOn() {
  const PlayerPreferenceManager* preferences = Services::Preferences();
  return !preferences || StoredSubtitles(preferences->prefs());
}

void Subtitles::Show(const std::string& words, float seconds) {
  if (!SwitchedOn() || words.empty()) return;
  if (line) {
    line->text = OnOneLine(words);
    line->fontSize = largestFontSize;
    fitting_ = true;
  }
  if (box) box->SetActive(true);
  secondsLeft_ = std::max(seconds, shortestSeconds);
}

// Game time: a line waits, like the game, under the pause menu.
void Subtitles::Update() {
  if (secondsLeft_ <= 0) return;
  secondsLeft_ -= world().time().deltaTime();
  if (secondsLeft_ <= 0 && box) box->SetActive(false);
}

// The wrapped line is measured at the box's width as laid out, one size smaller at a time.
void Subtitles::LateUpdate() {
  if (!fitting_ || !line) return;
  const engine::RectTransform* rect = engine::FindRectTransform(line->gameObject());
  if (!rect || !rect->isLaidOut()) return;
  ShrinkToFit(*line, smallestFontSize);
  fitting_ = false;
}

void Subtitles::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("box", box);
  inspector.Field("line", line);
  inspector.Field("shortestSeconds", shortestSeconds);
  inspector.Field("largestFontSize", largestFontSize);
  inspector.Field("smallestFontSize", smallestFontSize);
}

}  // namespace game

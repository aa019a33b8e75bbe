/*
 * Reads and writes the comfort settings in the preferences. Volume and text size are limited both
 * when stored and when read, so a value out of range in the preferences still gives a usable one.
 */
#include "shell/ComfortSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

constexpr int kLargestStep = int(kTextScales.size()) - 1;

}  // namespace

float StoredVoiceVolume(const engine::PlayerPrefs& prefs) {
  const float stored = prefs.GetFloat(VOICE_VOLUME_KEY, 1);
  // NaN compares false with everything, so it is caught before the clamp and reads as full volume.
  return std::isnan(stored) ? 1 : engine::Mathf::Clamp01(stored);
}

void StoreVoiceVolume(engine::PlayerPrefs& prefs, float volume) {
  // Nothing is written for NaN; the earlier volume stays.
  if (std::isnan(volume)) return;
  prefs.SetFloat(VOICE_VOLUME_KEY, engine::Mathf::Clamp01(volume));
  prefs.Save();
}

bool StoredSubtitles(const engine::PlayerPrefs& prefs) { return prefs.GetInt(SUBTITLES_KEY, 1) != 0; }

void StoreSubtitles(engine::PlayerPrefs& prefs, bool on) {
  prefs.SetInt(SUBTITLES_KEY, on ? 1 : 0);
  prefs.Save();
}

int StoredTextSizeStep(const engine::PlayerPrefs& prefs) {
  return std::clamp(prefs.GetInt(TEXT_SIZE_KEY, 0), 0, kLargestStep);
}

void StoreTextSizeStep(engine::PlayerPrefs& prefs, int step) {
  prefs.SetInt(TEXT_SIZE_KEY, std::clamp(step, 0, kLargestStep));
  prefs.Save();
}

// The step is already within 0..2 and fits the table: a stored 7 reads as step 2, scale 1.5.
float StoredTextScale(const engine::PlayerPrefs& prefs) { return kTextScales[std::size_t(StoredTextSizeStep(prefs))]; }

}  // namespace game

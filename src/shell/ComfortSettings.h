#pragma once

#include <array>
#include <string_view>

namespace engine {
class PlayerPrefs;
}

namespace game {

// The comforts of the settings, as the preferences store them beside the two volumes: the
// voice volume, subtitles and the text size. Stored values out of range read at the nearer
// end. Each setter saves at once.
inline constexpr std::string_view VOICE_VOLUME_KEY = "VOICE_VOLUME";  // float 0..1, 1 unless set
inline constexpr std::string_view SUBTITLES_KEY = "SUBTITLES";        // int, 1 on (the default), 0 off
inline constexpr std::string_view TEXT_SIZE_KEY = "TEXT_SIZE";        // int, a step of kTextScales

// The three text sizes, smallest first: every panel grows by the step's factor.
inline constexpr std::array<float, 3> kTextScales = {1.0f, 1.25f, 1.5f};

float StoredVoiceVolume(const engine::PlayerPrefs& prefs);
void StoreVoiceVolume(engine::PlayerPrefs& prefs, float volume);
bool StoredSubtitles(const engine::PlayerPrefs& prefs);
void StoreSubtitles(engine::PlayerPrefs& prefs, bool on);
int StoredTextSizeStep(const engine::PlayerPrefs& prefs);
void StoreTextSizeStep(engine::PlayerPrefs& prefs, int step);
float StoredTextScale(const engine::PlayerPrefs& prefs);

}  // namespace game

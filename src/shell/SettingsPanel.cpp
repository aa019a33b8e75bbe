/*
 * Connects the panel's controls to the stored settings and the running sound manager. OnEnable
 * fills the controls from the preferences and then attaches the listeners, and OnDisable detaches
 * them. Slider handlers write to the preferences and to the sound manager, while switch handlers
 * change the stored value and refresh the captions from it. Each control and each service is
 * checked for null, so a panel with parts left out still works with the rest.
 */
#include "shell/SettingsPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/BoundKeys.h"
#include "shell/ComfortSettings.h"
#include "shell/SoundManager.h"

namespace game {

void SettingsPanel::OnEnable() {
  if (const PlayerPreferenceManager* preferences = Preferences()) {
    if (musicSlider) musicSlider->SetValue(preferences->MusicVolume());
    if (soundSlider) soundSlider->SetValue(preferences->SoundVolume());
    if (voiceSlider) voiceSlider->SetValue(StoredVoiceVolume(preferences->prefs()));
    ShowSwitches(*preferences);
  }
  // Built anew on each enabling, so it names the key bound to pausing at that moment.
  if (keysHint) {
    keysHint->text = fmt::format("Keys: press {} for the pause menu", engine::KeyName(BoundKeys().KeyOf(KeyAction::Pause)));
  }
  if (musicSlider)
    musicSlider->onValueChanged.AddListener(*this, &SettingsPanel::OnMusicVolumeChanged);
  if (soundSlider)
    soundSlider->onValueChanged.AddListener(*this, &SettingsPanel::OnSoundVolumeChanged);
  if (voiceSlider) voiceSlider->onValueChanged.AddListener(*this, &SettingsPanel::OnVoiceVolumeChanged);
  if (subtitlesSwitch) subtitlesSwitch->onClick.AddListener(*this, &SettingsPanel::OnSubtitlesSwitched);
  if (textSizeSwitch) textSizeSwitch->onClick.AddListener(*this, &SettingsPanel::OnTextSizeSwitched);
}

// Must mirror the registrations in OnEnable: a listener added there but not removed here would
// stay attached while the panel is disabled and be added again at the next enabling.
void SettingsPanel::OnDisable() {
  if (musicSlider) {
    musicSlider->onValueChanged.RemoveListener(*this, &SettingsPanel::OnMusicVolumeChanged);
  }
  if (soundSlider) {
    soundSlider->onValueChanged.RemoveListener(*this, &SettingsPanel::OnSoundVolumeChanged);
  }
  if (voiceSlider) voiceSlider->onValueChanged.RemoveListener(*this, &SettingsPanel::OnVoiceVolumeChanged);
  if (subtitlesSwitch) subtitlesSwitch->onClick.RemoveListener(*this, &SettingsPanel::OnSubtitlesSwitched);
  if (textSizeSwitch) textSizeSwitch->onClick.RemoveListener(*this, &SettingsPanel::OnTextSizeSwitched);
}

// The two halves are independent: without preferences the volume still applies to the current run,
// and without a sound manager it is still stored.
void SettingsPanel::OnMusicVolumeChanged(float value) {
  if (PlayerPreferenceManager* preferences = Preferences()) preferences->SetMusicVolume(value);
  if (SoundManager* sound = Services::Sound()) sound->SetMusicVolume(value);
}

void SettingsPanel::OnSoundVolumeChanged(float value) {
  if (PlayerPreferenceManager* preferences = Preferences()) preferences->SetSoundVolume(value);
  // The manager only notes the level here; the next effect played reads it.
  if (SoundManager* sound = Services::Sound()) sound->SetSFXVolume(value);
}

void SettingsPanel::OnVoiceVolumeChanged(float value) {
  // Goes through the underlying prefs with StoreVoiceVolume, where the other two volumes use
  // setters of the preferences manager.
  if (PlayerPreferenceManager* preferences = Preferences()) StoreVoiceVolume(preferences->prefs(), value);
  if (SoundManager* sound = Services::Sound()) sound->SetVoiceVolume(value);
}

void SettingsPanel::OnSubtitlesSwitched() {
  PlayerPreferenceManager* preferences = Preferences();
  if (!preferences) return;
  // The stored value is the only state of the switch, so the panel keeps no copy that could drift
  // from it.
  StoreSubtitles(preferences->prefs(), !StoredSubtitles(preferences->prefs()));
  ShowSwitches(*preferences);
}

// After the largest size comes the smallest again.
void SettingsPanel::OnTextSizeSwitched() {
  PlayerPreferenceManager* preferences = Preferences();
  if (!preferences) return;
  // With three sizes, step 1 goes to 2, and step 2 goes to 3 % 3 = 0. The cast keeps the
  // arithmetic in signed int.
  const int next = (StoredTextSizeStep(preferences->prefs()) + 1) % int(kTextScales.size());
  StoreTextSizeStep(preferences->prefs(), next);
  ShowSwitches(*preferences);
}

// Reads the settings back from the prefs, so the captions show what is stored, both on enabling
// and after a switch.
void SettingsPanel::ShowSwitches(const PlayerPreferenceManager& preferences) {
  if (subtitlesCaption) subtitlesCaption->text = StoredSubtitles(preferences.prefs()) ? "On" : "Off";
  if (textSizeCaption) {
    // Rounds to the nearest whole percent: a scale of 1.25 reads "125%".
    textSizeCaption->text = fmt::format("{}%", std::lround(StoredTextScale(preferences.prefs()) * 100));
  }
}

// Warns on each call that finds no preferences, so callers only test for null and carry on without
// a message of their own.
PlayerPreferenceManager* SettingsPanel::Preferences() const {
  auto* preferences = Services::Preferences();
  if (!preferences) {
    engine::Log::Warning(
        fmt::format("SettingsPanel on \"{}\": no player preferences; the volumes are not stored",
                    gameObject().Path()));
  }
  return preferences;
}

void SettingsPanel::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("musicSlider", musicSlider);
  inspector.Field("soundSlider", soundSlider);
  inspector.Field("voiceSlider", voiceSlider);
  inspector.Field("subtitlesSwitch", subtitlesSwitch);
  inspector.Field("subtitlesCaption", subtitlesCaption);
  inspector.Field("textSizeSwitch", textSizeSwitch);
  inspector.Field("textSizeCaption", textSizeCaption);
  inspector.Field("keysHint", keysHint);
}

}  // namespace game

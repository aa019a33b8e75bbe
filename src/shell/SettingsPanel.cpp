#include "shell/SettingsPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/SoundManager.h"

namespace game {

void SettingsPanel::OnEnable() {
  if (const PlayerPreferenceManager* preferences = Preferences()) {
    if (musicSlider) musicSlider->SetValue(preferences->MusicVolume());
    if (soundSlider) soundSlider->SetValue(preferences->SoundVolume());
  }
  if (musicSlider)
    musicSlider->onValueChanged.AddListener(*this, &SettingsPanel::OnMusicVolumeChanged);
  if (soundSlider)
    soundSlider->onValueChanged.AddListener(*this, &SettingsPanel::OnSoundVolumeChanged);
}

void SettingsPanel::OnDisable() {
  if (musicSlider) {
    musicSlider->onValueChanged.RemoveListener(*this, &SettingsPanel::OnMusicVolumeChanged);
  }
  if (soundSlider) {
    soundSlider->onValueChanged.RemoveListener(*this, &SettingsPanel::OnSoundVolumeChanged);
  }
}

void SettingsPanel::OnMusicVolumeChanged(float value) {
  if (PlayerPreferenceManager* preferences = Preferences()) preferences->SetMusicVolume(value);
  if (SoundManager* sound = Services::Sound()) sound->SetMusicVolume(value);
}

void SettingsPanel::OnSoundVolumeChanged(float value) {
  if (PlayerPreferenceManager* preferences = Preferences()) preferences->SetSoundVolume(value);
  if (SoundManager* sound = Services::Sound()) sound->SetSFXVolume(value);
}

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
}

}  // namespace game

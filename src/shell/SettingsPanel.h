#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerPreferenceManager;

// Binds the volume sliders and the comfort switches to the stored settings. While the panel
// is enabled, moving a slider stores its volume and hands it to the sound manager. Enabling
// sets the sliders to the stored volumes before listening to them, so that setting them
// stores nothing.
//
// Beside the music and sound sliders: a voice slider (the lines spoken aloud), a subtitles
// switch whose caption reads "On" or "Off", and a text size switch that steps through the
// three sizes, its caption reading "100%", "125%" or "150%". Any of them may be left out.
//
// The keys are bound in the desktop's pause menu, which every scene opens; `keysHint`, when
// given, says so, naming the key that pauses.
class SettingsPanel final : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> musicSlider;  // 0..1
  engine::Ref<engine::Slider> soundSlider;  // 0..1
  engine::Ref<engine::Slider> voiceSlider;  // 0..1
  engine::Ref<engine::Button> subtitlesSwitch;
  engine::Ref<engine::Text> subtitlesCaption;
  engine::Ref<engine::Button> textSizeSwitch;
  engine::Ref<engine::Text> textSizeCaption;
  engine::Ref<engine::Text> keysHint;

  void OnEnable() override;
  void OnDisable() override;

  // Slider callbacks.
  void OnMusicVolumeChanged(float value);
  void OnSoundVolumeChanged(float value);
  void OnVoiceVolumeChanged(float value);
  // Switch callbacks.
  void OnSubtitlesSwitched();
  void OnTextSizeSwitched();

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  PlayerPreferenceManager* Preferences() const;
  void ShowSwitches(const PlayerPreferenceManager& preferences);
};

}  // namespace game

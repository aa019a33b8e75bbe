#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

namespace game {

class PlayerPreferenceManager;

// Binds two sliders to the stored volumes. While the panel is enabled, moving a slider
// stores its volume and hands it to the sound manager. Enabling sets the sliders to the
// stored volumes before listening to them, so that setting them stores nothing.
class SettingsPanel final : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> musicSlider;  // 0..1
  engine::Ref<engine::Slider> soundSlider;  // 0..1

  void OnEnable() override;
  void OnDisable() override;

  // Slider callbacks.
  void OnMusicVolumeChanged(float value);
  void OnSoundVolumeChanged(float value);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  PlayerPreferenceManager* Preferences() const;
};

}  // namespace game

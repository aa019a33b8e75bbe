#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuNames.h"
#include "shell/SettingsPanel.h"

namespace scenes::menu {
namespace {

constexpr Vector2 kBoxSize{520, 420};
const engine::Color kTrack{0.25f, 0.24f, 0.3f, 1};

// A labelled slider, 0..1: a track, a fill from its left end and a round handle.
engine::Slider& VolumeSlider(MenuBuilder& build, engine::Transform& box, const char* name, const char* caption, float y) {
  build.Label(build.Area(std::string(name) + "Label", box, {kTopLeft, {40, y}, {150, 44}}), caption, 26,
              engine::TextAnchor::MiddleLeft, colours::Dim());
  engine::GameObject& track = build.Area(name, box, {kTopRight, {-50, y - 14}, {280, 16}});
  build.Picture(track, kTrack, {}, true);
  engine::GameObject& fill = build.Stretch("Fill", track.transform());
  build.Picture(fill, colours::Warm());
  engine::GameObject& handleArea = build.Stretch("HandleArea", track.transform());
  engine::GameObject& handle = build.Area("Handle", handleArea.transform(), {kLeftCentre, {0, 0}, {34, 34}});
  engine::RectTransformOf(handle).pivot = {0.5f, 0.5f};
  build.Picture(handle, {1, 1, 1, 1}, "circle");
  auto& slider = track.AddComponent<engine::Slider>();
  slider.fillRect = engine::RectTransformOf(fill);
  slider.handleRect = engine::RectTransformOf(handle);
  return slider;
}

}  // namespace

void BuildSettings(MenuParts& parts) {
  MenuBuilder build(parts);
  engine::GameObject& modal = build.Modal("SettingsMenu", kBoxSize, "Settings");
  engine::Transform& box = MenuBuilder::BoxOf(modal);
  auto& settings = box.gameObject().AddComponent<game::SettingsPanel>();
  settings.musicSlider = VolumeSlider(build, box, "MusicSlider", "Music", -100);
  settings.soundSlider = VolumeSlider(build, box, "SoundSlider", "Sound", -170);
  settings.voiceSlider = VolumeSlider(build, box, "VoiceSlider", "Voice", -240);
  settings.keysHint =
      build.Label(build.Area("KeysHint", box, {kTopLeft, {40, -290}, {440, 36}}), "", 22,
                  engine::TextAnchor::MiddleLeft, colours::Dim());
  engine::Button& done = build.ButtonAt("SettingsDone", box, {kBottomCentre, {0, 28}, {220, 60}}, colours::Play(), "Done", 26);
  build.Closes(done, modal);
  build.Opens(build.TopButton(kSettingsButton, 0, 140, colours::Quiet(), "Settings"), modal);
}

}  // namespace scenes::menu

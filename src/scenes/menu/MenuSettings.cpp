/*
 * Builds the settings window and the top button that opens it. Three volume sliders, two switches
 * and a line for a key hint go down the box by RowY, with two web links and Done along the bottom.
 * A SettingsPanel on the box receives references to the sliders, switches, captions and hint,
 * while the links go through an OpenLink on the same object. BuildSettings needs the overlays and
 * topButtons of parts, so it has to run after BuildMainScreen, which sets topButtons.
 */
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuNames.h"
#include "shell/OpenLink.h"
#include "shell/SettingsPanel.h"

namespace scenes::menu {
namespace {

// The height is nearly used up: row 5 ends at -396 - 36 = -432, and the links begin 154 above the
// bottom, at -456. Another row of 60 needs a taller box.
constexpr Vector2 kBoxSize{520, 610};
const engine::Color kTrack{0.25f, 0.24f, 0.3f, 1};

// Rows down the box, each 60 units under the one before.
constexpr float kFirstRowY = -100;
constexpr float kRowStep = 60;
// Row 0 is at -100 and row 5 at -400, measured down from the top of the box.
constexpr float RowY(int row) { return kFirstRowY - kRowStep * float(row); }

// The studio's pages, opened in the system's browser.
constexpr const char* kPrivacyPolicyUrl = "https://midnightslice.games/privacy";
constexpr const char* kMoreGamesUrl = "https://midnightslice.games/games";

void RowLabel(MenuBuilder& build, engine::Transform& box, const std::string& name, const char* caption, float y) {
  build.Label(build.Area(name + "Label", box, {kTopLeft, {40, y}, {170, 44}}), caption, 26,
              engine::TextAnchor::MiddleLeft, colours::Dim());
}

// A labelled slider, 0..1: a track, a fill from its left end and a round handle.
engine::Slider& VolumeSlider(MenuBuilder& build, engine::Transform& box, const char* name, const char* caption, float y) {
  RowLabel(build, box, name, caption, y);
  // The 14 lines up the centres: the label is 44 tall and starts at y, so its middle is y - 22,
  // and so is that of this 16-unit track. The track takes the touches, as fill and handle leave
  // them to it.
  engine::GameObject& track = build.Area(name, box, {kTopRight, {-50, y - 14}, {280, 16}});
  build.Picture(track, kTrack, {}, true);
  engine::GameObject& fill = build.Stretch("Fill", track.transform());
  build.Picture(fill, colours::Warm());
  engine::GameObject& handleArea = build.Stretch("HandleArea", track.transform());
  engine::GameObject& handle = build.Area("Handle", handleArea.transform(), {kLeftCentre, {0, 0}, {34, 34}});
  // Area made the left edge the pivot. Centring it puts the handle's middle on its anchor, so at
  // the left end the 34-unit handle covers -17 to 17 instead of 0 to 34.
  engine::RectTransformOf(handle).pivot = {0.5f, 0.5f};
  build.Picture(handle, {1, 1, 1, 1}, "circle");
  auto& slider = track.AddComponent<engine::Slider>();
  slider.fillRect = engine::RectTransformOf(fill);
  slider.handleRect = engine::RectTransformOf(handle);
  return slider;
}

// A labelled switch whose caption the settings panel writes ("On", "125%"...).
engine::Button& Switch(MenuBuilder& build, engine::Transform& box, const char* name, const char* caption, float y,
                       engine::Ref<engine::Text>& shown) {
  RowLabel(build, box, name, caption, y);
  engine::Button& button = build.ButtonAt(name, box, {kTopRight, {-50, y + 4}, {150, 52}}, colours::Quiet(), "", 24);
  // Hands the caller the text that ButtonAt created empty, so that the panel can fill it in.
  shown = button.gameObject().GetComponentInChildren<engine::Text>(true);
  return button;
}

// The studio's pages along the bottom, above Done; coming back from one may bring an ad.
void BuildLinks(MenuBuilder& build, engine::Transform& box) {
  // One OpenLink serves both buttons, each of which passes its own page.
  auto& link = box.gameObject().AddComponent<game::OpenLink>();
  const auto linkButton = [&](const char* name, const char* caption, float x, const char* url) {
    engine::Button& button =
        build.ButtonAt(name, box, {kBottomCentre, {x, 104}, {220, 50}}, colours::Card(), caption, 20);
    // The listener keeps its own copy of the url, so it does not rely on the pointer passed in
    // here.
    button.onClick.AddPersistentListener<game::OpenLink>(
        link, [url = std::string(url)](game::OpenLink& opener) { opener.OpenURL(url); });
  };
  linkButton(kPrivacyPolicyLink, "Privacy policy", -120, kPrivacyPolicyUrl);
  linkButton(kMoreGamesLink, "More games", 120, kMoreGamesUrl);
}

}  // namespace

void BuildSettings(MenuParts& parts) {
  MenuBuilder build(parts);
  engine::GameObject& modal = build.Modal("SettingsMenu", kBoxSize, "Settings");
  engine::Transform& box = MenuBuilder::BoxOf(modal);
  // Modal returns its object hidden, so the panel's fields below are filled before the window is
  // first shown.
  auto& settings = box.gameObject().AddComponent<game::SettingsPanel>();
  settings.musicSlider = VolumeSlider(build, box, "MusicSlider", "Music", RowY(0));
  settings.soundSlider = VolumeSlider(build, box, "SoundSlider", "Sound", RowY(1));
  settings.voiceSlider = VolumeSlider(build, box, "VoiceSlider", "Voice", RowY(2));
  // The same stored switches the pause menu keeps, so they are set before the first shift.
  settings.subtitlesSwitch = Switch(build, box, kSubtitlesSwitch, "Subtitles", RowY(3), settings.subtitlesCaption);
  settings.textSizeSwitch = Switch(build, box, kTextSizeSwitch, "Text size", RowY(4), settings.textSizeCaption);
  settings.keysHint = build.Label(build.Area("KeysHint", box, {kTopLeft, {40, RowY(5) + 4}, {440, 36}}), "", 22,
                                  engine::TextAnchor::MiddleLeft, colours::Dim());
  BuildLinks(build, box);
  engine::Button& done = build.ButtonAt("SettingsDone", box, {kBottomCentre, {0, 28}, {220, 60}}, colours::Play(), "Done", 26);
  build.Closes(done, modal);
  // The distance of 0 puts Settings at the right end of the top strip.
  build.Opens(build.TopButton(kSettingsButton, 0, 140, colours::Quiet(), "Settings"), modal);
}

}  // namespace scenes::menu

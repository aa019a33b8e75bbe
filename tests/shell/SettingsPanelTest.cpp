/*
 * Checks how volumes travel between the two sliders, the stored preferences and the sound manager.
 * Opening the panel puts the stored volumes on the sliders; moving a slider stores its value and
 * passes it to the manager, which holds the music at 0.6 or below. The fixture counts the notices
 * of the preferences, so a test can tell whether a volume was stored at all as well as what it is
 * now. Steps of the world carry changes on to the recording device.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "engine/ui/Slider.h"
#include "shell/SettingsPanel.h"
#include "shell/SoundTestWorld.h"

namespace game {
namespace {

using engine::Slider;
using test::Clip;
using test::kFrame;

class SettingsPanelTest : public ::testing::Test, protected test::SoundTestWorld {
 protected:
  SettingsPanelTest() {
    musicNotice = preferences.SubscribeOnMusicVolumeChanged([this] { ++musicNotices; });
    soundNotice = preferences.SubscribeOnSoundVolumeChanged([this] { ++soundNotices; });
  }
  // Runs while the preferences and the counters that the callbacks write to still exist, since
  // members and base classes are destroyed after this body.
  ~SettingsPanelTest() override {
    preferences.UnsubscribeOnMusicVolumeChanged(musicNotice);
    preferences.UnsubscribeOnSoundVolumeChanged(soundNotice);
  }

  // The panel as the menu scene holds it, switched off until the player opens it.
  SettingsPanel& BuildPanel() {
    engine::ObjectBuilder builder(world, "Settings");
    // Both sliders exist before the panel is added, so its setup function can assign them.
    Slider& music =
        world.CreateGameObject("MusicSlider", &builder.object().transform()).AddComponent<Slider>();
    Slider& sound =
        world.CreateGameObject("SoundSlider", &builder.object().transform()).AddComponent<Slider>();
    builder.Inactive().Add<SettingsPanel>([&](SettingsPanel& panel) {
      panel.musicSlider = music;
      panel.soundSlider = sound;
    });
    return *builder.Finish().GetComponent<SettingsPanel>();
  }

  SettingsPanel& OpenPanel() {
    SettingsPanel& panel = BuildPanel();
    panel.gameObject().SetActive(true);
    return panel;
  }

  // The first step starts the manager, and the second gives the device a voice for the menu clip,
  // which MusicHeard then looks up.
  SoundManager& PlayingManager() {
    SoundManager& manager = test::BuildSoundManager(world);
    world.Step(kFrame);
    manager.PlayMusic(menu, true);
    world.Step(kFrame);
    return manager;
  }

  // Returns -1 when the clip has no voice, so that missing music is not mistaken for music at
  // volume 0.
  float MusicHeard() const {
    const auto* voice = device.FindVoice("menu");
    return voice ? voice->settings.gain : -1;
  }

  ::test::LogCapture log;
  SoundClip menu = Clip("menu", 4);
  int musicNotices = 0;
  int soundNotices = 0;
  engine::SubscriptionToken musicNotice = 0;
  engine::SubscriptionToken soundNotice = 0;
};

TEST_F(SettingsPanelTest, OpeningShowsTheStoredVolumesAndStoresNothing) {
  preferences.SetMusicVolume(0.3f);
  preferences.SetSoundVolume(0.8f);
  // Clears the notices raised by the two calls above, so that those counted below can only come
  // from opening the panel.
  musicNotices = soundNotices = 0;
  SoundManager& manager = PlayingManager();

  SettingsPanel& panel = OpenPanel();

  EXPECT_FLOAT_EQ(panel.musicSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(panel.soundSlider->value(), 0.8f);
  EXPECT_EQ(musicNotices, 0) << "the initial assignment stored the music volume";
  EXPECT_EQ(soundNotices, 0) << "the initial assignment stored the sound volume";
  EXPECT_FLOAT_EQ(manager.musicVolume, 0.3f);
  EXPECT_FLOAT_EQ(manager.sfxVolume, 0.8f);
}

TEST_F(SettingsPanelTest, OpeningOnAFirstLaunchShowsFullVolumes) {
  SettingsPanel& panel = OpenPanel();
  EXPECT_FLOAT_EQ(panel.musicSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(panel.soundSlider->value(), 1.0f);
  // Showing the first-launch volume must not store it, so the keys stay absent.
  EXPECT_FALSE(prefs.HasKey("MUSIC_VOLUME"));
  EXPECT_FALSE(prefs.HasKey("SOUND_VOLUME"));
}

// The stored and the heard volume part only above the limit: a slider at 1 is stored as 1 but
// heard at 0.6, while 0.3 stays 0.3 in both.
struct MusicSliderCase {
  const char* name;
  float slider;
  float stored;
  float heard;
};

class SettingsPanelMusicTest : public SettingsPanelTest,
                               public ::testing::WithParamInterface<MusicSliderCase> {};

TEST_P(SettingsPanelMusicTest, TheMusicSliderStoresItsValueAndTheMusicStaysUnderTheLimit) {
  // None of the cases uses 0.5, so each slider move is a real change and raises one notice.
  preferences.SetMusicVolume(0.5f);
  SoundManager& manager = PlayingManager();
  SettingsPanel& panel = OpenPanel();
  musicNotices = 0;

  panel.musicSlider->SetValue(GetParam().slider);
  world.Step(kFrame);

  EXPECT_EQ(musicNotices, 1);
  EXPECT_FLOAT_EQ(preferences.MusicVolume(), GetParam().stored);
  EXPECT_FLOAT_EQ(manager.musicVolume, GetParam().heard);
  EXPECT_FLOAT_EQ(MusicHeard(), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Slider, SettingsPanelMusicTest,
                         ::testing::Values(MusicSliderCase{"Full", 1, 1, 0.6f},
                                           MusicSliderCase{"BelowTheLimit", 0.3f, 0.3f, 0.3f},
                                           MusicSliderCase{"Off", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPanelTest, TheSoundSliderStoresItsValueAndTheNextEffectUsesIt) {
  SoundManager& manager = PlayingManager();
  SettingsPanel& panel = OpenPanel();

  panel.soundSlider->SetValue(0.4f);
  // Played after the slider moved, so the recorded 0.4 shows that the new volume is taken up by
  // the next effect.
  manager.PlaySFX(Clip("beep", 0.2));
  world.Step(kFrame);

  EXPECT_EQ(soundNotices, 1);
  EXPECT_FLOAT_EQ(preferences.SoundVolume(), 0.4f);
  EXPECT_FLOAT_EQ(manager.sfxVolume, 0.4f);
  ASSERT_EQ(device.PlaysOf("beep").size(), 1u);
  EXPECT_FLOAT_EQ(device.PlaysOf("beep").back().volume, 0.4f);
}

TEST_F(SettingsPanelTest, WithoutASoundManagerTheSlidersStillStore) {
  SettingsPanel& panel = OpenPanel();
  panel.musicSlider->SetValue(0.2f);
  panel.soundSlider->SetValue(0.7f);
  EXPECT_FLOAT_EQ(preferences.MusicVolume(), 0.2f);
  EXPECT_FLOAT_EQ(preferences.SoundVolume(), 0.7f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsPanelTest, AClosedPanelNoLongerListensAndReopeningListensOnce) {
  SettingsPanel& panel = OpenPanel();
  panel.gameObject().SetActive(false);
  // Moved while closed, so neither value is stored. The music volume therefore still has its
  // first-launch value of 1, which replaces the 0.2 on the slider when the panel opens again.
  panel.musicSlider->SetValue(0.2f);
  panel.soundSlider->SetValue(0.2f);
  EXPECT_EQ(musicNotices, 0);
  EXPECT_EQ(soundNotices, 0);

  panel.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(panel.musicSlider->value(), 1.0f) << "shows the stored volume again";
  panel.musicSlider->SetValue(0.6f);
  EXPECT_EQ(musicNotices, 1);
}

TEST_F(SettingsPanelTest, WithoutStoredPreferencesTheSlidersOnlyReachTheManager) {
  Services::ResetForTests();  // the services are the run's: this run has no preferences
  // A second world keeps this manager and panel apart from the fixture's world and the preferences
  // it owns.
  engine::World bare;
  engine::AudioSystem::Of(bare);
  SoundManager& manager = test::BuildSoundManager(bare);
  bare.Step(kFrame);
  Slider& music = bare.CreateGameObject("MusicSlider").AddComponent<Slider>();
  // The sound slider is left unassigned, so the panel here also has to work with the music slider
  // alone.
  engine::ObjectBuilder(bare, "Settings")
      .Add<SettingsPanel>([&](SettingsPanel& panel) { panel.musicSlider = music; })
      .Finish();

  music.SetValue(0.25f);

  EXPECT_FLOAT_EQ(manager.musicVolume, 0.25f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "SettingsPanel on \"Settings\": no player preferences; the volumes "
                           "are not stored"));
}

}  // namespace
}  // namespace game

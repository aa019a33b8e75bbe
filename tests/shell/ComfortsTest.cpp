/*
 * Plays voice lines and effects through a sound manager, and works the settings panel and
 * subtitles that go with it, over a shared test world, prefs and recording audio device. Panel
 * controls write to the prefs, and the tests read the result back from the prefs, the manager, the
 * captions or the recorded plays. The helpers build each object with its children already wired. A
 * spoken line reaches the subtitles only through the manager, which has to know the clip as a
 * voice line first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestWorld.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/BoundKeys.h"
#include "shell/ComfortSettings.h"
#include "shell/SettingsPanel.h"
#include "shell/Subtitles.h"
#include "support/LogCapture.h"

namespace game {
namespace {

class ComfortsTest : public ::testing::Test, protected test::SoundTestWorld {
 protected:
  // A started manager that knows `line` as a spoken line.
  SoundManager& Manager() {
    SoundManager& manager = test::BuildSoundManager(world);
    world.Step(test::kFrame);
    // The words are looked up through a callback, so a test may change `words` after this and the
    // next play shows the new text.
    manager.AddVoiceLine(line, [this] { return words; });
    return manager;
  }

  // The controls are created first, because the panel is handed them before Finish() lets it
  // start. Its captions are filled by the time this returns; callers read them without stepping a
  // frame.
  SettingsPanel& OpenPanel() {
    engine::ObjectBuilder builder(world, "Settings");
    engine::Transform& parent = builder.object().transform();
    auto& voice = world.CreateGameObject("VoiceSlider", &parent).AddComponent<engine::Slider>();
    auto& subtitles = world.CreateGameObject("SubtitlesSwitch", &parent).AddComponent<engine::Button>();
    auto& subtitlesCaption = world.CreateGameObject("SubtitlesCaption", &parent).AddComponent<engine::Text>();
    auto& size = world.CreateGameObject("TextSizeSwitch", &parent).AddComponent<engine::Button>();
    auto& sizeCaption = world.CreateGameObject("TextSizeCaption", &parent).AddComponent<engine::Text>();
    auto& keysHint = world.CreateGameObject("KeysHint", &parent).AddComponent<engine::Text>();
    builder.Add<SettingsPanel>([&](SettingsPanel& panel) {
      panel.voiceSlider = voice;
      panel.subtitlesSwitch = subtitles;
      panel.subtitlesCaption = subtitlesCaption;
      panel.textSizeSwitch = size;
      panel.textSizeCaption = sizeCaption;
      panel.keysHint = keysHint;
    });
    return *builder.Finish().GetComponent<SettingsPanel>();
  }

  // The box is a child of its own, so it can be hidden while the Subtitles component on the parent
  // stays active and able to show it again.
  Subtitles& BuildSubtitles() {
    engine::ObjectBuilder builder(world, "Subtitles");
    engine::GameObject& box = world.CreateGameObject("SubtitleBox", &builder.object().transform());
    auto& text = box.AddComponent<engine::Text>();
    builder.Add<Subtitles>([&](Subtitles& subtitles) {
      subtitles.box = box;
      subtitles.line = text;
    });
    return *builder.Finish().GetComponent<Subtitles>();
  }

  void Seconds(float seconds) {
    // The small tolerance stops a rounded sum that lands just under the target from costing one
    // more frame.
    for (float passed = 0; passed < seconds - 1e-4f; passed += float(test::kFrame)) world.Step(test::kFrame);
  }

  ::test::LogCapture log;
  SoundClip line = test::Clip("line", 1.0);
  SoundClip beep = test::Clip("beep", 0.2);
  std::string words = "I want pizza!";
};

TEST_F(ComfortsTest, TheVoiceSliderScalesSpokenLinesOverTheEffectVolumeOnEveryWayTheyPlay) {
  SoundManager& manager = Manager();
  SettingsPanel& panel = OpenPanel();
  preferences.SetSoundVolume(0.8f);
  manager.SetSFXVolume(0.8f);
  panel.voiceSlider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(StoredVoiceVolume(prefs), 0.5f);
  EXPECT_FLOAT_EQ(manager.voiceVolume, 0.5f);
  manager.PlaySFX(line);
  manager.PlaySFX(beep);
  manager.PlayButtonSound(line);
  manager.PlaySFXAtPosition(line, {1, 0, 0});
  world.Step(test::kFrame);
  std::vector<float> volumes;
  for (const auto& play : device.PlaysOf("line")) volumes.push_back(play.volume);
  // Three plays, one for each way of playing: effect volume 0.8 times voice volume 0.5 gives 0.4.
  // Halving a float is exact, so comparing the vectors without a tolerance holds.
  EXPECT_EQ(volumes, std::vector<float>(3, 0.4f));
  ASSERT_EQ(device.PlaysOf("beep").size(), 1u);
  EXPECT_FLOAT_EQ(device.PlaysOf("beep").back().volume, 0.8f) << "an effect keeps the effect volume";
  EXPECT_FLOAT_EQ(preferences.SoundVolume(), 0.8f) << "the two sliders of the settings are their own";
}

TEST_F(ComfortsTest, TheStoredVoiceVolumeIsPlayedFromTheStartAndBadValuesReadAtTheNearerEnd) {
  // The range is 0 to 1: 7 reads as 1 and -2 as 0, while the stored number itself may lie outside.
  const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {7, 1}, {-2, 0}};
  for (const auto& [stored, read] : cases) {
    prefs.SetFloat(VOICE_VOLUME_KEY, stored);
    EXPECT_FLOAT_EQ(StoredVoiceVolume(prefs), read) << stored;
  }
  prefs.DeleteKey(VOICE_VOLUME_KEY);
  EXPECT_FLOAT_EQ(StoredVoiceVolume(prefs), 1) << "a first launch";
  // Stored before the manager is built, since it is the manager's start that picks the value up.
  StoreVoiceVolume(prefs, 0.25f);
  EXPECT_FLOAT_EQ(Manager().voiceVolume, 0.25f);
}

TEST_F(ComfortsTest, ASpokenLineIsWrittenWhileItIsHeardAndAMomentLongerThenGoes) {
  SoundManager& manager = Manager();
  Subtitles& subtitles = BuildSubtitles();
  // The box is checked after one frame, once the subtitles have started and hidden it.
  world.Step(test::kFrame);
  EXPECT_FALSE(subtitles.box->activeSelf());
  // The line break becomes a space in the subtitle.
  words = "Your night shift starts now!\nCheck the back door.";
  manager.PlayButtonSound(line);
  EXPECT_TRUE(subtitles.box->activeSelf());
  EXPECT_EQ(subtitles.line->text, "Your night shift starts now! Check the back door.");
  // The beep is no voice line, so it must neither replace the words nor take them down.
  manager.PlaySFX(beep);
  Seconds(2.3f);
  EXPECT_TRUE(subtitles.box->activeSelf()) << "a short line stays up long enough to read";
  // 2.3 seconds have passed and the box is still up; by 2.6 it must be gone, so its time ends
  // between the two.
  Seconds(0.3f);
  EXPECT_FALSE(subtitles.box->activeSelf());
}

TEST_F(ComfortsTest, SubtitlesSwitchedOffWriteNothingAndTheSwitchSaysSo) {
  SoundManager& manager = Manager();
  Subtitles& subtitles = BuildSubtitles();
  SettingsPanel& panel = OpenPanel();
  world.Step(test::kFrame);
  EXPECT_EQ(panel.subtitlesCaption->text, "On") << "on by default";
  panel.subtitlesSwitch->Press();
  EXPECT_EQ(panel.subtitlesCaption->text, "Off");
  EXPECT_FALSE(StoredSubtitles(prefs));
  manager.PlayButtonSound(line);
  EXPECT_FALSE(subtitles.box->activeSelf());
  panel.subtitlesSwitch->Press();
  // The line is played afresh, as the subtitles are raised by a play that begins while they are
  // switched on.
  manager.PlayButtonSound(line);
  EXPECT_TRUE(subtitles.box->activeSelf());
}

TEST_F(ComfortsTest, TheTextSizeSwitchStepsThroughTheThreeSizesAndRoundsBackToTheFirst) {
  SettingsPanel& panel = OpenPanel();
  EXPECT_EQ(panel.textSizeCaption->text, "100%");
  const char* captions[] = {"125%", "150%", "100%"};
  const float scales[] = {1.25f, 1.5f, 1};
  // From 100%, the presses give 125%, 150% and then 100% again; caption and stored scale must move
  // together.
  for (int press = 0; press < 3; ++press) {
    panel.textSizeSwitch->Press();
    EXPECT_EQ(panel.textSizeCaption->text, captions[press]);
    EXPECT_FLOAT_EQ(StoredTextScale(prefs), scales[press]);
  }
  // What is stored is the number of the step, not the scale: 9 is beyond the last step and reads
  // as that one, 1.5.
  prefs.SetInt(TEXT_SIZE_KEY, 9);
  EXPECT_FLOAT_EQ(StoredTextScale(prefs), 1.5f) << "a stored step out of range reads at the nearer end";
}

TEST_F(ComfortsTest, WordsAboutKeysNameTheBoundOnesAndTheSettingsSayWhereToBindThem) {
  KeyBindings keys;
  ASSERT_EQ(keys.Bind(KeyAction::Task, engine::Key::Q), "");
  ASSERT_EQ(keys.Bind(KeyAction::Pause, engine::Key::P), "");
  // Drop and WalkForward were not bound above, so they show their default keys, Space and W.
  // Action names are matched with their case: {Task} is replaced and {task} is not.
  const std::pair<const char*, const char*> cases[] = {
      {"press {Task}.", "press Q."},
      {"{Drop} or {Drop}", "Space or Space"},
      {"{WalkForward}{Pause}", "WP"},
      {"{Jump} {task}", "{Jump} {task}"},  // no such action: left as written
  };
  for (const auto& [text, named] : cases) EXPECT_EQ(NamingTheKeys(text, keys), named) << text;
  // Has to precede OpenPanel, which writes the hint from the installed bindings as it opens.
  InstallBoundKeys(&keys);
  SettingsPanel& panel = OpenPanel();
  EXPECT_EQ(panel.keysHint->text, "Keys: press P for the pause menu");
  // The installed pointer leads to a local of this test, so it is withdrawn before `keys` goes out
  // of scope; later tests then get the default bindings.
  InstallBoundKeys(nullptr);
  EXPECT_EQ(BoundKeys(), KeyBindings());
}

}  // namespace
}  // namespace game

/*
 * Checks how the sound manager turns requests for music and effects into what a recording audio
 * device hears. Most tests start a manager, set a volume or ask for a clip, step the world so that
 * the request reaches the device, and read back the plays and voices. Music runs through one
 * source and is held at 0.6 or below; flat effects and button clicks have a source each, and a
 * positioned effect plays on a copy of the effect template. One manager is registered per run, and
 * the last tests follow it through scene loads, a rival manager and its own destruction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/console/FieldPrinter.h"
#include "support/LogCapture.h"
#include "shell/GameSounds.h"
#include "shell/SoundManager.h"
#include "shell/SoundTestWorld.h"

namespace game {
namespace {

using engine::AudioPlayRecord;
using engine::AudioSource;
using ::test::LogCapture;
using engine::LogLevel;
using engine::Vector3;
using test::Clip;
using test::kFrame;

class SoundManagerTest : public ::testing::Test, protected test::SoundTestWorld {
 protected:
  // Built and started, as the first scene's manager is by its first frame.
  SoundManager& StartedManager() {
    // Volumes stored before this call are the ones the manager starts with. Changing the
    // preferences afterwards does not move it, so a test that needs stored volumes must set them
    // first.
    SoundManager& started = test::BuildSoundManager(world);
    world.Step(kFrame);
    return started;
  }

  void StepSeconds(double seconds) {
    // Rounds instead of cutting off, because 0.3 / 0.1 comes out just below 3 in floating point
    // and would lose a frame.
    for (int frame = 0; frame < int(std::lround(seconds / kFrame)); ++frame) world.Step(kFrame);
  }

  AudioPlayRecord OnlyPlayOf(std::string_view clip) const {
    const auto plays = device.PlaysOf(clip);
    // An ASSERT cannot be used in a function that returns a value. A wrong count is recorded as a
    // failure, and an empty list yields a blank record instead of a call to back() on nothing.
    EXPECT_EQ(plays.size(), 1u) << clip;
    return plays.empty() ? AudioPlayRecord{} : plays.back();
  }

  ::test::LogCapture log;
  SoundClip menu = Clip("menu", 4);
  SoundClip night = Clip("night", 4);
  // Short enough to end within the half second that the effect test waits before it plays the clip
  // again.
  SoundClip beep = Clip("beep", 0.3);
};

// ---- Volumes at start ------------------------------------------------------------------

struct StoredVolumesCase {
  const char* name;
  // An empty optional means the volume was never stored, which differs from a stored 0: the first
  // gives the first-launch volume, the second silence.
  std::optional<float> storedMusic;
  std::optional<float> storedSound;
  float musicHeard;
  float effectsHeard;
};

class SoundManagerStartTest : public SoundManagerTest,
                              public ::testing::WithParamInterface<StoredVolumesCase> {};

TEST_P(SoundManagerStartTest, PlaysAtTheStoredVolumesUnderTheMusicLimit) {
  const StoredVolumesCase& volumes = GetParam();
  if (volumes.storedMusic) preferences.SetMusicVolume(*volumes.storedMusic);
  if (volumes.storedSound) preferences.SetSoundVolume(*volumes.storedSound);
  SoundManager& manager = StartedManager();

  EXPECT_FLOAT_EQ(manager.musicVolume, volumes.musicHeard);
  EXPECT_FLOAT_EQ(manager.sfxVolume, volumes.effectsHeard);
  EXPECT_FLOAT_EQ(manager.musicSource->volume, volumes.musicHeard);
  // The start writes the effect volume to the template as well, yet the effect below must not be
  // scaled by it twice: with 0.5 stored it is heard at 0.5, not at 0.25.
  EXPECT_FLOAT_EQ(manager.sfxSourcePrefab->volume, volumes.effectsHeard);

  manager.PlayMusic(menu, true);
  manager.PlaySFX(beep);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(OnlyPlayOf("menu").volume, volumes.musicHeard);
  EXPECT_FLOAT_EQ(OnlyPlayOf("beep").volume, volumes.effectsHeard);
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, SoundManagerStartTest,
    ::testing::Values(StoredVolumesCase{"FirstLaunch", std::nullopt, std::nullopt, 0.6f, 1.0f},
                      StoredVolumesCase{"BelowTheLimit", 0.3f, 0.5f, 0.3f, 0.5f},
                      StoredVolumesCase{"FullMusicSilentEffects", 1.0f, 0.0f, 0.6f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, WithoutStoredPreferencesStartsAtTheFirstLaunchVolumes) {
  Services::ResetForTests();  // the services are the run's: this run has no preferences
  // This world gets no recording device, since only the manager's own volumes and the warning are
  // checked.
  engine::World bare;
  SoundManager& manager = test::BuildSoundManager(bare);
  bare.Step(kFrame);
  EXPECT_FLOAT_EQ(manager.musicVolume, 0.6f);
  EXPECT_FLOAT_EQ(manager.sfxVolume, 1.0f);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning,
                   "SoundManager: no player preferences; playing at the first-launch volumes"));
}

// ---- Music ------------------------------------------------------------------------------

TEST_F(SoundManagerTest, PlayMusicLoopsTheClipAtTheMusicVolume) {
  SoundManager& manager = StartedManager();
  manager.PlayMusic(menu, true);
  world.Step(kFrame);
  const AudioPlayRecord play = OnlyPlayOf("menu");
  EXPECT_TRUE(play.loop);
  EXPECT_FALSE(play.positional());
  EXPECT_FLOAT_EQ(play.volume, 0.6f);
}

TEST_F(SoundManagerTest, AskingForTheMusicAlreadyPlayingLeavesItUntouched) {
  SoundManager& manager = StartedManager();
  manager.PlayMusic(menu, true);
  StepSeconds(1);
  const float playedFor = manager.musicSource->time();
  // Makes sure the music is well under way, as a restart could otherwise not be told from playing
  // on.
  ASSERT_GT(playedFor, 0.5f);

  // The same clip with the other loop flag: the request is dropped as a whole, so the flag does
  // not change either.
  manager.PlayMusic(menu, false);
  world.Step(kFrame);

  EXPECT_EQ(device.PlaysOf("menu").size(), 1u) << "not restarted";
  EXPECT_TRUE(manager.musicSource->loop) << "the loop flag stays";
  // One more frame of 0.1 s is all that may be added. About one second of the four-second clip has
  // played, so looping back to the start cannot blur the comparison.
  EXPECT_NEAR(manager.musicSource->time(), playedFor + kFrame, 1e-4) << "nor rewound";
}

TEST_F(SoundManagerTest, OtherMusicReplacesTheMusicPlaying) {
  SoundManager& manager = StartedManager();
  manager.PlayMusic(menu, true);
  world.Step(kFrame);
  // Changed between the two clips to show that the volume belongs to the manager and carries over
  // to the next music.
  manager.SetMusicVolume(0.4f);
  manager.PlayMusic(night, false);
  world.Step(kFrame);

  EXPECT_EQ(device.FindVoice("menu"), nullptr);
  const AudioPlayRecord play = OnlyPlayOf("night");
  EXPECT_FALSE(play.loop);
  EXPECT_FLOAT_EQ(play.volume, 0.4f);
}

TEST_F(SoundManagerTest, StopMusicSilencesIt) {
  SoundManager& manager = StartedManager();
  manager.PlayMusic(menu, true);
  world.Step(kFrame);
  manager.StopMusic();
  world.Step(kFrame);
  EXPECT_TRUE(device.voices().empty());
}

TEST_F(SoundManagerTest, MusicWithoutASourceOrAClipIsIgnored) {
  SoundManager& manager = StartedManager();
  // This call has a source but no clip; the three calls after the source is removed have no source
  // to act on.
  manager.PlayMusic(nullptr, true);
  manager.musicSource = nullptr;
  manager.PlayMusic(menu, true);
  manager.StopMusic();
  manager.SetMusicVolume(0.2f);
  world.Step(kFrame);
  EXPECT_TRUE(device.plays().empty());
  EXPECT_TRUE(log.Lines().empty());
}

// The kept volume is the asked one held between 0 and 0.6, so 1.0 becomes 0.6, -0.5 becomes 0 and
// 0.6 itself passes unchanged.
struct MusicVolumeCase {
  const char* name;
  float asked;
  float kept;
};

class SoundManagerMusicVolumeTest : public SoundManagerTest,
                                    public ::testing::WithParamInterface<MusicVolumeCase> {};

TEST_P(SoundManagerMusicVolumeTest, IsClampedUnderTheLimitAndHeardAtOnce) {
  SoundManager& manager = StartedManager();
  manager.PlayMusic(menu, true);
  world.Step(kFrame);
  // The clip is already sounding, so the new volume has to reach the running voice and not just
  // the next play.
  manager.SetMusicVolume(GetParam().asked);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(manager.musicVolume, GetParam().kept);
  // Stops the test here when there is no voice, as the next line dereferences the pointer.
  ASSERT_NE(device.FindVoice("menu"), nullptr);
  EXPECT_FLOAT_EQ(device.FindVoice("menu")->settings.gain, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Volumes, SoundManagerMusicVolumeTest,
                         ::testing::Values(MusicVolumeCase{"Full", 1.0f, 0.6f},
                                           MusicVolumeCase{"BelowTheLimit", 0.3f, 0.3f},
                                           MusicVolumeCase{"AtTheLimit", 0.6f, 0.6f},
                                           MusicVolumeCase{"Negative", -0.5f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, VolumesThatAreNotNumbersAreRefused) {
  SoundManager& manager = StartedManager();
  // Both values differ from the start volumes of 0.6 and 1, so a manager that fell back to those
  // on a bad number would fail the test.
  manager.SetMusicVolume(0.25f);
  manager.SetSFXVolume(0.5f);
  manager.SetMusicVolume(std::numeric_limits<float>::quiet_NaN());
  manager.SetSFXVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(manager.musicVolume, 0.25f);
  EXPECT_FLOAT_EQ(manager.sfxVolume, 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "SoundManager: the music volume must be a number; kept as it was"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "SoundManager: the effect volume must be a number; kept as it was"));
}

// ---- Effects ----------------------------------------------------------------------------

TEST_F(SoundManagerTest, EffectsBeforeAnyLoaderRanAreSkippedSilently) {
  // The fixture emptied the clip tables and no loader has run since, so the three requests below
  // have no clip to play.
  SoundManager& manager = StartedManager();
  const std::size_t objects = world.AllObjects().size();
  manager.PlaySFX(GameSounds::notSelected);
  manager.PlaySFXAtPosition(GameSounds::shutter, {1, 2, 3});
  manager.PlayButtonSound(GameSounds::buttonClick);
  world.Step(kFrame);
  EXPECT_TRUE(device.plays().empty());
  EXPECT_EQ(world.AllObjects().size(), objects) << "no positioned copy was made";
  EXPECT_TRUE(log.Lines().empty());
}

// Effects are held between 0 and 1 and have no lower ceiling as music does: 1.7 becomes 1, and -1
// becomes 0.
struct EffectVolumeCase {
  const char* name;
  float asked;
  float kept;
};

class SoundManagerEffectVolumeTest : public SoundManagerTest,
                                     public ::testing::WithParamInterface<EffectVolumeCase> {};

TEST_P(SoundManagerEffectVolumeTest, FlatEffectsAndClicksPlayOnceAtTheEffectVolume) {
  SoundManager& manager = StartedManager();
  manager.SetSFXVolume(GetParam().asked);
  EXPECT_FLOAT_EQ(manager.sfxVolume, GetParam().kept);

  manager.PlaySFX(beep);
  world.Step(kFrame);
  const AudioPlayRecord effect = OnlyPlayOf("beep");
  EXPECT_FALSE(effect.positional());
  EXPECT_FALSE(effect.loop);
  EXPECT_FLOAT_EQ(effect.volume, GetParam().kept);
  EXPECT_TRUE(manager.sfxSourcePrefab->isPlaying());

  // The 0.3 s beep ends in this half second, so the last check can expect the template source to
  // be idle. Clearing the plays lets OnlyPlayOf count the click alone.
  StepSeconds(0.5);
  device.ClearPlays();
  manager.PlayButtonSound(beep);
  world.Step(kFrame);
  const AudioPlayRecord click = OnlyPlayOf("beep");
  EXPECT_FALSE(click.positional());
  EXPECT_FLOAT_EQ(click.volume, GetParam().kept);
  EXPECT_TRUE(manager.uiSfxSource->isPlaying());
  EXPECT_FALSE(manager.sfxSourcePrefab->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Volumes, SoundManagerEffectVolumeTest,
                         ::testing::Values(EffectVolumeCase{"InRange", 0.4f, 0.4f},
                                           EffectVolumeCase{"AboveOne", 1.7f, 1.0f},
                                           EffectVolumeCase{"Negative", -1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, AnEffectVolumeChangeLeavesTheSourcesAlone) {
  SoundManager& manager = StartedManager();
  // The manager keeps the new volume for the effects it plays later; the sources stay at the 1.0
  // they were given at start.
  manager.SetSFXVolume(0.3f);
  EXPECT_FLOAT_EQ(manager.sfxSourcePrefab->volume, 1.0f);
  EXPECT_FLOAT_EQ(manager.uiSfxSource->volume, 1.0f);
}

TEST_F(SoundManagerTest, EffectsWithoutTheirSourceAreSkipped) {
  SoundManager& manager = StartedManager();
  manager.sfxSourcePrefab = nullptr;
  manager.uiSfxSource = nullptr;
  manager.PlaySFX(beep);
  // The positioned effect depends on the template too, because it is made by copying it.
  manager.PlaySFXAtPosition(beep, {0, 0, 1});
  manager.PlayButtonSound(beep);
  world.Step(kFrame);
  EXPECT_TRUE(device.plays().empty());
}

// ---- Positioned effects -----------------------------------------------------------------

struct RolloffCase {
  const char* name;
  float distance;
  float gain;  // at an effect volume of 0.8 and a range of 2..8 m
};

class SoundManagerPositionedTest : public SoundManagerTest,
                                   public ::testing::WithParamInterface<RolloffCase> {};

TEST_P(SoundManagerPositionedTest, PlaysAPositionedCopyWithTheManagersRange) {
  SoundManager& manager = StartedManager();
  manager.SetSFXVolume(0.8f);
  manager.SetSFXRange(2, 8);
  // Placed along one axis from the listener at the origin, so the coordinate is also the distance.
  const Vector3 at{0, 0, GetParam().distance};
  manager.PlaySFXAtPosition(beep, at);
  world.Step(kFrame);

  const AudioPlayRecord play = OnlyPlayOf("beep");
  EXPECT_FLOAT_EQ(play.spatialBlend, 1.0f);
  EXPECT_EQ(play.position, at);
  EXPECT_NEAR(play.volume, GetParam().gain, 1e-5f);
  EXPECT_FALSE(manager.sfxSourcePrefab->isPlaying()) << "the template stays silent";
}

// The gain is the effect volume times the minimum over the distance, with the distance held
// between 2 and 8. At 1 m that is 0.8 * 2 / 2 = 0.8, at 4 m 0.8 * 2 / 4 = 0.4, and at 20 m 0.8 * 2
// / 8 = 0.2, so a far effect grows quiet but does not fall silent.
INSTANTIATE_TEST_SUITE_P(Rolloff, SoundManagerPositionedTest,
                         ::testing::Values(RolloffCase{"InsideTheMinimum", 1, 0.8f},
                                           RolloffCase{"BetweenMinimumAndMaximum", 4, 0.4f},
                                           RolloffCase{"BeyondTheMaximum", 20, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, APositionedCopyStandsUnturnedAndIsDestroyedTenSecondsLater) {
  SoundManager& manager = StartedManager();
  // Turns the template, so that a copy that took over its rotation would be noticed.
  manager.sfxSourcePrefab->transform().SetEulerAngles({0, 90, 0});
  manager.PlaySFXAtPosition(beep, {4, 0, 3});

  // Looked up without a step, as the copy exists once the call returns. It carries the template's
  // name with "(Clone)" added.
  engine::GameObject* copy = world.Find("Sfx(Clone)");
  ASSERT_NE(copy, nullptr);
  const engine::Ref<engine::GameObject> effect(copy);
  auto& source = *copy->GetComponent<AudioSource>();
  // The template is a child of the manager's object, but its copy stands at the top level of the
  // world.
  EXPECT_EQ(copy->transform().parent(), nullptr);
  EXPECT_EQ(copy->transform().position(), Vector3(4, 0, 3));
  EXPECT_EQ(copy->transform().rotation(), engine::kIdentity);
  // No range was set in this test, so the copy has the manager's initial 5 to 30.
  EXPECT_FLOAT_EQ(source.minDistance, 5);
  EXPECT_FLOAT_EQ(source.maxDistance, 30);
  EXPECT_EQ(manager.sfxSourcePrefab->transform().localPosition(), Vector3(0, 0, 0))
      << "the template stays where it was";

  // This makes 98 frames and the next call 3 more, or 10.1 s in all. The margin on both sides of
  // 10 s keeps rounding in the summed frame times from deciding the result.
  StepSeconds(9.8);
  EXPECT_TRUE(effect) << "still there after 9.8 s";
  StepSeconds(0.3);
  EXPECT_FALSE(effect) << "gone after 10 s";
}

TEST_F(SoundManagerTest, APositionedCopyLivesTenSecondsOfGameTime) {
  SoundManager& manager = StartedManager();
  manager.PlaySFXAtPosition(beep, {0, 0, 1});
  const engine::Ref<engine::GameObject> effect(world.Find("Sfx(Clone)"));
  world.time().SetTimeScale(0.5f);
  // At half speed 15 s of frames are 7.5 s of game time, and the 6 s below bring it to 10.5. A
  // copy timed by unscaled time would already be gone at the first check.
  StepSeconds(15);
  EXPECT_TRUE(effect) << "7.5 s of game time";
  StepSeconds(6);
  EXPECT_FALSE(effect);
}

TEST_F(SoundManagerTest, WarnsWhenTheEffectTemplateSharesTheManagersObject) {
  // Built by hand, because BuildSoundManager gives the template a child object of its own and so
  // does not raise the warning.
  engine::ObjectBuilder builder(world, "Sound");
  // The source is added before the manager, whose setup function looks it up on the same object.
  builder.Add<AudioSource>().Add<SoundManager>(
      [](SoundManager& manager) { manager.sfxSourcePrefab = manager.GetComponent<AudioSource>(); });
  builder.Finish();
  world.Step(kFrame);
  EXPECT_TRUE(log.Contains(
      LogLevel::Warning,
      "SoundManager on \"Sound\": the effect template shares the manager's object, so every "
      "positioned effect would copy the manager too and be lost; give the template an object "
      "of its own"));
}

// ---- One per run ------------------------------------------------------------------------

TEST_F(SoundManagerTest, RegistersItselfAndSurvivesSceneLoads) {
  world.scenes().Register("Menu", [](engine::World&) {});
  SoundManager& manager = StartedManager();
  EXPECT_EQ(SoundManager::Instance(), &manager);
  manager.PlayMusic(menu, true);
  world.Step(kFrame);

  world.scenes().LoadScene("Menu");
  StepSeconds(0.3);

  ASSERT_TRUE(SoundManager::Instance());
  EXPECT_EQ(SoundManager::Instance(), &manager);
  // Still a single play, so the music was neither stopped and started again nor doubled by the
  // load.
  EXPECT_EQ(device.PlaysOf("menu").size(), 1u);
  EXPECT_NE(device.FindVoice("menu"), nullptr) << "the music plays on through the load";
}

TEST_F(SoundManagerTest, ASecondManagerInALaterSceneDestroysItselfAndTheFirstKeepsItsVolumes) {
  // The scene builds its own manager while the first one is still alive, which is the clash under
  // test.
  world.scenes().Register(
      "Shop", [](engine::World& shop) { test::BuildSoundManager(shop, "ShopSoundManager"); });
  SoundManager& first = StartedManager();
  first.SetMusicVolume(0.25f);
  first.SetSFXVolume(0.5f);
  // Stored volumes that differ from those of the first manager: if the second one's start reached
  // the first, its music would rise to the limit of 0.6 and its effects would drop to 0.1.
  preferences.SetMusicVolume(0.9f);
  preferences.SetSoundVolume(0.1f);

  world.scenes().LoadScene("Shop");
  StepSeconds(0.3);

  EXPECT_EQ(world.Find("ShopSoundManager", true), nullptr);
  EXPECT_EQ(SoundManager::Instance(), &first);
  EXPECT_FLOAT_EQ(first.musicVolume, 0.25f);
  EXPECT_FLOAT_EQ(first.sfxVolume, 0.5f);
  EXPECT_FLOAT_EQ(first.musicSource->volume, 0.25f);
}

TEST_F(SoundManagerTest, TheRegistrationEmptiesWhenTheManagerIsDestroyed) {
  SoundManager& manager = StartedManager();
  world.Destroy(manager.gameObject());
  // The destruction is carried out during the step, so the registration is read after it.
  world.Step(kFrame);
  EXPECT_FALSE(SoundManager::Instance());

  SoundManager& next = StartedManager();
  EXPECT_EQ(SoundManager::Instance(), &next) << "a later manager can register again";
}

// Each expected line is compared as a whole, so a changed field name, value or object path fails
// the test, while the order of the lines and further lines do not matter. A source is shown by the
// path of its object and its type.
TEST_F(SoundManagerTest, InspectShowsEveryFieldWithItsSources) {
  SoundManager& manager = StartedManager();
  const auto lines = engine::InspectObject(manager.gameObject());
  for (const char* expected :
       {"SoundManager.musicSource = SoundManager/Music (AudioSource)",
        "SoundManager.uiSfxSource = SoundManager/UiSfx (AudioSource)",
        "SoundManager.musicVolume = 0.6",
        "SoundManager.sfxSourcePrefab = SoundManager/Sfx (AudioSource)",
        "SoundManager.sfxVolume = 1", "SoundManager.sfxMinDistance = 5",
        "SoundManager.sfxMaxDistance = 30", "SoundManager.maxMusicVolume = 0.6"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
}

}  // namespace
}  // namespace game

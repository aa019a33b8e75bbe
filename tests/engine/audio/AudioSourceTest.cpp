/*
 * Steps a world by hand and checks what its audio sources make a device do. The tests create
 * sources, call or change them, and step in frames of 0.1 s; the audio step then passes voices to
 * a recording device, whose plays and voices the assertions read. A play asked for between steps
 * reaches the device in the next step at clip time 0, so after N steps the clip is N - 1 frames
 * in. Stop, Pause and UnPause show on the device at once. The fixture supplies world, device and
 * listener; the last test builds its own world because it needs a device that reads samples.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "support/LogCapture.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Many expected numbers below are counted in this step: the 0.5 s bell lasts five frames, so a
// different value would change the frame counts.
constexpr double kFrame = 0.1;

// Silence of the given length at 1 kHz.
std::shared_ptr<const AudioClip> Clip(std::string name, double seconds) {
  // At 1000 mono samples per second, 0.5 s becomes 500 zeroed samples. The cast truncates, so
  // lengths should be whole milliseconds.
  return AudioClip::Create(std::move(name), std::vector<std::int16_t>(std::size_t(seconds * 1000)),
                           1, 1000);
}

// A world with a recording device and a listener at the origin looking along +Z.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The source is enabled as soon as it is added, before a test can assign a clip, so a test that
  // wants to see play-on-awake has to switch the object off and on again.
  AudioSource& MakeSource(const std::string& name, const Vector3& position = Vectors::zero) {
    GameObject& object = world.CreateGameObject(name);
    object.transform().SetPosition(position);
    return object.AddComponent<AudioSource>();
  }

  // Uses EXPECT because the ASSERT macros only compile in functions returning void. With more than
  // one play it reports a failure and goes on with the newest.
  const AudioPlayRecord& OnlyPlay() const {
    EXPECT_EQ(device.plays().size(), 1u);
    return device.plays().back();
  }

  // Frames stepped until the source falls silent, at most `limit`.
  int FramesUntilSilent(const AudioSource& source, int limit = 1000) {
    // Steps before it looks, so the result counts the step in which the source fell silent, and a
    // source that was silent beforehand gives 1.
    for (int frames = 1; frames <= limit; ++frames) {
      world.Step(kFrame);
      if (!source.isPlaying()) return frames;
    }
    // -1 cannot be a frame count, so a source that outlasts the limit fails the comparison instead
    // of hanging the test.
    return -1;
  }

  // The order of these members matters: they are initialised from top to bottom and destroyed in
  // reverse. The log is capturing before the world exists and until it is gone, and the device and
  // listener need the world.
  test::LogCapture log;
  World world;
  // The audio system owns the device and this is only a reference to it. It keeps naming this
  // first device if a test calls SetDevice again, so such a test has to read the reference which
  // that call returns.
  RecordingAudioDevice& device =
      AudioSystem::Of(world).SetDevice(std::make_unique<RecordingAudioDevice>());
  AudioListener& listener = world.CreateGameObject("Camera").AddComponent<AudioListener>();
  std::shared_ptr<const AudioClip> bell = Clip("bell", 0.5);
};

// The volume is the product 0.8 * 0.5 = 0.4. The source sits 100 m away to show that with the
// default spatial blend the position has no effect.
TEST_F(AudioSourceTest, FlatOneShotSoundsAtSourceVolumeTimesItsScale) {
  AudioSource& source = MakeSource("Ui", {100, 0, 0});
  source.volume = 0.8f;
  source.PlayOneShot(bell, 0.5f);
  EXPECT_TRUE(source.isPlaying()) << "playing from the call on";
  EXPECT_TRUE(device.plays().empty()) << "the device hears of it in the audio step";
  world.Step(kFrame);
  const AudioPlayRecord& play = OnlyPlay();
  EXPECT_EQ(play.clip, "bell");
  EXPECT_FALSE(play.positional());
  EXPECT_NEAR(play.volume, 0.4f, 1e-6f) << "flat: the distance of 100 m does not count";
  EXPECT_FALSE(play.loop);
  EXPECT_NEAR(play.time, kFrame, 1e-9);
}

// The listener at z = 10 is 15 m from the source at z = 25, so the gain is minDistance / distance
// = 5 / 15, times the volume: 0.9 / 3 = 0.3.
TEST_F(AudioSourceTest, PositionalSourceRollsOffWithDistanceFromTheListener) {
  listener.transform().SetPosition({0, 0, 10});
  AudioSource& source = MakeSource("Oven", {0, 0, 25});
  source.spatialBlend = 1;
  source.minDistance = 5;
  source.maxDistance = 30;
  source.volume = 0.9f;
  source.clip = bell;
  source.Play();
  world.Step(kFrame);
  const AudioPlayRecord& play = OnlyPlay();
  EXPECT_TRUE(play.positional());
  EXPECT_EQ(play.position, Vector3(0, 0, 25));
  EXPECT_NEAR(play.volume, 0.9f * 5 / 15, 1e-6f);
  EXPECT_EQ(device.listener().position, Vector3(0, 0, 10));

  // Now 1 m away, which is inside the minimum distance of 5, so the rolloff is 1 and the whole
  // volume of 0.9 remains. The voice already sounding is updated; no new play is needed.
  listener.transform().SetPosition({0, 0, 24});
  world.Step(kFrame);
  EXPECT_NEAR(device.FindVoice("bell")->settings.gain, 0.9f, 1e-6f) << "gain follows the listener";
}

// The theme loops and lasts a minute, so its voice is sure to be there in all three steps. The
// bell is started while muted and still has to reach the device, with volume 0, so that it could
// be heard if the volume came back.
TEST_F(AudioSourceTest, ListenerVolumeZeroMutesNewAndPlayingSounds) {
  AudioSource& music = MakeSource("Music");
  music.clip = Clip("theme", 60);
  music.loop = true;
  music.Play();
  world.Step(kFrame);
  AudioListener::SetVolume(world, 0);
  AudioSource& effect = MakeSource("Effect");
  effect.PlayOneShot(bell);
  world.Step(kFrame);
  EXPECT_EQ(device.FindVoice("theme")->settings.gain, 0.0f);
  EXPECT_EQ(device.PlaysOf("bell").at(0).volume, 0.0f);
  EXPECT_TRUE(music.isPlaying()) << "muted, not stopped";

  AudioListener::SetVolume(world, 1);
  world.Step(kFrame);
  EXPECT_EQ(device.FindVoice("theme")->settings.gain, 1.0f);
}

// The range is 0 to 1. Setting -1 first leaves 0 as the current value, which is the value the
// refusal of NaN has to keep and name in its warning.
TEST_F(AudioSourceTest, ListenerVolumeIsClampedAndRefusesNotANumber) {
  AudioListener::SetVolume(world, 3);
  EXPECT_EQ(AudioListener::volume(world), 1.0f);
  AudioListener::SetVolume(world, -1);
  EXPECT_EQ(AudioListener::volume(world), 0.0f);
  AudioListener::SetVolume(world, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(AudioListener::volume(world), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The listener volume must be a number; keeping 0"));
}

// The starting step does not advance the clip. The five steps after it bring it to 0.1, 0.2, 0.3,
// 0.4 and 0.5 s, and the voice is removed in the step that reaches the end.
TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthOfRealTime) {
  AudioSource& source = MakeSource("Door");
  source.PlayOneShot(bell);
  world.Step(kFrame);  // starts sounding here
  EXPECT_EQ(FramesUntilSilent(source), 5) << "0.5 s in frames of 0.1 s";
  EXPECT_TRUE(device.voices().empty()) << "stopped on the device";
}

// With a time scale of 0 game time stands still, yet the clip moves on by the full frame. The
// second step takes it to 0.1 s, and four more reach 0.5 s.
TEST_F(AudioSourceTest, TimeScaleDoesNotSlowPlayback) {
  world.time().SetTimeScale(0);
  AudioSource& source = MakeSource("Door");
  source.clip = bell;
  source.Play();
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_NEAR(source.time(), 0.1f, 1e-6f);
  EXPECT_EQ(FramesUntilSilent(source), 4);
}

// A pitch of 2 plays the 0.5 s bell in 0.25 s. After two frames only 0.2 s have passed, so the
// source still counts as playing until the third.
TEST_F(AudioSourceTest, PitchChangesHowLongAClipLasts) {
  AudioSource& source = MakeSource("Door");
  source.pitch = 2;
  source.PlayOneShot(bell);
  world.Step(kFrame);
  EXPECT_EQ(FramesUntilSilent(source), 3) << "0.25 s rounds up to three frames";
  EXPECT_EQ(device.plays().at(0).pitch, 2.0f);
}

TEST_F(AudioSourceTest, LoopingSourceKeepsPlayingAndWrapsItsTime) {
  AudioSource& source = MakeSource("Music");
  source.clip = bell;
  source.loop = true;
  source.Play();
  // The first of the 23 steps starts the clip and the other 22 advance it by 2.2 s. Four whole
  // loops take 2.0 s of that, which leaves 0.2 s.
  for (int i = 0; i < 23; ++i) world.Step(kFrame);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.2f, 1e-5f) << "2.2 s into a 0.5 s loop";
  EXPECT_EQ(device.plays().size(), 1u) << "one voice for the whole time";
  EXPECT_TRUE(device.plays()[0].loop);

  // Changing the flag affects the voice that is already sounding. From 0.2 s the clip needs three
  // more frames to reach its end at 0.5 s.
  source.loop = false;
  EXPECT_EQ(FramesUntilSilent(source), 3) << "turning the loop off lets it play out";
}

// A source has one voice for its clip and separate ones for its one-shots. The second Play
// replaces only the clip's voice, which begins again at 0, while the bell, 0.2 s in, is still
// sounding.
TEST_F(AudioSourceTest, PlayRestartsTheClipButLeavesOneShots) {
  AudioSource& source = MakeSource("Radio");
  source.clip = Clip("song", 10);
  source.Play();
  source.PlayOneShot(bell);
  world.Step(kFrame);
  world.Step(kFrame);
  source.Play();
  world.Step(kFrame);
  EXPECT_EQ(device.PlaysOf("song").size(), 2u);
  EXPECT_EQ(device.voices().size(), 2u) << "the new song and the bell";
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
  AudioSource& source = MakeSource("Radio");
  source.clip = Clip("song", 10);
  source.Play();
  source.PlayOneShot(bell);
  source.PlayOneShot(bell);
  world.Step(kFrame);
  EXPECT_EQ(device.voices().size(), 3u);
  // No step follows before the checks: unlike Play, which waits for the audio step, Stop removes
  // all three voices from the device within the call.
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(device.voices().empty());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, PausedSourceHoldsItsPlaceUntilUnPaused) {
  AudioSource& source = MakeSource("Radio");
  source.clip = bell;
  source.Play();
  world.Step(kFrame);
  world.Step(kFrame);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  // Ten frames are a full second, twice the length of the bell, so it would have ended if paused
  // time counted. It stays at 0.1 s and has four frames left afterwards.
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  EXPECT_NEAR(source.time(), 0.1f, 1e-6f);
  EXPECT_TRUE(device.FindVoice("bell")->paused);
  source.UnPause();
  EXPECT_FALSE(device.FindVoice("bell")->paused);
  EXPECT_EQ(FramesUntilSilent(source), 4);
}

TEST_F(AudioSourceTest, AssigningAnotherClipStopsTheOldOne) {
  AudioSource& source = MakeSource("Music");
  source.clip = Clip("menu", 10);
  source.Play();
  world.Step(kFrame);
  // The clip is changed without a call to Stop or Play. The next step ends the voice of the old
  // clip and does not start the new one; that takes another Play.
  source.clip = Clip("game", 10);
  world.Step(kFrame);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(device.voices().empty());
}

// Every way of turning a source off stops it on the device.
struct StopCase {
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing. They get
  // the world as well, since destroying goes through it.
  void (*turnOff)(World&, AudioSource&);
};

class SourceTurnedOff : public AudioSourceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SourceTurnedOff, StopsSounding) {
  // The parent is there for the case that deactivates it; the other cases act on the source or its
  // own object.
  GameObject& parent = world.CreateGameObject("Shop");
  AudioSource& source = MakeSource("Oven");
  source.transform().SetParent(&parent.transform());
  source.clip = Clip("hum", 10);
  source.loop = true;
  // A looping clip and a one-shot are both started, because turning the source off has to end both
  // kinds of voice. Both would otherwise outlast the next step, so an empty device can only come
  // from turnOff.
  source.Play();
  source.PlayOneShot(bell);
  world.Step(kFrame);
  GetParam().turnOff(world, source);
  world.Step(kFrame);
  // Reads only the device: in the cases that destroy, the source reference must not be used after
  // the step.
  EXPECT_TRUE(device.voices().empty()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    AudioSource, SourceTurnedOff,
    ::testing::Values(
        StopCase{"object deactivated",
                 [](World&, AudioSource& source) { source.gameObject().SetActive(false); }},
        StopCase{"parent deactivated",
                 [](World&, AudioSource& source) {
                   source.transform().parent()->gameObject().SetActive(false);
                 }},
        StopCase{"source disabled", [](World&, AudioSource& source) { source.SetEnabled(false); }},
        StopCase{"object destroyed",
                 [](World& world, AudioSource& source) { world.Destroy(source.gameObject()); }},
        StopCase{"source destroyed",
                 [](World& world, AudioSource& source) { world.Destroy(source); }}));

// A refused call is dropped, not kept for later, and each of the two methods logs a warning under
// its own name.
TEST_F(AudioSourceTest, InactiveSourceRefusesToPlay) {
  AudioSource& source = MakeSource("Oven");
  source.clip = bell;
  source.gameObject().SetActive(false);
  source.Play();
  source.PlayOneShot(bell);
  world.Step(kFrame);
  EXPECT_TRUE(device.plays().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "AudioSource on \"Oven\" is disabled or inactive: Play ignored"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "AudioSource on \"Oven\" is disabled or inactive: PlayOneShot ignored"));
}

// Both ways of having no clip are covered: an unset clip field for Play, and a null argument for
// PlayOneShot. Neither reaches the device.
TEST_F(AudioSourceTest, NothingToPlayIsAWarning) {
  AudioSource& source = MakeSource("Oven");
  source.Play();
  source.PlayOneShot(nullptr);
  world.Step(kFrame);
  EXPECT_TRUE(device.plays().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource on \"Oven\" has no clip: Play ignored"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "AudioSource on \"Oven\" has no clip: PlayOneShot ignored"));
}

// The flag is on by default, which is why the first half does not set it. Switching the object off
// ends the sound, and switching it on starts the clip from the beginning, which gives two plays in
// two steps.
TEST_F(AudioSourceTest, PlayOnAwakeSoundsEachTimeTheSourceIsEnabled) {
  AudioSource& source = MakeSource("Radio");
  source.clip = bell;
  source.gameObject().SetActive(false);
  source.gameObject().SetActive(true);
  world.Step(kFrame);
  source.gameObject().SetActive(false);
  source.gameObject().SetActive(true);
  world.Step(kFrame);
  EXPECT_EQ(device.PlaysOf("bell").size(), 2u);

  source.playOnAwake = false;
  source.gameObject().SetActive(false);
  source.gameObject().SetActive(true);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, CopyOfAPlayingSourceStartsSilent) {
  AudioSource& original = MakeSource("Template");
  original.clip = Clip("hum", 10);
  // Switched off so that enabling the copy does not start it. If the copy were playing, it could
  // only have taken that over from the original.
  original.playOnAwake = false;
  original.volume = 0.3f;
  original.Play();
  AudioSource& copy = world.Instantiate(original);
  EXPECT_FALSE(copy.isPlaying());
  EXPECT_EQ(copy.volume, 0.3f);
  EXPECT_EQ(copy.clip, original.clip) << "clips are shared";
}

// What a sound manager does for an effect at a position: a copy of a template, placed,
// fully positional, destroyed ten seconds later.
TEST_F(AudioSourceTest, PositionedCopyPlaysThereAndStopsWhenDestroyed) {
  AudioSource& prefab = MakeSource("SfxTemplate");
  prefab.playOnAwake = false;
  GameObject& copyObject = world.Instantiate(prefab.gameObject(), Vector3(3, 0, 4), kIdentity);
  AudioSource& copy = *copyObject.GetComponent<AudioSource>();
  // The clip outlasts the ten seconds, so the silence at the end comes from the destruction and
  // not from the clip running out.
  copy.clip = Clip("IWantPizza", 20);
  copy.volume = 0.5f;
  copy.spatialBlend = 1;
  copy.minDistance = 1;
  copy.maxDistance = 30;
  copy.Play();
  world.Destroy(copyObject, 10);
  world.Step(kFrame);
  const AudioPlayRecord& play = OnlyPlay();
  EXPECT_EQ(play.clip, "IWantPizza");
  EXPECT_EQ(play.position, Vector3(3, 0, 4));
  // The point (3, 0, 4) is 5 m from the listener at the origin. With a minimum distance of 1 the
  // gain is 1 / 5, times the volume 0.5.
  EXPECT_NEAR(play.volume, 0.5f / 5, 1e-6f);
  // Together with the step above this makes 99 frames, or 9.9 s, just short of the delay. Two more
  // steps follow instead of one because adding 0.1 a hundred times can come out slightly below 10.
  for (int i = 0; i < 98; ++i) world.Step(kFrame);
  EXPECT_EQ(device.voices().size(), 1u);
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_TRUE(device.voices().empty());
}

TEST_F(AudioSourceTest, BadSettingsStillGiveADefinedSound) {
  AudioSource& source = MakeSource("Odd");
  source.volume = std::numeric_limits<float>::quiet_NaN();
  source.pitch = -4;
  source.PlayOneShot(bell, 7);
  AudioSource& loud = MakeSource("Loud");
  loud.volume = 5;
  loud.pitch = std::numeric_limits<float>::quiet_NaN();
  loud.PlayOneShot(bell, std::numeric_limits<float>::quiet_NaN());
  loud.PlayOneShot(bell, 7);
  world.Step(kFrame);
  // Stops the test here if a play is missing, since the lines below index the list. The order is
  // that of the calls: first the one from Odd, then the two from Loud.
  ASSERT_EQ(device.plays().size(), 3u);
  EXPECT_EQ(device.plays()[0].volume, 0.0f) << "a volume that is not a number is silent";
  EXPECT_EQ(device.plays()[0].pitch, 0.0f) << "a negative pitch holds the clip";
  EXPECT_EQ(device.plays()[1].volume, 0.0f) << "a scale that is not a number is silent";
  EXPECT_EQ(device.plays()[1].pitch, 1.0f);
  EXPECT_EQ(device.plays()[2].volume, 1.0f) << "volume and scale are clamped to 1";
}

// Transforms refuse positions that are not numbers, but a world position can still overflow.
TEST_F(AudioSourceTest, SourceAtAPositionOutOfRangeIsHeardFlatAtItsFarthest) {
  // Away from the origin, so that a sound placed at the listener can be told from one placed at a
  // default zero position.
  listener.transform().SetPosition({1, 2, 3});
  GameObject& huge = world.CreateGameObject("Huge");
  // Scale and local position are each finite as floats, but their product of 1e60 is far beyond
  // the largest float, about 3.4e38, so the world position becomes infinite.
  huge.transform().SetLocalScale({1e30f, 1e30f, 1e30f});
  AudioSource& source = MakeSource("Lost");
  source.transform().SetParent(&huge.transform(), false);
  source.transform().SetLocalPosition({1e30f, 0, 0});
  source.spatialBlend = 1;
  source.minDistance = 5;
  source.maxDistance = 50;
  source.PlayOneShot(bell);
  world.Step(kFrame);
  const AudioPlayRecord& play = OnlyPlay();
  EXPECT_FALSE(play.positional());
  EXPECT_EQ(play.position, Vector3(1, 2, 3));
  // Counts as being at the maximum distance: minDistance / maxDistance = 5 / 50 = 0.1.
  EXPECT_NEAR(play.volume, 0.1f, 1e-6f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "AudioSource on \"Huge/Lost\" is at a position that is not finite: "
                           "heard flat, at its farthest"));
}

TEST_F(AudioSourceTest, WithoutAListenerEverythingIsSilent) {
  listener.SetEnabled(false);
  AudioSource& source = MakeSource("Door");
  source.PlayOneShot(bell);
  world.Step(kFrame);
  // A second sound in a second silent frame gives the warning another chance to appear; the count
  // of 1 below shows that it is not repeated for every sound or frame.
  source.PlayOneShot(bell);
  world.Step(kFrame);
  ASSERT_EQ(device.plays().size(), 2u);
  EXPECT_EQ(device.plays()[0].volume, 0.0f);
  EXPECT_EQ(log.Count("No AudioListener is enabled: every sound is silent until one is"), 1);
  listener.SetEnabled(true);
  world.Step(kFrame);
  EXPECT_EQ(device.FindVoice("bell")->settings.gain, 1.0f);
}

TEST_F(AudioSourceTest, NewestListenerIsHeardAndTheOlderReturnsAfterIt) {
  listener.transform().SetPosition({0, 0, 0});
  AudioListener& security = world.CreateGameObject("SecurityCamera").AddComponent<AudioListener>();
  security.transform().SetPosition({0, 0, 50});
  // The warning is already there before the first step, because enabling the second listener
  // raises it.
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "2 audio listeners are enabled; only the newest, on "
                           "\"SecurityCamera\", is heard"));
  AudioSource& source = MakeSource("Oven", {0, 0, 10});
  source.spatialBlend = 1;
  source.clip = Clip("hum", 10);
  source.Play();
  world.Step(kFrame);
  EXPECT_EQ(AudioSystem::Of(world).activeListener(), &security);
  // Heard from the newer listener at z = 50, the source at z = 10 is 40 m away, and the default
  // minimum distance of 1 gives 1 / 40. From the older one at the origin it is 10 m, hence 0.1
  // further down.
  EXPECT_NEAR(OnlyPlay().volume, 1.0f / 40, 1e-6f);

  security.gameObject().SetActive(false);
  world.Step(kFrame);
  EXPECT_EQ(AudioSystem::Of(world).activeListener(), &listener);
  EXPECT_NEAR(device.FindVoice("hum")->settings.gain, 0.1f, 1e-6f);
}

TEST_F(AudioSourceTest, NewDeviceTakesOverVoicesWhereTheyAre) {
  AudioSource& source = MakeSource("Music");
  source.clip = Clip("theme", 10);
  source.Play();
  world.Step(kFrame);
  world.Step(kFrame);
  RecordingAudioDevice& next =
      AudioSystem::Of(world).SetDevice(std::make_unique<RecordingAudioDevice>());
  // This step starts the voice on the new device where the clip stood. It does not advance the
  // clip, so the time stays at 0.1 s where an ordinary step would have made it 0.2 s.
  world.Step(kFrame);
  EXPECT_EQ(next.PlaysOf("theme").size(), 1u);
  EXPECT_NEAR(source.time(), 0.1f, 1e-6f);
  EXPECT_TRUE(source.isPlaying());
}

// Collects the described fields by name.
class FieldValues : public FieldVisitor {
 public:
  std::map<std::string, std::string, std::less<>> values;
  void Field(std::string_view name, bool& value) override { Set(name, value ? "true" : "false"); }
  void Field(std::string_view name, int& value) override { Set(name, std::to_string(value)); }
  // Formatting with fmt gives the shortest text that reads back as the same value, such as "0.5"
  // or "500", where std::to_string would give "0.500000".
  void Field(std::string_view name, float& value) override { Set(name, fmt::format("{}", value)); }
  void Field(std::string_view name, double& value) override { Set(name, fmt::format("{}", value)); }
  void Field(std::string_view name, std::string& value) override { Set(name, value); }
  // Vectors, rotations and references are dropped, so they are missing from the map even when a
  // component describes them.
  void Field(std::string_view, Vector2&) override {}
  void Field(std::string_view, Vector3&) override {}
  void Field(std::string_view, Quaternion&) override {}
  void Field(std::string_view, RefBase&) override {}

 private:
  void Set(std::string_view name, std::string value) {
    // The name arrives as a view, so it is copied into a string that the map owns. A name
    // described twice keeps its last value.
    values[std::string(name)] = std::move(value);
  }
};

TEST_F(AudioSourceTest, DescribesItsSettingsAndState) {
  AudioSource& source = MakeSource("Music");
  source.clip = bell;
  source.spatialBlend = 0.5f;
  source.Play();
  FieldValues fields;
  source.Describe(fields);
  // Indexing a missing name inserts an empty string, so a setting that is not described fails the
  // comparison instead of throwing.
  EXPECT_EQ(fields.values["clip"], "bell");
  EXPECT_EQ(fields.values["spatialBlend"], "0.5");
  EXPECT_EQ(fields.values["minDistance"], "1");
  EXPECT_EQ(fields.values["maxDistance"], "500");
  EXPECT_EQ(fields.values["isPlaying"], "true");
  EXPECT_EQ(fields.values.count("playOnAwake"), 1u);
  EXPECT_EQ(fields.values.count("time"), 1u);
}

// Sounds nothing but reads each clip it starts, as a real card uploads it.
class ReadingDevice final : public AudioDevice {
 public:
  void BeginFrame(double) override {}
  void SetListener(const ListenerPose&) override {}
  void StartVoice(VoiceId, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings&,
                  double) override {
    // Asking for the samples is what makes a deferred clip produce them; the result itself is not
    // needed.
    clip->int16Samples();
  }
  void UpdateVoice(VoiceId, const VoiceSettings&) override {}
  void PauseVoice(VoiceId) override {}
  void ResumeVoice(VoiceId) override {}
  void StopVoice(VoiceId) override {}
};

// A deferred second of silence at 1 kHz that counts its makings.
std::shared_ptr<const AudioClip> DeferredClip(const char* name, int& makings) {
  // The counter is captured by reference, so it has to be alive whenever the clip may still be
  // made.
  return AudioClip::CreateDeferred(name, 1, 1000, 1000, [&makings] {
    ++makings;
    return std::vector<std::int16_t>(1000);
  });
}

// Length and end of a voice are worked out from the announced sample count and rate. Both plays
// run their full second, ten frames after the starting one, without the maker being called.
TEST_F(AudioSourceTest, ADeviceThatSoundsNothingNeverMakesADeferredClip) {
  int makings = 0;
  AudioSource& source = MakeSource("Oven");
  source.clip = DeferredClip("hum", makings);
  source.Play();
  source.PlayOneShot(source.clip);
  world.Step(kFrame);  // starts sounding here
  EXPECT_EQ(FramesUntilSilent(source), 10) << "its length, 1 s, is known unmade";
  EXPECT_EQ(device.PlaysOf("hum").size(), 2u);
  EXPECT_EQ(makings, 0);
}

// The step without a play shows that creating a clip does not make it. Later the one-shot and the
// clip's own voice use the samples made for the first play, so the count stays at 1.
TEST(AudioDeferredClipTest, APlayingDeviceMakesAClipAtItsFirstPlayOnlyAndNeverAnUnplayedOne) {
  World world;
  AudioSystem::Of(world).SetDevice(std::make_unique<ReadingDevice>());
  world.CreateGameObject("Camera").AddComponent<AudioListener>();
  AudioSource& source = world.CreateGameObject("Door").AddComponent<AudioSource>();
  int played = 0, unplayed = 0;
  auto creak = DeferredClip("creak", played);
  auto spare = DeferredClip("spare", unplayed);
  world.Step(kFrame);
  EXPECT_EQ(played, 0);
  source.PlayOneShot(creak);
  world.Step(kFrame);
  EXPECT_EQ(played, 1);
  source.PlayOneShot(creak);
  source.clip = creak;
  source.Play();
  world.Step(kFrame);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(unplayed, 0);
  EXPECT_FALSE(spare->samplesMade());
}

}  // namespace
}  // namespace engine

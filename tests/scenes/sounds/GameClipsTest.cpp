/*
 * Reads the game's synthesised clips sample by sample and checks format, length, loudness, quiet
 * ends, seamless loops and repeatability, then checks that a loader publishes them. Most checks
 * walk the name and clip pairs from All() and use the name as the failure label or as the key into
 * kLengths. Loudness is measured as a fraction of full scale by PeakOf and RmsOf, and BurstsIn
 * builds on PeakOf to count separate sounds. The tests share the set from Clips(), except where
 * unread clips or a second synthesis are needed, and those build their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <span>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "scenes/sounds/GameClips.h"
#include "shell/GameSounds.h"
#include "shell/SoundsLoader.h"
#include "support/LogCapture.h"

namespace scenes {
namespace {

// The largest int16 value. A sample of -32768 therefore measures slightly above 1.
constexpr int kFullScale = 32767;

// Made once: every test reads the same clips.
const GameClips& Clips() {
  // A function-local static, so the clips stay as earlier tests left them: samples already read
  // are already made.
  static const GameClips clips = MakeGameClips();
  return clips;
}

// The span owns nothing, so the clip must outlive it. The first call for a clip is also what makes
// its samples.
std::span<const std::int16_t> SamplesOf(const game::SoundClip& clip) {
  return clip->int16Samples();
}

// The loudest sample over a stretch, as a fraction of full scale.
float PeakOf(std::span<const std::int16_t> samples) {
  int peak = 0;
  // As an int the lowest sample, -32768, has the magnitude 32768, which an int16 cannot hold.
  for (std::int16_t sample : samples) peak = std::max(peak, std::abs(int(sample)));
  return float(peak) / kFullScale;
}

// The root mean square, which tells a sustained sound from a lone spike. The stretch must not be
// empty, or the mean divides zero by zero.
float RmsOf(std::span<const std::int16_t> samples) {
  double sum = 0;
  for (std::int16_t sample : samples) sum += double(sample) * sample;
  return float(std::sqrt(sum / double(samples.size())) / kFullScale);
}

// How often the loudness, in 5 ms windows, rises through a tenth of its highest value.
int BurstsIn(const game::SoundClip& clip) {
  const auto samples = SamplesOf(clip);
  // Whole samples: 22050 / 200 gives 110. A remainder shorter than one window at the clip's end is
  // not measured.
  const std::size_t window = std::size_t(clip->frequency() / 200);
  std::vector<float> loudness;
  for (std::size_t at = 0; at + window <= samples.size(); at += window) {
    loudness.push_back(PeakOf(samples.subspan(at, window)));
  }
  // Relative to the clip's own loudest window, so quiet and loud clips are counted alike. The clip
  // must fill at least one window, since the highest value is dereferenced.
  const float threshold = 0.1f * *std::max_element(loudness.begin(), loudness.end());
  int bursts = 0;
  bool loud = false;
  for (float level : loudness) {
    // Counts the step from quiet to loud, not the loud windows. Levels 0, 0.5, 0.6, 0.02, 0.4 have
    // the threshold 0.06 and give 2 bursts.
    if (!loud && level > threshold) ++bursts;
    loud = level > threshold;
  }
  return bursts;
}

// Bounds in seconds, both inclusive.
struct LengthRange {
  double shortest;
  double longest;
};

// Effects stay well under 2 s; loops last a few seconds; clicks are short.
const std::map<std::string, LengthRange, std::less<>> kLengths = {
    {"mainMenuMusic", {3, 10}},
    {"gameplayMusic", {3, 10}},
    {"cutScene", {3, 10}},
    {"buttonClick", {0.02, 0.15}},
    {"buttonBack", {0.02, 0.15}},
    {"doorOpen", {0.5, 1.9}},
    {"doorClosed", {0.2, 1.9}},
    {"HorrerHit", {0.5, 1.9}},
    {"IWantPizza", {0.6, 1.9}},
    {"MicrowaveOpenClosed", {0.1, 1.9}},
    {"MicrowaveSound", {0.5, 1.9}},
    {"MicrowaveTimerSound", {0.3, 1.9}},
    {"startingCutScene", {0.5, 1.9}},
    {"notSelected", {0.1, 1.9}},
    {"shutter", {0.5, 1.9}},
    {"task", {0.2, 1.9}},
    {"panel", {0.2, 1.9}},
    {"startCutScene", {0.3, 1.9}},
    {"win", {0.3, 1.9}},
    {"lose", {0.3, 1.9}},
};

TEST(GameClipsTest, EveryClipOfTheLoaderIsMadeMono16BitAt22050HzAndNamedAfterItsField) {
  const auto all = Clips().All();
  // Together with the lookup by name in the length test, this catches a table entry left behind by
  // a removed clip.
  EXPECT_EQ(all.size(), kLengths.size());
  for (const auto& [name, clip] : all) {
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_EQ(clip->frequency(), 22050) << name;
    EXPECT_EQ(clip->format(), engine::AudioClip::SampleFormat::Int16) << name;
  }
}

TEST(GameClipsTest, EachClipIsSynthesisedAtItsFirstReadAtTheLengthItDeclared) {
  ::test::LogCapture log;
  // Not the shared set, whose samples another test may have made already. The log capture is in
  // place first, so what synthesis logs is seen.
  const GameClips fresh = MakeGameClips();
  for (const auto& [name, clip] : fresh.All()) {
    SCOPED_TRACE(std::string(name));
    EXPECT_FALSE(clip->samplesMade());
    // Asked for before the first read, while samplesMade() is still false, so it is a promise the
    // samples must then meet.
    const int declared = clip->samples();
    EXPECT_EQ(SamplesOf(clip).size(), std::size_t(declared));
    EXPECT_TRUE(clip->samplesMade());
  }
  EXPECT_TRUE(log.Lines().empty()) << "a recipe came out longer or shorter than its length";
}

TEST(GameClipsTest, EachClipLastsAsLongAsItsKindShould) {
  for (const auto& [name, clip] : Clips().All()) {
    const auto range = kLengths.find(name);
    // Must stop the test here, because the lines below dereference the iterator.
    ASSERT_NE(range, kLengths.end()) << name;
    EXPECT_GE(clip->length(), range->second.shortest) << name;
    EXPECT_LE(clip->length(), range->second.longest) << name;
  }
}

TEST(GameClipsTest, EachClipIsHeardAndNeverClips) {
  for (const auto& [name, clip] : Clips().All()) {
    const auto samples = SamplesOf(clip);
    EXPECT_GT(PeakOf(samples), 0.3f) << name;
    // Catches what the peak misses: a single sample at 0.5 in a silent second has an RMS of about
    // 0.003.
    EXPECT_GT(RmsOf(samples), 0.02f) << name << " is nearly silent";
    EXPECT_LT(PeakOf(samples), 0.97f) << name << " reaches full scale";
  }
}

TEST(GameClipsTest, EachClipStartsFromSilenceAndDiesAwayBeforeItsEnd) {
  for (const auto& [name, clip] : Clips().All()) {
    const auto samples = SamplesOf(clip);
    EXPECT_LT(PeakOf(samples.first(1)), 0.01f) << name << " starts with a step";
    // 22050 / 500 gives 44 samples.
    const std::size_t tail = std::size_t(clip->frequency() / 500);  // 2 ms
    EXPECT_LT(PeakOf(samples.last(tail)), 0.02f) << name << " is cut off";
  }
}

TEST(GameClipsTest, TheLoopsJoinWithoutAJump) {
  for (const game::SoundClip& loop :
       {Clips().mainMenuMusic, Clips().gameplayMusic, Clips().cutScene}) {
    const auto samples = SamplesOf(loop);
    // On repeat the last sample is followed by the first, so their difference is the step heard at
    // the seam. The limit allows at most 163 of 32767.
    const int jump = std::abs(int(samples.front()) - int(samples.back()));
    EXPECT_LT(float(jump) / kFullScale, 0.005f) << loop->name();
    // The last and first 20 ms around the seam are both quiet next to the music itself.
    const std::size_t seam = std::size_t(loop->frequency() / 50);
    EXPECT_LT(RmsOf(samples.last(seam)), 0.5f * RmsOf(samples)) << loop->name();
  }
}

TEST(GameClipsTest, TheSameRecipesGiveTheSameSamples) {
  const GameClips again = MakeGameClips();
  const auto first = Clips().All();
  const auto second = again.All();
  for (std::size_t i = 0; i < first.size(); ++i) {
    const auto a = SamplesOf(first[i].second);
    const auto b = SamplesOf(second[i].second);
    // The four-iterator form also fails when the lengths differ. Clips are paired by index, which
    // relies on All() keeping one order.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << first[i].first;
  }
}

TEST(GameClipsTest, TheOvenTimerBeepsThreeTimesAndTheShutterRattles) {
  EXPECT_EQ(BurstsIn(Clips().MicrowaveTimerSound), 3);
  EXPECT_GT(BurstsIn(Clips().shutter), 20) << "a burst of clicks, not one sound";
}

TEST(GameClipsTest, TheBackClickIsSofterThanTheClick) {
  EXPECT_LT(PeakOf(SamplesOf(Clips().buttonBack)), PeakOf(SamplesOf(Clips().buttonClick)));
}

TEST(GameClipsTest, ALoaderGivenTheClipsPublishesThemUnderTheirNames) {
  // The published clips are statics of GameSounds and outlive the world, so the reset runs both
  // before the world is made and after it is gone.
  game::SoundsLoader::ResetForTests();
  {
    engine::World world;
    engine::ObjectBuilder(world, "SoundsLoader")
        .Add<game::SoundsLoader>([](game::SoundsLoader& loader) { GiveClipsTo(loader, Clips()); })
        .Finish();
    EXPECT_EQ(game::GameSounds::doorOpen, Clips().doorOpen);
    EXPECT_EQ(game::GameSounds::IWantPizza->name(), "IWantPizza");
    EXPECT_EQ(game::GameSounds::panel, Clips().panel);
  }
  game::SoundsLoader::ResetForTests();
}

}  // namespace
}  // namespace scenes

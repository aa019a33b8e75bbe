/*
 * Checks clips made in two ways: Create takes the samples at once, while CreateDeferred takes a
 * layout and a function that runs at the first read of the samples. Both refuse a layout that
 * cannot be played, returning no clip and logging an error. A frame holds one sample for each
 * channel, and lengths are counted in frames.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

TEST(AudioClipTest, LengthCountsFramesNotSamples) {
  // 44100 values in two channels are 22050 frames, which at 44100 Hz last half a second.
  auto clip = AudioClip::Create("stereo", std::vector<std::int16_t>(2 * 22050), 2, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "stereo");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->samples(), 22050);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->format(), AudioClip::SampleFormat::Int16);
  EXPECT_EQ(clip->int16Samples().size(), 2u * 22050);
  EXPECT_TRUE(clip->floatSamples().empty());
}

TEST(AudioClipTest, SamplesReadInterleavedAndNormalised) {
  // Channel c of frame f is value f * 2 + c, so Sample(0, 1) reads 16384. Dividing by 32768 gives
  // 0.5 there and exactly -1 for the lowest value.
  auto integer =
      AudioClip::Create("i", std::vector<std::int16_t>{-32768, 16384, 0, 32767}, 2, 8000);
  ASSERT_TRUE(integer);
  EXPECT_FLOAT_EQ(integer->Sample(0, 0), -1.0f);
  EXPECT_FLOAT_EQ(integer->Sample(0, 1), 0.5f);
  EXPECT_FLOAT_EQ(integer->Sample(1, 0), 0.0f);
  auto floating = AudioClip::Create("f", std::vector<float>{0.25f, -0.75f}, 1, 8000);
  ASSERT_TRUE(floating);
  EXPECT_EQ(floating->format(), AudioClip::SampleFormat::Float32);
  EXPECT_FLOAT_EQ(floating->Sample(1, 0), -0.75f);
  EXPECT_EQ(floating->Sample(2, 0), 0.0f) << "past the end reads silence";
  EXPECT_EQ(floating->Sample(0, 1), 0.0f) << "a channel it does not have reads silence";
  EXPECT_EQ(floating->Sample(-1, 0), 0.0f);
}

TEST(AudioClipTest, ImpossibleLayoutsMakeNoClip) {
  struct Case {
    int channels, frequency;
    std::size_t samples;
    const char* reason;
  };
  // Each row has one thing wrong, so the reason to expect is certain. In the last, 3 samples over
  // 2 channels would be one and a half frames.
  for (const Case& c : {Case{0, 44100, 4, "0 channels; only mono and stereo are supported"},
                        Case{3, 44100, 6, "3 channels; only mono and stereo are supported"},
                        Case{1, 0, 4, "a sample rate of 0 Hz is outside 1..384000"},
                        Case{1, 400'000, 4, "a sample rate of 400000 Hz is outside 1..384000"},
                        Case{2, 44100, 3, "3 samples do not make whole frames of 2 channels"}}) {
    test::LogCapture log;
    EXPECT_FALSE(
        AudioClip::Create("bad", std::vector<std::int16_t>(c.samples), c.channels, c.frequency))
        << c.reason;
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, std::string("Audio clip \"bad\" not made: ") + c.reason))
        << c.reason;
  }
}

TEST(AudioClipTest, FloatSampleThatIsNotANumberMakesNoClip) {
  test::LogCapture log;
  EXPECT_FALSE(AudioClip::Create(
      "bad", std::vector<float>{0, std::numeric_limits<float>::infinity()}, 1, 8000));
  // Samples are counted from 0, so the infinity is sample 1.
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Audio clip \"bad\" not made: sample 1 is not a finite number"));
}

TEST(AudioClipTest, EmptyClipHasNoLength) {
  auto clip = AudioClip::Create("silence", std::vector<float>{}, 1, 8000);
  // No samples at all still make a valid clip, unlike a broken layout.
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 0);
  EXPECT_EQ(clip->length(), 0.0f);
}

// A deferred clip of four stereo frames that counts how often it was made.
std::shared_ptr<const AudioClip> CountedClip(int& makings, std::vector<std::int16_t> made) {
  // The counter is held by reference and must outlive the clip's first read; the samples are
  // copied in. Two channels of four frames mean that 8 samples are expected.
  return AudioClip::CreateDeferred("counted", 2, 8000, 4, [&makings, made] {
    ++makings;
    return made;
  });
}

TEST(AudioClipTest, ADeferredClipKnowsItsLayoutAtOnceAndIsMadeAtItsFirstRead) {
  int makings = 0;
  auto clip = CountedClip(makings, {1, 2, 3, 4, 5, 6, 7, 8});
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 4);
  // 4 frames / 8000 Hz = 0.0005 seconds, known from the layout without running the maker.
  EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->format(), AudioClip::SampleFormat::Int16);
  EXPECT_FALSE(clip->samplesMade());
  EXPECT_EQ(makings, 0);

  // Channel 1 of frame 3 is value 3 * 2 + 1 = 7 counted from 0, the last one, which is 8.
  EXPECT_FLOAT_EQ(clip->Sample(3, 1), 8 / 32768.0f);
  EXPECT_TRUE(clip->samplesMade());
  EXPECT_EQ(clip->int16Samples().size(), 8u);
  EXPECT_TRUE(clip->floatSamples().empty());
  EXPECT_EQ(makings, 1) << "made once, read three times";
}

TEST(AudioClipTest, ADeferredClipKeepsItsLengthWhateverComesOut) {
  struct Case {
    const char* what;
    std::vector<std::int16_t> made;
    std::vector<std::int16_t> kept;
    const char* error;
  };
  const Case cases[] = {
      {"too few", {1, 2, 3}, {1, 2, 3, 0, 0, 0, 0, 0},
       "Audio clip \"counted\" made 3 samples instead of 8: cut or padded to its length"},
      {"too many", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8},
       "Audio clip \"counted\" made 10 samples instead of 8: cut or padded to its length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::LogCapture log;
    int makings = 0;
    auto clip = CountedClip(makings, c.made);
    // This first read runs the maker, so the log must already be captured. The layout given
    // earlier stays binding: missing samples are filled with zeros and extra ones cut off.
    const auto samples = clip->int16Samples();
    EXPECT_EQ(std::vector<std::int16_t>(samples.begin(), samples.end()), c.kept);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
  }
}

TEST(AudioClipTest, ADeferredClipWithAnImpossibleLayoutOrNoMakerIsNotMade) {
  test::LogCapture log;
  auto silence = [] { return std::vector<std::int16_t>(); };
  EXPECT_FALSE(AudioClip::CreateDeferred("three", 3, 8000, 4, silence));
  EXPECT_FALSE(AudioClip::CreateDeferred("slow", 1, 0, 4, silence));
  EXPECT_FALSE(AudioClip::CreateDeferred("backwards", 1, 8000, -1, silence));
  EXPECT_FALSE(AudioClip::CreateDeferred("nothing", 1, 8000, 4, nullptr));
  // One message for each refusal: three channels, a rate of 0, a negative length and no maker.
  EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioClip.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

TEST(AudioClipTest, LengthCountsFramesNotSamples) {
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
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Audio clip \"bad\" not made: sample 1 is not a finite number"));
}

TEST(AudioClipTest, EmptyClipHasNoLength) {
  auto clip = AudioClip::Create("silence", std::vector<float>{}, 1, 8000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 0);
  EXPECT_EQ(clip->length(), 0.0f);
}

}  // namespace
}  // namespace engine

/*
 * Tests reading and writing WAV data in memory, without touching the disk. Small helpers assemble
 * a file from chunks, and the tests hand the bytes to WavFile::Read, which returns either a clip
 * or an error text. Round trips through WavFile::Encode check exactness, a table of malformed
 * files checks the reason given for each, and truncated or randomly damaged files check that the
 * reader copes with whatever it gets.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <random>

#include "engine/audio/WavFile.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF files store numbers: 8000 is 0x1F40 and becomes 40 1F. Bits above the
// lowest sixteen are dropped.
void PutU16(Bytes& out, std::uint32_t value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}

void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

struct Chunk {
  std::string id;
  Bytes body;
  // As 0 means the real size, a chunk with a body cannot be made to announce 0 bytes.
  std::uint32_t announced = 0;  // 0: the body's real size
};

// Builds WAV files chunk by chunk, so each malformed case changes one thing.
struct FormatFields {
  std::uint32_t tag = 1, channels = 2, rate = 8000, bits = 16;
  // Likewise 0 cannot be written on purpose here, except where the computed value is itself 0, as
  // with no channels.
  std::uint32_t blockAlign = 0, byteRate = 0;  // 0: the consistent value
};

// Gives the 16 bytes of a plain fmt chunk. The defaults lead to a block align of 2 * 16 / 8 = 4
// and a byte rate of 8000 * 4 = 32000. An overridden block align also goes into the computed byte
// rate, so the two still agree and only the intended field is wrong.
Bytes FormatBody(const FormatFields& f) {
  const std::uint32_t align = f.blockAlign ? f.blockAlign : f.channels * f.bits / 8;
  Bytes body;
  PutU16(body, f.tag);
  PutU16(body, f.channels);
  PutU32(body, f.rate);
  PutU32(body, f.byteRate ? f.byteRate : f.rate * align);
  PutU16(body, align);
  PutU16(body, f.bits);
  return body;
}

Bytes Riff(const std::vector<Chunk>& chunks, std::string kind = "WAVE") {
  Bytes body(kind.begin(), kind.end());
  for (const Chunk& chunk : chunks) {
    body.insert(body.end(), chunk.id.begin(), chunk.id.end());
    PutU32(body, chunk.announced ? chunk.announced : std::uint32_t(chunk.body.size()));
    body.insert(body.end(), chunk.body.begin(), chunk.body.end());
    // Chunks start at even offsets, so an odd body is followed by a pad byte. The chunk's own size
    // leaves it out, but the RIFF size below counts it.
    if (chunk.body.size() % 2 == 1) body.push_back(0);
  }
  Bytes file = {'R', 'I', 'F', 'F'};
  // The size covers the kind and the chunks, but not the 8 bytes of "RIFF" and the size itself.
  PutU32(file, std::uint32_t(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Bytes SixteenBitFrames(std::vector<std::int16_t> samples) {
  Bytes data;
  for (std::int16_t sample : samples) PutU16(data, std::uint16_t(sample));
  return data;
}

// Two frames of two channels. The file has 52 bytes, of which the first 44 are headers, and its
// RIFF size is 44; several cases below edit these numbers by hand.
Bytes StereoFile() {
  return Riff({{"fmt ", FormatBody({})}, {"data", SixteenBitFrames({1, -1, 300, -300})}});
}

TEST(WavFileTest, IntegerClipRoundTripsExactly) {
  // Includes both ends of the 16-bit range, where scaling or a detour through float would be most
  // likely to show.
  auto clip =
      AudioClip::Create("door", std::vector<std::int16_t>{-32768, 32767, 0, 1234, -5, 7}, 2, 22050);
  ASSERT_TRUE(clip);
  WavReadResult read = WavFile::Read(WavFile::Encode(*clip), "door");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.clip->channels(), 2);
  EXPECT_EQ(read.clip->frequency(), 22050);
  EXPECT_EQ(read.clip->format(), AudioClip::SampleFormat::Int16);
  EXPECT_TRUE(std::ranges::equal(read.clip->int16Samples(), clip->int16Samples()));
}

TEST(WavFileTest, FloatClipRoundTripsExactly) {
  auto clip =
      AudioClip::Create("beep", std::vector<float>{0.1f, -1.0f, 1.0f, 1e-30f, -0.0f}, 1, 48000);
  ASSERT_TRUE(clip);
  WavReadResult read = WavFile::Read(WavFile::Encode(*clip), "beep");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.clip->format(), AudioClip::SampleFormat::Float32);
  EXPECT_EQ(read.clip->frequency(), 48000);
  ASSERT_EQ(read.clip->floatSamples().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // Compares bits because -0.0f == 0.0f is true, so a lost sign would go unnoticed. The tiny
    // 1e-30f would vanish if the samples passed through 16-bit integers.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.clip->floatSamples()[i]),
              std::bit_cast<std::uint32_t>(clip->floatSamples()[i]));
  }
}

// 8-bit WAV samples are unsigned with silence at 128. Each becomes (value - 128) * 256, so 0 gives
// -32768, 128 gives 0 and 255 gives 127 * 256 = 32512.
TEST(WavFileTest, EightBitSamplesBecomeSixteenBit) {
  FormatFields format;
  format.channels = 1;
  format.bits = 8;
  WavReadResult read =
      WavFile::Read(Riff({{"fmt ", FormatBody(format)}, {"data", {0, 128, 255}}}), "click");
  ASSERT_TRUE(read) << read.error;
  EXPECT_TRUE(
      std::ranges::equal(read.clip->int16Samples(), std::vector<std::int16_t>{-32768, 0, 32512}));
}

TEST(WavFileTest, LastChunkMayLackItsPadByte) {
  FormatFields format;
  format.channels = 1;
  format.bits = 8;
  Bytes file = Riff({{"fmt ", FormatBody(format)}, {"data", {1, 2, 3}}});
  // Removes the pad byte that Riff added after the three data bytes, then lowers the RIFF size
  // from 40 to 39 to match. Without the second change the file would count as truncated.
  file.pop_back();
  file[4] -= 1;
  WavReadResult read = WavFile::Read(file, "click");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.clip->samples(), 3);
}

TEST(WavFileTest, SkipsOtherChunksAndTheirPadding) {
  // The three bytes of LIST are followed by a pad byte. A reader that forgot it would look for the
  // fmt chunk one byte too early. The two samples at the end make one stereo frame, and samples()
  // counts frames.
  WavReadResult read = WavFile::Read(Riff({{"LIST", {'a', 'b', 'c'}},
                                           {"fmt ", FormatBody({})},
                                           {"fact", {1, 0, 0, 0}},
                                           {"data", SixteenBitFrames({5, 6})}}),
                                     "x");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.clip->samples(), 1);
}

TEST(WavFileTest, ReadsAnExtensibleFloatHeader) {
  Bytes format;
  PutU16(format, 0xFFFE);
  PutU16(format, 1);
  PutU32(format, 8000);
  PutU32(format, 32000);
  PutU16(format, 4);
  PutU16(format, 32);
  // The 22 bytes are 2 for the valid bits, 4 for the channel mask and 16 for the sub-format, whose
  // first two bytes hold the real format tag.
  PutU16(format, 22);  // extension size
  PutU16(format, 32);  // valid bits
  PutU32(format, 4);   // channel mask
  PutU16(format, 3);   // sub-format: float, then the standard tail
  for (std::uint8_t b :
       {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
    format.push_back(b);
  Bytes data;
  PutU32(data, std::bit_cast<std::uint32_t>(0.5f));
  WavReadResult read = WavFile::Read(Riff({{"fmt ", format}, {"data", data}}), "x");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.clip->floatSamples()[0], 0.5f);
}

struct MalformedCase {
  const char* what;
  // A function and not the bytes themselves, so each file is built when its test runs and not
  // while the table is set up.
  std::function<Bytes()> file;
  // Only a part of the message, so its remaining wording can change without breaking the table.
  const char* error;
};

class MalformedWav : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedWav, IsRefusedWithItsReason) {
  const MalformedCase& c = GetParam();
  WavReadResult read = WavFile::Read(c.file(), "bad");
  EXPECT_FALSE(read.clip) << c.what;
  EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
}

// Starts from the consistent defaults and applies one change, so the rows name only the field they
// are about.
FormatFields With(std::function<void(FormatFields&)> change) {
  FormatFields fields;
  change(fields);
  return fields;
}

// The default data is one frame of 4 bytes, which fits the default format. The rows with 24 bits
// or three channels pass 6 bytes instead, a whole frame for them, so that the format is the only
// thing wrong.
Bytes WithFormat(const FormatFields& fields, Bytes data = SixteenBitFrames({1, 2})) {
  return Riff({{"fmt ", FormatBody(fields)}, {"data", data}});
}

INSTANTIATE_TEST_SUITE_P(
    WavFile, MalformedWav,
    ::testing::Values(
        MalformedCase{"empty", [] { return Bytes{}; }, "0 bytes are too few for a RIFF header"},
        MalformedCase{"another container",
                      [] {
                        Bytes file = StereoFile();
                        file[3] = 'X';
                        return file;
                      },
                      "not a RIFF file"},
        MalformedCase{"another RIFF kind", [] { return Riff({}, "AVI "); },
                      "kind \"AVI \", not WAVE"},
        MalformedCase{"RIFF size beyond the file",
                      [] {
                        Bytes file = StereoFile();
                        // Raises the low byte of the RIFF size from 44 to 46, so the header asks
                        // for 54 bytes where there are 52.
                        file[4] += 2;
                        return file;
                      },
                      "truncated: the RIFF header announces"},
        MalformedCase{"RIFF size too small for WAVE",
                      [] {
                        Bytes file = StereoFile();
                        // A size of 2 cannot even hold the four letters of the kind.
                        file[4] = 2;
                        file[5] = file[6] = file[7] = 0;
                        return file;
                      },
                      "too small for WAVE"},
        MalformedCase{"data chunk beyond the file",
                      [] {
                        // The body has 4 bytes but announces the largest 32-bit number. Adding
                        // that to an offset in 32 bits would wrap round and make the chunk seem to
                        // fit.
                        return Riff({{"fmt ", FormatBody({})},
                                     {"data", SixteenBitFrames({1, 2}), 0xFFFFFFFF}});
                      },
                      "truncated: chunk \"data\" announces 4294967295 bytes"},
        MalformedCase{"no fmt chunk",
                      [] {
                        return Riff({{"data", SixteenBitFrames({1, 2})}});
                      },
                      "no fmt chunk"},
        MalformedCase{"no data chunk",
                      [] {
                        return Riff({{"fmt ", FormatBody({})}});
                      },
                      "no data chunk"},
        MalformedCase{
            "two fmt chunks",
            [] {
              // The second chunk equals the first, so it is the repetition itself that is refused
              // and not a contradiction between the two.
              return Riff({{"fmt ", FormatBody({})}, {"fmt ", FormatBody({})}, {"data", {}}});
            },
            "two fmt chunks"},
        MalformedCase{"two data chunks",
                      [] {
                        return Riff({{"fmt ", FormatBody({})}, {"data", {}}, {"data", {}}});
                      },
                      "two data chunks"},
        MalformedCase{"short fmt chunk",
                      [] {
                        Bytes format = FormatBody({});
                        // Cuts off the last field, the bits per sample.
                        format.resize(14);
                        return Riff({{"fmt ", format}, {"data", {}}});
                      },
                      "fmt chunk of 14 bytes is too short"},
        MalformedCase{"compressed format",
                      [] { return WithFormat(With([](FormatFields& f) { f.tag = 2; })); },
                      "format 2 with 16-bit samples is not supported"},
        MalformedCase{
            "24-bit integers",
            [] { return WithFormat(With([](FormatFields& f) { f.bits = 24; }), Bytes(6)); },
            "24-bit samples is not supported"},
        MalformedCase{"64-bit floats",
                      [] {
                        // A frame would be 2 * 64 / 8 = 16 bytes and the data has only 4, yet the
                        // expected reason is the format: it has to be checked before the data
                        // size.
                        return WithFormat(With([](FormatFields& f) {
                          f.tag = 3;
                          f.bits = 64;
                        }));
                      },
                      "format 3 with 64-bit samples is not supported"},
        MalformedCase{
            "three channels",
            [] { return WithFormat(With([](FormatFields& f) { f.channels = 3; }), Bytes(6)); },
            "3 channels"},
        MalformedCase{"no channels",
                      [] { return WithFormat(With([](FormatFields& f) { f.channels = 0; })); },
                      "0 channels"},
        MalformedCase{"sample rate 0",
                      [] { return WithFormat(With([](FormatFields& f) { f.rate = 0; })); },
                      "sample rate of 0 Hz"},
        MalformedCase{"huge sample rate",
                      [] { return WithFormat(With([](FormatFields& f) { f.rate = 0xFFFFFFFF; })); },
                      "sample rate of 4294967295 Hz"},
        MalformedCase{"wrong block align",
                      [] { return WithFormat(With([](FormatFields& f) { f.blockAlign = 2; })); },
                      "block align 2 does not match 2 channels of 16 bits"},
        MalformedCase{"wrong byte rate",
                      [] { return WithFormat(With([](FormatFields& f) { f.byteRate = 1; })); },
                      "byte rate 1 does not match"},
        MalformedCase{"half a frame of data",
                      [] {
                        // Three 16-bit samples are 6 bytes, one and a half stereo frames.
                        return WithFormat({}, SixteenBitFrames({1, 2, 3}));
                      },
                      "data chunk of 6 bytes is not whole frames of 4 bytes"},
        MalformedCase{"a float sample that is not a number",
                      [] {
                        Bytes data;
                        // The bit pattern of a float NaN. Block align and data size are both 4
                        // here, so nothing else about the file gives a reason to refuse it.
                        PutU32(data, 0x7FC00000);
                        return WithFormat(With([](FormatFields& f) {
                                            f.tag = 3;
                                            f.channels = 1;
                                            f.bits = 32;
                                          }),
                                          data);
                      },
                      "sample 0 is not a finite number"},
        MalformedCase{"stray bytes after the last chunk",
                      [] {
                        Bytes file = StereoFile();
                        file.insert(file.end(), {1, 2, 3});
                        // The RIFF size is raised along with the file, from 44 to 47, so the extra
                        // bytes lie inside it. Three bytes are too few for the 8-byte header of
                        // another chunk.
                        file[4] += 3;
                        return file;
                      },
                      "3 stray bytes after the last chunk"},
        MalformedCase{"extensible header without its extension",
                      [] { return WithFormat(With([](FormatFields& f) { f.tag = 0xFFFE; })); },
                      "extensible fmt chunk of 16 bytes is too short"}));

// Runs over the lengths 0 to 51. The word has to appear even for cuts inside the first header, so
// the message for an empty file contains it along with the text the table expects.
TEST(WavFileTest, EveryTruncationIsRefused) {
  const Bytes file = StereoFile();
  for (std::size_t length = 0; length < file.size(); ++length) {
    const Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(length));
    WavReadResult read = WavFile::Read(cut, "cut");
    EXPECT_FALSE(read.clip) << "cut at " << length;
    EXPECT_NE(read.error.find("truncated"), std::string::npos) << "cut at " << length;
  }
}

// Whatever a damaged file holds, the reader stays inside it (the sanitizers watch) and gives
// either a reason or a clip that is whole.
void ExpectRefusedOrWhole(const Bytes& file, const std::string& what) {
  WavReadResult read = WavFile::Read(file, "fuzz");
  if (!read.clip) {
    // A refusal without a reason is a failure too; a caller needs one to report.
    EXPECT_FALSE(read.error.empty()) << what;
    return;
  }
  EXPECT_TRUE(read.error.empty()) << what;
  // A clip holds its samples in one of the two formats, so the sum counts them whichever it is. It
  // has to equal frames times channels, or a caller going by those counts would run past the end.
  const std::size_t stored = read.clip->int16Samples().size() + read.clip->floatSamples().size();
  EXPECT_EQ(stored, std::size_t(read.clip->samples()) * std::size_t(read.clip->channels())) << what;
}

TEST(WavFileTest, EveryHeaderByteCorruptedIsHandled) {
  const Bytes file = StereoFile();
  // Covers the 12 bytes of the RIFF header, the fmt chunk of 24 and the 8-byte header of the data
  // chunk. The values lie at the edges of signed and unsigned bytes. Some changes leave a readable
  // file, which is why either outcome is accepted.
  for (std::size_t at = 0; at < 44; ++at) {
    for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
      Bytes damaged = file;
      damaged[at] = value;
      ExpectRefusedOrWhole(damaged, "byte " + std::to_string(at) + " = " + std::to_string(value));
    }
  }
}

TEST(WavFileTest, RandomDamageIsHandled) {
  // The one-byte LIST chunk brings a pad byte into the file, so the damage can also hit the
  // skipping of chunks and padding.
  const Bytes original =
      Riff({{"LIST", {'x'}}, {"fmt ", FormatBody({})}, {"data", SixteenBitFrames({1, 2, 3, 4})}});
  // The seed is fixed and the standard defines the sequence of this generator, so the round named
  // in a failure can be repeated.
  std::mt19937 random(20240611);
  for (int round = 0; round < 5000; ++round) {
    Bytes damaged = original;
    const int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes; ++i) damaged[random() % damaged.size()] = std::uint8_t(random());
    // About one round in four also shortens the file. The remainder is smaller than the size, so
    // this only cuts, possibly down to nothing.
    if (random() % 4 == 0) damaged.resize(random() % damaged.size());
    ExpectRefusedOrWhole(damaged, "round " + std::to_string(round));
  }
}

}  // namespace
}  // namespace engine

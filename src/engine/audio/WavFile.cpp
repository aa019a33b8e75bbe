/*
 * Decodes the bytes of a WAV file into an AudioClip and encodes a clip back into such bytes.
 * Reading goes in stages that lean on the checks before them: find the fmt and data chunks, read
 * the format fields, check them against each other, then check the data size and convert the
 * samples. A stage reports a problem as a non-empty string, which Read returns beside a null clip.
 * Chunk bodies are views into the caller's bytes, so no audio is copied until it is decoded.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace engine {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kRiffHeaderSize = 12;  // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeaderSize = 8;  // id, size
constexpr std::size_t kFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
// The sub-format GUID of an extensible header is the format tag followed by these bytes.
constexpr std::array<std::uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Little-endian reads that give 0 rather than step outside the bytes.
std::uint16_t U16At(Bytes bytes, std::size_t at) {
  // Testing `at` first keeps the unsigned subtraction from wrapping to a huge number that would
  // pass the second test.
  if (at > bytes.size() || bytes.size() - at < 2) return 0;
  return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t U32At(Bytes bytes, std::size_t at) {
  if (at > bytes.size() || bytes.size() - at < 4) return 0;
  return std::uint32_t(U16At(bytes, at)) | std::uint32_t(U16At(bytes, at + 2)) << 16;
}

// The array holds four letters and the closing zero; only the letters are compared.
bool IdAt(Bytes bytes, std::size_t at, const char (&id)[5]) {
  return at <= bytes.size() && bytes.size() - at >= 4 && std::memcmp(&bytes[at], id, 4) == 0;
}

std::string PrintableId(Bytes bytes, std::size_t at) {
  std::string id;
  for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i) {
    const char c = char(bytes[i]);
    // Control bytes and bytes beyond ASCII become '?', so a damaged id still gives a readable
    // error message.
    id += (c >= 0x20 && c < 0x7F) ? c : '?';
  }
  return id;
}

// The fields as the header states them; nothing may rely on them until CheckFormat has passed.
struct Format {
  std::uint16_t tag = 0;  // PCM or float, the sub-format of an extensible header
  int channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t byteRate = 0;
  int blockAlign = 0;
  int bits = 0;
};

// The optionals tell a chunk that is absent from one that is there but empty.
struct Chunks {
  std::optional<Bytes> format;
  std::optional<Bytes> data;
};

// Walks the chunks inside the RIFF body; every chunk must lie wholly inside it.
std::string FindChunks(Bytes file, Chunks& chunks) {
  if (file.size() < kRiffHeaderSize) {
    return fmt::format("truncated: {} bytes are too few for a RIFF header", file.size());
  }
  if (!IdAt(file, 0, "RIFF")) return "not a RIFF file";
  if (!IdAt(file, 8, "WAVE"))
    return fmt::format("a RIFF file of kind \"{}\", not WAVE", PrintableId(file, 8));
  // The size field leaves out the 8 bytes before "WAVE", so they are added back. The sum is 64-bit
  // because a field close to 4 GiB would wrap in 32 bits.
  const std::uint64_t riffEnd = std::uint64_t(U32At(file, 4)) + kChunkHeaderSize;
  if (riffEnd > file.size()) {
    return fmt::format("truncated: the RIFF header announces {} bytes, the file has {}", riffEnd,
                       file.size());
  }
  // A size field of 0 to 3 ends the body before byte 12, and the subtraction in the loop below
  // would then wrap.
  if (riffEnd < kRiffHeaderSize) return "the RIFF header announces a size too small for WAVE";
  // Bytes after the announced end are cut off here and do not count as stray.
  const Bytes riff = file.first(std::size_t(riffEnd));
  std::size_t at = kRiffHeaderSize;
  // `at` starts at 12 and never passes riff.size(), since each body is checked against what
  // remains. That keeps this subtraction from wrapping.
  while (riff.size() - at >= kChunkHeaderSize) {
    const std::size_t bodyStart = at + kChunkHeaderSize;
    const std::uint32_t size = U32At(riff, at + 4);
    if (size > riff.size() - bodyStart) {
      return fmt::format("truncated: chunk \"{}\" announces {} bytes, {} remain",
                         PrintableId(riff, at), size, riff.size() - bodyStart);
    }
    const Bytes body = riff.subspan(bodyStart, size);
    if (IdAt(riff, at, "fmt ")) {
      if (chunks.format) return "two fmt chunks";
      chunks.format = body;
    } else if (IdAt(riff, at, "data")) {
      if (chunks.data) return "two data chunks";
      chunks.data = body;
    }
    // Chunks start on even offsets; the last one may lack its pad byte.
    at = bodyStart + size;
    // A 5-byte body starting at 20 ends at 25, so the next chunk starts at 26.
    if (size % 2 == 1 && at < riff.size()) ++at;
  }
  // The loop can leave 1 to 7 bytes, too few for another chunk header.
  if (at != riff.size()) {
    return fmt::format("{} stray bytes after the last chunk", riff.size() - at);
  }
  if (!chunks.format) return "no fmt chunk";
  if (!chunks.data) return "no data chunk";
  return {};
}

std::string ReadExtensibleTag(Bytes body, Format& format) {
  // The field at offset 16 counts the bytes that follow it: 18 + 22 = 40, the full extensible
  // size. The size test comes first so that the fixed offsets below stay inside the body.
  if (body.size() < kExtensibleFormatSize || U16At(body, 16) < 22) {
    return fmt::format("an extensible fmt chunk of {} bytes is too short", body.size());
  }
  if (std::memcmp(&body[26], kSubFormatTail.data(), kSubFormatTail.size()) != 0) {
    return "an extensible fmt chunk with an unknown sub-format";
  }
  // Replaces the extensible tag with the sub-format, so CheckFormat and Read test the same field
  // for both kinds of header.
  format.tag = U16At(body, 24);
  return {};
}

std::string ReadFormat(Bytes body, Format& format) {
  if (body.size() < kFormatSize) {
    return fmt::format("a fmt chunk of {} bytes is too short", body.size());
  }
  format.tag = U16At(body, 0);
  format.channels = U16At(body, 2);
  format.sampleRate = U32At(body, 4);
  format.byteRate = U32At(body, 8);
  format.blockAlign = U16At(body, 12);
  format.bits = U16At(body, 14);
  if (format.tag == kFormatExtensible) return ReadExtensibleTag(body, format);
  return {};
}

std::string CheckFormat(const Format& format) {
  const bool integer = format.tag == kFormatPcm && (format.bits == 8 || format.bits == 16);
  const bool floating = format.tag == kFormatFloat && format.bits == 32;
  if (!integer && !floating) {
    return fmt::format(
        "format {} with {}-bit samples is not supported (8- or 16-bit PCM, "
        "32-bit float)",
        format.tag, format.bits);
  }
  // Tested before the cast to int below, which could turn a rate above the int range negative.
  if (format.sampleRate > std::uint32_t(AudioClip::kMaxFrequency)) {
    return fmt::format("a sample rate of {} Hz is outside 1..{}", format.sampleRate,
                       AudioClip::kMaxFrequency);
  }
  // The sample count is not known yet, so 0 stands in here; Read repeats the check with the real
  // count.
  if (std::string problem = AudioClip::CheckLayout(format.channels, int(format.sampleRate), 0);
      !problem.empty()) {
    return problem;
  }
  // Only 8, 16 or 32 bits get this far, so the division is exact: 2 channels of 16 bits make 4
  // bytes.
  const int frameBytes = format.channels * format.bits / 8;
  if (format.blockAlign != frameBytes) {
    return fmt::format("block align {} does not match {} channels of {} bits", format.blockAlign,
                       format.channels, format.bits);
  }
  // At 44100 Hz and 4 bytes a frame the header must say 176400.
  if (format.byteRate != format.sampleRate * std::uint32_t(frameBytes)) {
    return fmt::format("byte rate {} does not match {} Hz × {} bytes", format.byteRate,
                       format.sampleRate, frameBytes);
  }
  return {};
}

std::vector<std::int16_t> DecodeInt16(Bytes data, int bits) {
  std::vector<std::int16_t> samples;
  if (bits == 8) {
    samples.reserve(data.size());
    // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    for (std::uint8_t byte : data) samples.push_back(std::int16_t((int(byte) - 128) * 256));
  } else {
    samples.reserve(data.size() / 2);
    for (std::size_t at = 0; at + 2 <= data.size(); at += 2) {
      // The cast keeps the bits, so 0xFFFF becomes -1.
      samples.push_back(std::int16_t(U16At(data, at)));
    }
  }
  return samples;
}

std::vector<float> DecodeFloat(Bytes data) {
  std::vector<float> samples;
  samples.reserve(data.size() / 4);
  for (std::size_t at = 0; at + 4 <= data.size(); at += 4) {
    // The value is put together from little-endian bytes first, so the result does not depend on
    // the machine's byte order.
    samples.push_back(std::bit_cast<float>(U32At(data, at)));
  }
  return samples;
}

// A 32-bit pattern can also encode infinity or NaN, so decoded floats need this check and integer
// samples do not.
std::string FirstNonFinite(const std::vector<float>& samples) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (!std::isfinite(samples[i])) return fmt::format("sample {} is not a finite number", i);
  }
  return {};
}

WavReadResult Failure(std::string error) { return {nullptr, std::move(error)}; }

// Low byte first: 0x1234 is written as 0x34, 0x12.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, std::uint16_t(value));
  PutU16(out, std::uint16_t(value >> 16));
}

void PutId(std::vector<std::uint8_t>& out, const char (&id)[5]) {
  out.insert(out.end(), id, id + 4);
}

}  // namespace

WavReadResult WavFile::Read(Bytes bytes, std::string clipName) {
  Chunks chunks;
  if (std::string problem = FindChunks(bytes, chunks); !problem.empty()) return Failure(problem);
  Format format;
  if (std::string problem = ReadFormat(*chunks.format, format); !problem.empty()) {
    return Failure(problem);
  }
  if (std::string problem = CheckFormat(format); !problem.empty()) return Failure(problem);
  const Bytes data = *chunks.data;
  // Refusing partial frames here means the decoders below have no leftover bytes to drop.
  if (data.size() % std::size_t(format.blockAlign) != 0) {
    return Failure(fmt::format("a data chunk of {} bytes is not whole frames of {} bytes",
                               data.size(), format.blockAlign));
  }
  // Counts the samples of all channels together: 8 bytes of 16-bit stereo are 4 samples in 2
  // frames.
  const std::size_t sampleCount = data.size() / std::size_t(format.bits / 8);
  if (std::string problem =
          AudioClip::CheckLayout(format.channels, int(format.sampleRate), sampleCount);
      !problem.empty()) {
    return Failure(problem);
  }
  if (format.tag == kFormatFloat) {
    std::vector<float> samples = DecodeFloat(data);
    if (std::string problem = FirstNonFinite(samples); !problem.empty()) return Failure(problem);
    return {AudioClip::Create(std::move(clipName), std::move(samples), format.channels,
                              int(format.sampleRate)),
            {}};
  }
  return {AudioClip::Create(std::move(clipName), DecodeInt16(data, format.bits), format.channels,
                            int(format.sampleRate)),
          {}};
}

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
  const bool floating = clip.format() == AudioClip::SampleFormat::Float32;
  const int sampleBytes = floating ? 4 : 2;
  // Widening the first factor makes the whole product 64-bit, so an oversized clip reaches the
  // limit test below instead of wrapping past it.
  const std::uint64_t dataSize = std::uint64_t(clip.samples()) * clip.channels() * sampleBytes;
  // "WAVE", the fmt header and body and the data header take 4 + 8 + 16 + 8 = 36 bytes, so 176400
  // bytes of samples give 176436.
  const std::uint64_t riffSize = 4 + kChunkHeaderSize + kFormatSize + kChunkHeaderSize + dataSize;
  if (riffSize > std::numeric_limits<std::uint32_t>::max()) return {};

  std::vector<std::uint8_t> out;
  // The RIFF size does not count its own id and size field, hence 8 more bytes.
  out.reserve(std::size_t(riffSize + kChunkHeaderSize));
  PutId(out, "RIFF");
  PutU32(out, std::uint32_t(riffSize));
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  PutU32(out, kFormatSize);
  PutU16(out, floating ? kFormatFloat : kFormatPcm);
  PutU16(out, std::uint16_t(clip.channels()));
  PutU32(out, std::uint32_t(clip.frequency()));
  PutU32(out, std::uint32_t(clip.frequency() * clip.channels() * sampleBytes));
  PutU16(out, std::uint16_t(clip.channels() * sampleBytes));
  PutU16(out, std::uint16_t(sampleBytes * 8));
  PutId(out, "data");
  PutU32(out, std::uint32_t(dataSize));
  // A clip has samples of one format only: one of these two loops writes nothing.
  for (float sample : clip.floatSamples()) PutU32(out, std::bit_cast<std::uint32_t>(sample));
  // Samples of 2 or 4 bytes keep the data chunk even, so no pad byte has to follow.
  for (std::int16_t sample : clip.int16Samples()) PutU16(out, std::uint16_t(sample));
  return out;
}

}  // namespace engine

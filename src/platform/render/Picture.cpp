#include "platform/render/Picture.h"

#include <zlib.h>

#include <array>
#include <cstdlib>

#include "platform/FileCalls.h"

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kRgbaColourType = 6;
constexpr std::uint8_t kPaethFilter = 4;
// Fast and still small: a frame compresses within a few per cent of the slowest level.
constexpr int kCompressionLevel = 3;

void PutBigEndian(std::vector<std::uint8_t>& into, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) into.push_back(std::uint8_t(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& into, const char (&type)[5], const std::vector<std::uint8_t>& data) {
  PutBigEndian(into, std::uint32_t(data.size()));
  const std::size_t typeAt = into.size();
  into.insert(into.end(), type, type + 4);
  into.insert(into.end(), data.begin(), data.end());
  const uLong crc = crc32(0, into.data() + typeAt, uInt(into.size() - typeAt));
  PutBigEndian(into, std::uint32_t(crc));
}

std::uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return std::uint8_t(left);
  return std::uint8_t(toUp <= toUpLeft ? up : upLeft);
}

// One row as PNG stores it: its filter's number, then each byte less its Paeth guess from
// the pixel to the left, the one above and the one above that.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes, std::vector<std::uint8_t>& into) {
  into.resize(bytes + 1);
  into[0] = kPaethFilter;
  for (std::size_t i = 0; i < bytes; ++i) {
    const int left = i >= 4 ? row[i - 4] : 0;
    const int up = above ? above[i] : 0;
    const int upLeft = above && i >= 4 ? above[i - 4] : 0;
    into[i + 1] = std::uint8_t(row[i] - Paeth(left, up, upLeft));
  }
}

// The rows filtered and compressed one at a time, so that saving a frame needs little
// more memory than the frame itself; empty when zlib fails.
std::vector<std::uint8_t> CompressedRows(const Picture& picture) {
  z_stream stream{};
  if (deflateInit(&stream, kCompressionLevel) != Z_OK) return {};
  const std::size_t rowBytes = std::size_t(picture.width) * 4;
  std::vector<std::uint8_t> compressed(deflateBound(&stream, uLong((rowBytes + 1) * std::size_t(picture.height))));
  stream.next_out = compressed.data();
  stream.avail_out = uInt(compressed.size());
  std::vector<std::uint8_t> filtered;
  bool ok = true;
  for (int y = 0; y < picture.height && ok; ++y) {
    const std::uint8_t* row = picture.rgba.data() + std::size_t(y) * rowBytes;
    FilterRow(row, y > 0 ? row - rowBytes : nullptr, rowBytes, filtered);
    stream.next_in = filtered.data();
    stream.avail_in = uInt(filtered.size());
    ok = deflate(&stream, y + 1 == picture.height ? Z_FINISH : Z_NO_FLUSH) != Z_STREAM_ERROR && stream.avail_in == 0;
  }
  ok = ok && stream.avail_out > 0;
  compressed.resize(ok ? stream.total_out : 0);
  deflateEnd(&stream);
  return compressed;
}

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
  std::vector<std::uint8_t> idat = CompressedRows(picture);
  if (idat.empty()) return {};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, std::uint32_t(picture.width));
  PutBigEndian(header, std::uint32_t(picture.height));
  header.insert(header.end(), {8, kRgbaColourType, 0, 0, 0});  // 8 bits, no interlace
  std::vector<std::uint8_t> png(kPngSignature.begin(), kPngSignature.end());
  png.reserve(idat.size() + 64);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", idat);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

std::uint32_t Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const std::uint8_t* pixel = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  return std::uint32_t(pixel[0]) << 24 | std::uint32_t(pixel[1]) << 16 | std::uint32_t(pixel[2]) << 8 | pixel[3];
}

bool SavePng(const Picture& picture, const std::string& path, std::string& error) {
  if (picture.IsEmpty()) {
    error = "no frame has been drawn";
    return false;
  }
  // Made whole in memory first, so the file on disk is never a picture written in part.
  const std::vector<std::uint8_t> png = EncodePng(picture);
  if (png.empty()) {
    error = "cannot encode the picture for " + path;
    return false;
  }
  if (std::string problem = ReplaceFile(path, png); !problem.empty()) {
    error = "cannot write " + path + ": " + problem;
    return false;
  }
  return true;
}

}  // namespace platform

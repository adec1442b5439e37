// SPDX-License-Identifier: MIT
#include "platform/forms/Picture.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/automation/AutomationError.h"

namespace forms {

namespace {

// Finds a picture's pixel size from its file header without decoding the image. loadPicture reads
// the file and offers the bytes to one reader per format; each returns nullopt when the signature
// or length does not fit. The first size with both sides above zero wins and is returned with the
// file name. The be and le helpers do not check bounds, so a reader must test the length before it
// calls them.
constexpr int InvalidPicture = 481;

struct Size {
  int width;
  int height;
};

uint32_t be16(const std::vector<unsigned char>& b, size_t at) {
  return (b[at] << 8) | b[at + 1];
}
uint32_t le16(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | (b[at + 1] << 8);
}
uint32_t be32(const std::vector<unsigned char>& b, size_t at) {
  return (be16(b, at) << 16) | be16(b, at + 2);
}
int32_t le32(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<int32_t>(le16(b, at) | (le16(b, at + 2) << 16));
}

std::optional<Size> pngSize(const std::vector<unsigned char>& b) {
  static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 24 || !std::equal(std::begin(signature), std::end(signature), b.begin()))
    return std::nullopt;
  // The header chunk comes first in a PNG, which puts the width at byte 16 and the height at 20;
  // hence the minimum of 24 bytes.
  return Size{static_cast<int>(be32(b, 16)), static_cast<int>(be32(b, 20))};
}

std::optional<Size> gifSize(const std::vector<unsigned char>& b) {
  if (b.size() < 10 || b[0] != 'G' || b[1] != 'I' || b[2] != 'F') return std::nullopt;
  // This is the size of the whole GIF canvas, not of a single frame.
  return Size{static_cast<int>(le16(b, 6)), static_cast<int>(le16(b, 8))};
}

std::optional<Size> bmpSize(const std::vector<unsigned char>& b) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  // The oldest header form is 12 bytes long and has 16-bit sizes; the later ones have 32-bit
  // sizes.
  if (le32(b, 14) == 12) return Size{static_cast<int>(le16(b, 18)), static_cast<int>(le16(b, 20))};
  // A negative height means that the rows are stored top down: -40 is a height of 40.
  int32_t height = le32(b, 22);
  return Size{le32(b, 18), height < 0 ? -height : height};
}

// An icon file: the first image of its directory (a stored 0 means 256).
std::optional<Size> icoSize(const std::vector<unsigned char>& b) {
  if (b.size() < 8 || le16(b, 0) != 0 || le16(b, 2) != 1 || le16(b, 4) == 0) return std::nullopt;
  return Size{b[6] == 0 ? 256 : b[6], b[7] == 0 ? 256 : b[7]};
}

std::optional<Size> jpegSize(const std::vector<unsigned char>& b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  size_t at = 2;
  while (at + 9 < b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    unsigned char marker = b[at + 1];
    // 0xFF may be repeated as filling before a marker, so step on by one byte.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    // These three codes lie in the range of the frame headers but mark other segments.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // The height comes before the width, after the marker, the length and a precision byte.
    if (frame) return Size{static_cast<int>(be16(b, at + 7)), static_cast<int>(be16(b, at + 5))};
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
    at += 2 + be16(b, at + 2);
  }
  return std::nullopt;
}

}  // namespace

Picture loadPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  // Some platforms open a directory as a stream, so it is tested separately; with ec the test does
  // not throw.
  if (!in || std::filesystem::is_directory(file, ec))
    automation::raise(automation::err::FileNotFound, {}, "File not found: " + file.string());
  // The headers that carry the size lie near the start; a JPEG may put its frame after large metadata.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto reader : {pngSize, gifSize, bmpSize, icoSize, jpegSize}) {
    if (auto size = reader(bytes); size && size->width > 0 && size->height > 0)
      return Picture{file.string(), size->width, size->height};
  }
  automation::raise(InvalidPicture, {}, "Invalid picture: " + file.string());
}

}  // namespace forms

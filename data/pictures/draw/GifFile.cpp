// SPDX-License-Identifier: MIT
#include "GifFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pictures {

namespace {

// Writes an image as a one-frame GIF through giflib. Building a Palette counts the image's colours
// and picks at most 256 of them; Palette::of then turns each pixel into an index, and saveGif
// hands the colour table and the index rows to the library. The palette must be complete before
// the first call of `of`, which adds to the same index map that the constructor consults.
// ColourMap frees the giflib colour table on each way out of saveGif.
struct ColourMap {
  ColorMapObject* map;
  ~ColourMap() { GifFreeMapObject(map); }
};

QString gifError(int code) {
  const char* text = GifErrorString(code);
  return text ? QString::fromUtf8(text) : QStringLiteral("GIF error %1").arg(code);
}

// Squared distance weighted by channel, green heaviest. Greys 10 and 20 differ by 10 in each
// channel: (3 + 4 + 2) * 100 = 900.
int distance(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
  return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

// The palette: the colours of the drawing's fills and lines (frequent ones) exactly, then as many of
// the rare ones (the smoothing along edges) as fit, spread so that no two lie close together; every
// other colour becomes the nearest of them.
struct Palette {
  std::vector<QRgb> colours;
  // Holds the palette's own colours first, later also each colour that `of` has matched, so it can
  // outgrow `colours`.
  std::unordered_map<QRgb, GifByteType> index;

  explicit Palette(const QImage& image) {
    std::unordered_map<QRgb, size_t> counts;
    for (int y = 0; y < image.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) ++counts[line[x] | 0xFF000000u];
    }
    std::vector<std::pair<QRgb, size_t>> byCount(counts.begin(), counts.end());
    // Hash order is unspecified, so ties are broken by colour value to give the same palette for
    // the same image.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
      return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    for (const auto& [colour, count] : byCount)
      if (count >= kFrequent && colours.size() < 256) add(colour);
    // Each pass accepts closer neighbours than the one before. A colour at distance 900 from its
    // nearest fails at 4096 and 1024 and enters at 256, if there is still room. The last pass, 0,
    // takes whatever is left.
    for (int spacing : {4096, 1024, 256, 64, 16, 0})
      for (const auto& [colour, count] : byCount)
        if (colours.size() < 256 && !index.count(colour) && nearestDistance(colour) > spacing) add(colour);
  }

  static constexpr size_t kFrequent = 12;

  // Callers check for fewer than 256 colours first; beyond that the index would no longer fit the
  // byte.
  void add(QRgb colour) {
    index[colour] = static_cast<GifByteType>(colours.size());
    colours.push_back(colour);
  }

  int nearestDistance(QRgb colour) const {
    // With no colours chosen yet the distance is the maximum, so the first candidate passes.
    int best = INT32_MAX;
    for (QRgb c : colours) best = std::min(best, distance(colour, c));
    return best;
  }

  GifByteType of(QRgb colour) {
    colour |= 0xFF000000u;
    if (auto it = index.find(colour); it != index.end()) return it->second;
    size_t best = 0;
    for (size_t i = 1; i < colours.size(); ++i)
      if (distance(colour, colours[i]) < distance(colour, colours[best])) best = i;
    // Remembers the match, so the linear search runs once per distinct colour.
    return index[colour] = static_cast<GifByteType>(best);
  }
};

}  // namespace

bool saveGif(const QImage& image, const QString& file, QString& error) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width();
  const int height = rgb.height();
  Palette palette(rgb);
  std::vector<GifByteType> indexes;
  indexes.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) indexes.push_back(palette.of(line[x]));
  }
  // giflib reads all 256 entries, so unused ones are filled with black.
  std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
  for (size_t i = 0; i < palette.colours.size(); ++i) {
    const QRgb c = palette.colours[i];
    colours[i] = GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                              static_cast<GifByteType>(qBlue(c))};
  }
  const ColourMap map{GifMakeMapObject(256, colours.data())};
  int code = 0;
  // `false` lets an existing file be overwritten.
  GifFileType* gif = EGifOpenFileName(file.toLocal8Bit().constData(), false, &code);
  if (!gif) {
    error = QStringLiteral("cannot write %1: %2").arg(file, gifError(code));
    return false;
  }
  EGifSetGifVersion(gif, true);
  bool written = EGifPutScreenDesc(gif, width, height, 8, 0, map.map) == GIF_OK &&
                 EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
  for (int y = 0; written && y < height; ++y)
    written = EGifPutLine(gif, indexes.data() + static_cast<size_t>(y) * width, width) == GIF_OK;
  // Read before closing, because EGifCloseFile frees `gif`.
  const int writeError = gif->Error;
  // The close comes first in the condition so that it also runs after a failed write. The write's
  // error is reported in preference to the close's.
  if (EGifCloseFile(gif, &code) != GIF_OK || !written) {
    error = QStringLiteral("cannot write %1: %2").arg(file, gifError(written ? code : writeError));
    return false;
  }
  return true;
}

}  // namespace pictures

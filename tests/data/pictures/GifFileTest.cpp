// SPDX-License-Identifier: MIT
// The GIF writer of the picture drawing: what it writes reads back as drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "data/pictures/draw/GifFile.h"
#include "support/TemporaryFolder.h"

namespace {

// Draws small images, saves them with saveGif, reads the file back through QImage and compares
// pixels. The comparison goes through at(), which sets the alpha byte to 255 so that only red,
// green and blue count. One test stays within a GIF's palette and expects equality, one goes
// beyond it and allows a small step, and one expects a failed save with a message.
QRgb at(const QImage& image, int x, int y) {
  return image.pixel(x, y) | 0xFF000000u;
}

int largestChannelStep(QRgb a, QRgb b) {
  return std::max(
      {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class GifFileTest : public ::testing::Test {
 protected:
  QImage writtenAndRead(const QImage& image) {
    const QString file = QString::fromStdString((folder.path() / "picture.gif").string());
    QString error;
    EXPECT_TRUE(pictures::saveGif(image, file, error)) << error.toStdString();
    // A file that can't be read gives a null image, whose size then fails the ASSERT in the tests
    // before a pixel is fetched.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
  }
  testsupport::TemporaryFolder folder{"gif-test"};
};

TEST_F(GifFileTest, FewColoursComeBackExactly) {
  QImage image(40, 30, QImage::Format_RGB32);
  const QRgb colours[] = {qRgb(255, 255, 255), qRgb(212, 168, 52), qRgb(24, 56, 132), qRgb(1, 2, 3)};
  // Blocks of 7 by 5 pixels step through the colours: x = 7, y = 5 gives 1 + 1, so colours[2].
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, colours[(x / 7 + y / 5) % 4]);
  const QImage read = writtenAndRead(image);
  ASSERT_EQ(read.size(), image.size());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(at(read, x, y), at(image, x, y)) << x << "," << y;
}

// More colours than a GIF holds: the frequent ones stay exact, the rare ones become a near one.
TEST_F(GifFileTest, RareColoursBecomeTheNearestKeptOne) {
  QImage image(600, 20, QImage::Format_RGB32);
  image.fill(qRgb(240, 240, 240));
  // Each x gives a different colour: 600 of them on one pixel each, against a grey that keeps the
  // other 19 rows. A GIF palette holds 256 at most, so many must share an entry.
  for (int x = 0; x < 600; ++x) image.setPixel(x, 10, qRgb(x % 256, x / 3, 255 - x % 256));
  const QImage read = writtenAndRead(image);
  ASSERT_EQ(read.size(), image.size());
  EXPECT_EQ(at(read, 0, 0), qRgb(240, 240, 240));
  for (int x = 0; x < 600; ++x) EXPECT_LE(largestChannelStep(at(read, x, 10), at(image, x, 10)), 8) << x;
}

TEST_F(GifFileTest, AFolderThatIsNotThereIsReported) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  QString error;
  const QString file = QString::fromStdString((folder.path() / "none" / "picture.gif").string());
  EXPECT_FALSE(pictures::saveGif(image, file, error));
  EXPECT_TRUE(error.contains("picture.gif")) << error.toStdString();
}

}  // namespace

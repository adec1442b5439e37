// SPDX-License-Identifier: MIT
// Draws every help picture that the windows show into a picture folder, as the build does for the
// program folder's Help folder: draw_help_pictures <picture folder>.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "GifFile.h"
#include "HelpPictures.h"

namespace {

using namespace pictures;

QImage render(const HelpPicture& picture) {
  QImage image(picture.size, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the ground must be filled before anything is drawn.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  picture.draw(painter);
  // The frame comes after the picture, so that no drawing covers it, and without antialiasing, so
  // that it stays one sharp pixel wide.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QColor(190, 200, 214));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen covers one more pixel than the given width and height, hence the -1 to keep
  // the right and bottom edges inside.
  painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform name while the application object is constructed, so this has to come
  // first; no display is then needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_help_pictures <picture folder>\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (const auto& set : {turningHelpPictures(), partingGroovingHelpPictures(), millingHelpPictures(),
                          holemakingHelpPictures(), boringHelpPictures(), threadingHelpPictures()}) {
    for (const HelpPicture& picture : set) {
      const QString folder = QString::fromStdString(picture.folder);
      QString error;
      if (!root.mkpath(folder) ||
          !saveGif(render(picture), root.filePath(folder + "/" + QString::fromStdString(picture.file)),
                   error)) {
        // The error text is still empty when mkpath failed, which tells the two failures apart.
        // The run stops here; pictures already written stay.
        std::fprintf(stderr, "draw_help_pictures: %s\n",
                     qPrintable(error.isEmpty() ? "cannot make " + root.filePath(folder) : error));
        return 1;
      }
    }
  }
  return 0;
}

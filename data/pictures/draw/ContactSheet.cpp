// SPDX-License-Identifier: MIT
// One sheet of every help picture in a picture folder, each under the name a window asks for it by,
// for reviewing them together: help_contact_sheet <picture folder> <sheet.png> [part of the names],
// for instance "Turning\\" or "_aei_".
#include <QDirIterator>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Entry {
  QString name;  // as the windows write it: "Turning\t1_Kr.gif"
  QImage image;
};

std::vector<Entry> picturesBelow(const QString& folder, const QString& filter) {
  std::vector<Entry> entries;
  const QDir root(QDir(folder).absolutePath());
  QDirIterator it(root.path(), {"*.gif", "*.png", "*.bmp", "*.jpg", "*.ico"}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString name = root.relativeFilePath(file).replace('/', '\\');
    if (name.contains(filter, Qt::CaseInsensitive)) entries.push_back({name, QImage(file)});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

QImage sheetOf(const std::vector<Entry>& entries) {
  constexpr int kGap = 18;
  constexpr int kCaption = 24;
  int cellWidth = 0;
  int cellHeight = 0;
  for (const Entry& e : entries) {
    cellWidth = std::max(cellWidth, e.image.width());
    cellHeight = std::max(cellHeight, e.image.height());
  }
  // About as wide as tall, so that the whole sheet can be looked at in one view.
  const double count = static_cast<double>(entries.size());
  const int columns =
      std::clamp(static_cast<int>(std::lround(std::sqrt(count * (cellHeight + kCaption) / cellWidth))), 1,
                 static_cast<int>(entries.size()));
  const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
  QImage sheet(kGap + columns * (cellWidth + kGap), kGap + rows * (cellHeight + kCaption + kGap),
               QImage::Format_RGB32);
  sheet.fill(QColor(232, 236, 242));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  p.setFont(font);
  for (size_t i = 0; i < entries.size(); ++i) {
    const int x = kGap + static_cast<int>(i % columns) * (cellWidth + kGap);
    const int y = kGap + static_cast<int>(i / columns) * (cellHeight + kCaption + kGap);
    const Entry& e = entries[i];
    p.drawImage(x + (cellWidth - e.image.width()) / 2, y, e.image);
    p.setPen(QColor(30, 40, 60));
    p.drawText(QRect(x, y + e.image.height() + 4, cellWidth, kCaption - 4), Qt::AlignHCenter | Qt::AlignTop,
               e.image.isNull() ? e.name + "  (unreadable)" : e.name);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: help_contact_sheet <picture folder> <sheet.png> [part of the names]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const std::vector<Entry> entries =
      picturesBelow(folder, argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
  if (entries.empty()) {
    std::fprintf(stderr, "help_contact_sheet: no such pictures in %s\n", qPrintable(folder));
    return 1;
  }
  if (!sheetOf(entries).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "help_contact_sheet: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

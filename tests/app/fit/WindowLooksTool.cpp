// SPDX-License-Identifier: MIT
// Every look of every window, for a person to look at and for a quick list of what does not fit:
//   window_looks sheets OUT_FOLDER [LANG ...]   one contact sheet per language: OUT_FOLDER/windows-LANG.png
//   window_looks check [LANG ...]               the misfits, one per line (exit status 1 when any)
//   window_looks render "TITLE" LANG OUT.png    one look (titles as "list" prints them)
//   window_looks list
//   window_looks tabs [LANG]                    the order Tab visits the controls of each look
// Without languages: all twelve. Misfits are outlined in red on the sheets.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <iostream>

#include "ProgramLooks.h"
#include "TabOrderCheck.h"
#include "TextFitCheck.h"
#include "app/core/Language.h"
#include "platform/qtview/RenderWindow.h"
#include "platform/sheetpreview/SheetPreviewView.h"

namespace {

using looks::Look;
using looks::Misfit;

// Draws the looks of the program's windows as pictures and reports the texts that do not fit. main
// picks a command by its first argument and passes on the whole argument list, so each command
// finds its own name at index 0. sheets and render go through shoot, which opens a look, collects
// its misfits and outlines them on the picture; contactSheet then lays such shots out in rows.
// check and tabs print lines and draw nothing. The exit status is 0 for success, 1 for misfits
// found by check or a picture that could not be saved, and 2 for a wrong call or an unknown title.
constexpr int SheetWidth = 2600;
constexpr int Gap = 24;
constexpr int TitleHeight = 22;

struct Shot {
  std::string title;
  QImage image;
  std::vector<Misfit> misfits;
};

// The misfits are measured on the same opened window that is then rendered, so their rectangles
// fit the picture's coordinates. A look whose window is not loaded still gives a shot, with its
// misfits and a null image.
Shot shoot(const Look& look, std::string_view language) {
  looks::OpenedLook opened(look, language);
  Shot shot{look.title(), {}, looks::MisfitsOf(opened, look, language)};
  if (opened.window() && opened.window()->isLoaded())
    shot.image = qtview::renderImage(opened.view(), *opened.window());
  // A QPainter cannot paint on a null image, so such a shot goes back without outlines.
  if (shot.image.isNull()) return shot;
  QPainter painter(&shot.image);
  painter.setPen(QPen(Qt::red, 2));
  for (const Misfit& m : shot.misfits) {
    const auto& p = m.found.place;
    // A place without width has nothing to outline. The frame lies one pixel outside the place: 50
    // x 20 at (10, 10) is framed by 52 x 22 at (9, 9), which leaves the text itself uncovered.
    if (p.width > 0) painter.drawRect(QRect(p.left, p.top, p.width, p.height).adjusted(-1, -1, 1, 1));
  }
  return shot;
}

// The first pass only places the shots, because the sheet's height must be known before the image
// can be made; the second pass paints. places points into shots, which must stay unchanged until
// the painting is done.
QImage contactSheet(const std::vector<Shot>& shots, std::string_view language) {
  // Rows left to right, as wide as the sheet allows.
  std::vector<std::pair<QPoint, const Shot*>> places;
  int x = Gap, y = Gap + 40, rowHeight = 0;
  for (const Shot& shot : shots) {
    // A missing or very small picture still takes 300 x 40 pixels, which leaves room for its
    // title.
    const QSize size = shot.image.size().expandedTo(QSize(300, 40));
    // The test x > Gap keeps a picture wider than the sheet in a row of its own instead of leaving
    // an empty row before it. With pictures 1200 wide, the first stands at 24 and the second at
    // 1248; the third would start at 2472 and end beyond 2600, so it opens a new row.
    if (x > Gap && x + size.width() > SheetWidth) {
      x = Gap;
      y += rowHeight + Gap;
      rowHeight = 0;
    }
    places.emplace_back(QPoint(x, y), &shot);
    x += size.width() + Gap;
    rowHeight = std::max(rowHeight, size.height() + TitleHeight);
  }
  // y is still the top of the last row here, so that row's height is added; without shots the
  // sheet is 88 pixels high.
  QImage sheet(SheetWidth, y + rowHeight + Gap, QImage::Format_RGB32);
  sheet.fill(QColor(0xD8, 0xD8, 0xD8));
  QPainter painter(&sheet);
  QFont font("DejaVu Sans", 11);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(
      QPoint(Gap, Gap + 16),
      QString("Every window in %1").arg(QString::fromUtf8(language.data(), qsizetype(language.size()))));
  font.setPointSize(9);
  painter.setFont(font);
  for (const auto& [at, shot] : places) {
    const int count = static_cast<int>(shot->misfits.size());
    painter.setPen(count ? Qt::red : Qt::black);
    QString title = QString::fromStdString(shot->title);
    if (count) title += QString("  (%1 misfit%2)").arg(count).arg(count == 1 ? "" : "s");
    painter.drawText(at + QPoint(0, 15), title);
    painter.drawImage(at + QPoint(0, TitleHeight), shot->image);
  }
  return sheet;
}

// The views returned point at LanguageCodes, not at the arguments. Unknown codes are dropped, and
// all languages are taken only when no argument was given: a call with nothing but unknown codes
// gets an empty list.
std::vector<std::string_view> languagesOf(const std::vector<std::string>& args, size_t from) {
  std::vector<std::string_view> chosen;
  for (size_t i = from; i < args.size(); ++i)
    for (std::string_view code : modQuorix::LanguageCodes)
      if (code == args[i]) chosen.push_back(code);
  if (chosen.empty() && args.size() <= from)
    chosen.assign(modQuorix::LanguageCodes.begin(), modQuorix::LanguageCodes.end());
  return chosen;
}

int usage() {
  std::cerr
      << "usage: window_looks sheets OUT_FOLDER [LANG ...] | check [LANG ...] | render TITLE LANG OUT.png"
         " | list | tabs [LANG]\n";
  return 2;
}

// Stops at the first sheet that cannot be written; those saved before it stay in the folder.
int sheets(const std::vector<std::string>& args) {
  if (args.size() < 2) return usage();
  const std::filesystem::path folder = args[1];
  std::filesystem::create_directories(folder);
  const std::vector<Look> all = looks::ProgramLooksAndStates();
  for (std::string_view language : languagesOf(args, 2)) {
    std::vector<Shot> shots;
    for (const Look& look : all) shots.push_back(shoot(look, language));
    const std::filesystem::path file = folder / ("windows-" + std::string(language) + ".png");
    if (!contactSheet(shots, language).save(QString::fromStdString(file.string()), "PNG")) {
      std::cerr << "cannot write " << file << "\n";
      return 1;
    }
    std::cout << file.string() << "\n";
  }
  return 0;
}

int check(const std::vector<std::string>& args) {
  int misfits = 0;
  const std::vector<Look> all = looks::ProgramLooksAndStates();
  for (std::string_view language : languagesOf(args, 1))
    for (const Look& look : all)
      for (const Misfit& m : looks::CheckLook(look, language)) {
        std::cout << m.line() << "\n";
        ++misfits;
      }
  // The count itself is no exit status: many systems keep only its low eight bits, so 256 misfits
  // would read as success.
  return misfits ? 1 : 0;
}

// The title must match exactly, and the first look that has it is used. Misfits are printed but do
// not change the exit status.
int render(const std::vector<std::string>& args) {
  if (args.size() != 4) return usage();
  for (const Look& look : looks::ProgramLooksAndStates()) {
    if (look.title() != args[1]) continue;
    const Shot shot = shoot(look, args[2]);
    for (const Misfit& m : shot.misfits) std::cout << m.line() << "\n";
    // Saving a null image fails, so a window that did not load ends in 1 as well.
    return shot.image.save(QString::fromStdString(args[3]), "PNG") ? 0 : 1;
  }
  std::cerr << "no look \"" << args[1] << "\" (list shows them)\n";
  return 2;
}

int tabs(const std::vector<std::string>& args) {
  const std::string language = args.size() > 1 ? args[1] : "ENG";
  for (const Look& look : looks::ProgramLooksAndStates()) {
    looks::OpenedLook opened(look, language);
    if (opened.window()) std::cout << look.title() << ": " << looks::TabOrderLine(*opened.window()) << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt chooses its platform while QApplication is constructed, so this has to come first. A
  // platform already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  sheetpreview::installSheetPreviewView();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  if (args[0] == "sheets") return sheets(args);
  if (args[0] == "check") return check(args);
  if (args[0] == "render") return render(args);
  if (args[0] == "tabs") return tabs(args);
  if (args[0] == "list") {
    for (const Look& look : looks::ProgramLooksAndStates()) std::cout << look.title() << "\n";
    return 0;
  }
  return usage();
}

// SPDX-License-Identifier: MIT
#include "TextFitCheck.h"

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QWidget>
#include <cmath>
#include <utility>

#include "platform/forms/Control.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/LayoutFit.h"
#include "platform/qtview/SheetPainter.h"
#include "platform/qtview/SheetPrinting.h"
#include "platform/qtview/TextFit.h"
#include "platform/sheet/SheetLayout.h"

namespace looks {

namespace {

// Every control a user can reach has a name a screen reader says.
std::vector<qtview::Misfit> unnamedControls(qtview::QtView& view, const forms::Form& window) {
  std::vector<qtview::Misfit> found;
  // Null when the view has no window for this form; there is nothing to name then.
  const qtview::FormWindow* shown = view.windowOf(window);
  if (!shown) return found;
  for (const forms::Control* c : window.controls()) {
    if (!c->canTakeFocus()) continue;
    // A control without a widget is passed over, and a name of blanks counts as none. The size is
    // 0, so the report line leaves the pixels out.
    const QWidget* widget = shown->widgetOf(c);
    if (widget && widget->accessibleName().trimmed().isEmpty())
      found.push_back({c->displayName(), {}, "has no accessible name", 0, {}});
  }
  return found;
}

}  // namespace

std::string Misfit::line() const {
  std::string line = look + " " + language + " ";
  // Failures while opening or printing belong to no control, so the line holds only look, language
  // and problem: "frmAbout ENG while opening: raised: ...".
  if (found.control.empty()) return line + found.problem;
  line += found.control + (found.text.empty() ? "" : " \"" + found.text + "\"") + ": " + found.problem;
  if (found.pixels > 0) line += " by " + std::to_string(found.pixels) + " px";
  return line;
}

// Opening failures are taken first, so a window that never loaded is still reported. Printing
// comes last because it clicks the window's menus; SheetMisfitsOf reports the failures that
// causes, and none appears twice.
std::vector<Misfit> MisfitsOf(OpenedLook& opened, const Look& look, std::string_view language) {
  std::vector<Misfit> found;
  for (const std::string& failure : opened.failures())
    found.push_back({look.title(), std::string(language), {{}, {}, "while opening: " + failure, 0, {}}});
  if (!opened.window() || !opened.window()->isLoaded()) return found;
  for (qtview::Misfit& m : qtview::findTextMisfits(opened.view(), *opened.window()))
    found.push_back({look.title(), std::string(language), std::move(m)});
  for (qtview::Misfit& m : qtview::findLayoutMisfits(opened.view(), *opened.window()))
    found.push_back({look.title(), std::string(language), std::move(m)});
  for (qtview::Misfit& m : unnamedControls(opened.view(), *opened.window()))
    found.push_back({look.title(), std::string(language), std::move(m)});
  // Only a look with a state has gone through a user's steps, so only its sheets are checked.
  if (look.state)
    for (Misfit& m : SheetMisfitsOf(opened, look, language)) found.push_back(std::move(m));
  return found;
}

namespace {

// Half a point: what a measurement rounds away.
constexpr double Tolerance = 0.5;

std::vector<qtview::Misfit> pageMisfits(const sheet::SheetDocument& document, QPageSize::PageSizeId paper,
                                        const std::string& where) {
  // PDF output needs no real printer. The paper has to be set before the printable size is read
  // for the layout below.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(paper));
  // The same measure serves the layout and the check, so a misfit comes from the text and not from
  // a difference between two fonts.
  const qtview::DeviceTextMeasure measure(printer, document.fontName());
  const sheet::SheetLayout layout(document, measure, qtview::printablePageSize(printer));
  std::vector<qtview::Misfit> found;
  for (int index = 0; index < layout.pageCount(); ++index)
    for (const sheet::PlacedText& placed : layout.page(index).texts) {
      const QStringList lines = QString::fromStdString(placed.text).split(QLatin1Char('\n'));
      for (const QString& line : lines) {
        const double over = measure.textWidth(line.toStdString(), placed.font) - placed.area.width;
        if (over > Tolerance)
          found.push_back({where,
                           line.toStdString(),
                           "is cut: wider than its room on paper (points)",
                           static_cast<int>(std::ceil(over)),
                           {}});
      }
      // Three lines of 12 points in a row 30 high need 36 and are reported as 6 too tall. An empty
      // text still counts as one line, since splitting it gives one empty part.
      const double taller = lines.size() * placed.lineHeight - placed.area.height;
      if (taller > Tolerance)
        found.push_back({where,
                         placed.text,
                         "is cut: its lines are taller than its row (points)",
                         static_cast<int>(std::ceil(taller)),
                         {}});
    }
  return found;
}

}  // namespace

std::vector<Misfit> SheetMisfitsOf(OpenedLook& opened, const Look& look, std::string_view language) {
  std::vector<Misfit> found;
  // Counted before printing, so that failures from opening the window are not reported again as
  // printing failures.
  const std::size_t failuresBefore = opened.failures().size();
  // The window prints once; each captured sheet is then laid out anew for either paper, and the
  // misfit names both, as in "print preview on A4".
  const std::pair<QPageSize::PageSizeId, const char*> papers[] = {{QPageSize::A4, "A4"},
                                                                  {QPageSize::Letter, "Letter"}};
  for (const PrintedSheet& printed : opened.printSheets())
    for (const auto& [paper, paperName] : papers)
      for (qtview::Misfit& m : pageMisfits(printed.document, paper, printed.name + " on " + paperName))
        found.push_back({look.title(), std::string(language), std::move(m)});
  // failures() returns a fresh copy, so it has to be asked again after printing. New entries start
  // at the earlier count.
  const std::vector<std::string> failures = opened.failures();
  for (std::size_t i = failuresBefore; i < failures.size(); ++i)
    found.push_back({look.title(), std::string(language), {{}, {}, "while printing: " + failures[i], 0, {}}});
  return found;
}

std::vector<Misfit> CheckLook(const Look& look, std::string_view language,
                              const std::filesystem::path& languageDatabase) {
  // The window stays open until the misfits are collected and is unloaded on return; they hold
  // their own strings and outlive it.
  OpenedLook opened(look, language, languageDatabase);
  return MisfitsOf(opened, look, language);
}

}  // namespace looks

// SPDX-License-Identifier: MIT
// Renders the auxiliary windows to PNG files for review, on the offscreen platform, with the program's
// databases and pictures:  aux_windows_render NAME OUT.png [lang=GER] | --list
#include <QApplication>

#include "app/core/modQuorix.h"
#include "app/core/windows/frmAbout.h"
#include "app/core/windows/frmHardness.h"
#include "app/core/windows/frmImage.h"
#include "app/core/windows/frmIntro.h"
#include "app/core/windows/frmMadeBy.h"
#include "app/core/windows/frmPrint.h"
#include "app/core/windows/frmQRG.h"
#include "app/core/windows/frmValues.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Picture.h"
#include "platform/qtview/RenderWindow.h"
#include "platform/sheetpreview/SheetPreviewView.h"

namespace {

using namespace modQuorix;
using Options = std::map<std::string, std::string>;
namespace fs = std::filesystem;

// Maps each window name to a function that creates the window and returns it shown; main hands
// this table to qtview::renderToolMain with the arguments. Windows that need no content go through
// the template shown. The print preview, the picture and the values window are loaded first, then
// filled, then shown. Each of these functions starts with openProgramData, so the databases, the
// language and the picture folder are in the module's globals before a window is created.
void openProgramData(const Options& options) {
  const fs::path folder = PROGRAM_FOLDER_FOR_TESTS;
  automation::setProgramFolderForTests(folder);
  gsDataDB = (folder / "Calculate.db").string();
  gdbData = dao::openDatabase(gsDataDB);
  gdbLang = dao::openDatabase(folder / "Lang.db");
  auto lang = options.find("lang");
  // The value is taken as given, without a check: lang=GER sets GER, and no lang option gives ENG.
  gsLanguage = lang == options.end() ? "ENG" : lang->second;
  gsArea = "'VN', 'VH'";
  gsPicPath = folder.string();
}

// No parameter names the window type, so it cannot be deduced and main's table has to spell it
// out, as in shown<frmQRG>.
template <class Window>
std::shared_ptr<forms::Form> shown(forms::Application& app, const Options& options) {
  openProgramData(options);
  auto window = app.create<Window>();
  window->show();
  return window;
}

// A short report as a calculator lays it out on the sheet.
void fillSampleReport(sheet::SheetDocument& document) {
  document.setColWidth(3, 20);
  // The column comes first, then the row: this text goes to G2, and setText(3, 10, ...) below to
  // C10.
  document.setText(7, 2, "2024-05-14");
  document.setAllowCellOverflow(true);
  const struct {
    int row;
    const char* label;
    const char* value;
  } rows[] = {{14, "QRG: 2.1", "Low-alloy steel, annealed"},
              {15, "HB", "200 HB:"},
              {18, "Insert Grade", "GC4325"},
              {19, "re:", "0.8 mm"},
              {21, "Cutting speed (Vc):", "310 m/min"},
              {22, "ap:", "2 mm"},
              {23, "fn :", "0.25 mm/r"}};
  document.setText(3, 10, "RECOMMENDED CUTTING DATA");
  // The font calls take no cell, so the column and row are set before them. Leaving this out would
  // format whichever cell was current.
  document.setCol(3);
  document.setRow(10);
  document.setFontBold(true);
  document.setFontSize(14);
  document.setText(3, 11, "General turning, C, D, S, T, V, W inserts, medium machining");
  // Labels go to column C and values to column E. The table leaves out rows 13, 17 and 20, which
  // the next loop fills with the section headings.
  for (const auto& r : rows) {
    document.setText(3, r.row, r.label);
    document.setText(5, r.row, r.value);
  }
  for (int row : {13, 17, 20}) {
    document.setText(3, row, row == 13 ? "WORKPIECE MATERIAL" : row == 17 ? "INSERT" : "RESULT");
    document.setCol(3);
    document.setRow(row);
    document.setFontBold(true);
  }
  // The border call takes no range and works on the block selected just before it: first C20 to
  // F20, then C23 to F23, the first and last row of the result section.
  document.selectBlock(3, 20, 6, 20);
  document.setCellBorder(sheet::BorderSides{false, false, true, false});
  document.selectBlock(3, 23, 6, 23);
  document.setCellBorder(sheet::BorderSides{false, false, false, true});
  // Row 23 is the last one written; a longer sample needs a higher limit here.
  document.setMaxRows(23);
}

std::shared_ptr<forms::Form> printPreview(forms::Application& app, const Options& options) {
  openProgramData(options);
  auto window = app.create<frmPrint>();
  // Loading without showing gives time to write the report before the window appears.
  window->load();
  fillSampleReport(window->sprDocument);
  // Refreshed after the fill, so that the preview follows the finished sheet and not the empty
  // one.
  window->sprPrint.refresh();
  window->show();
  return window;
}

std::shared_ptr<forms::Form> picture(forms::Application& app, const Options& options) {
  openProgramData(options);
  auto window = app.create<frmImage>();
  window->load();
  // openProgramData has set gsPicPath to the program folder, so Intro.png is read from there.
  window->Image1.setPicture(forms::loadPicture(fs::path(gsPicPath) / "Intro.png"));
  window->show();
  return window;
}

std::shared_ptr<forms::Form> hiddenValues(forms::Application& app, const Options& options) {
  openProgramData(options);
  auto window = app.create<frmValues>();
  window->load();
  // The caption is set directly, because frmValues::Open would need a calling calculator.
  window->Label1.setCaption(
      "Kc1 = 1500 N/mm2\nmc = 0.25\nAvc = 1.12  Bvc = -0.021\nhex = 0.21 mm\nDap = 52.3 mm\nKr = 45 deg");
  window->show();
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform when QApplication is constructed, so this has to come first. A platform
  // already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  sheetpreview::installSheetPreviewView();
  // The program's own name is dropped, so the list starts with the window name or --list.
  std::vector<std::string> args(argv + 1, argv + argc);
  return qtview::renderToolMain(args, {
                                          {"frmQRG", shown<frmQRG>},
                                          {"frmHardness", shown<frmHardness>},
                                          {"frmPrint", printPreview},
                                          {"frmAbout", shown<frmAbout>},
                                          {"frmIntro", shown<frmIntro>},
                                          {"frmMadeBy", shown<frmMadeBy>},
                                          {"frmImage", picture},
                                          {"frmValues", hiddenValues},
                                      });
}

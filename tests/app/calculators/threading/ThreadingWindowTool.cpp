// SPDX-License-Identifier: MIT
// The threading window for looking at: renders it after a calculation on the program's own databases.
//   threading_window render OUT.png [inch=1] [lang=GER] [points=1] [profile=MM] [name=ISO metric]
//     [pitch=1.5] [group=11.20] [grade=XC20] [nap=] [calc=0]
#include <QApplication>
#include <filesystem>
#include <iostream>

#include "app/calculators/threading/frmThreading.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/qtview/RenderWindow.h"
#include "platform/runtime/Conversions.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

using Options = std::map<std::string, std::string>;

// The default applies only when the key is absent. A key present with an empty value returns the
// empty text.
std::string option(const Options& options, const std::string& key, const std::string& otherwise) {
  auto it = options.find(key);
  return it == options.end() ? otherwise : it->second;
}

// Sets the globals the window works with, so it has to run before the window is created. The
// program folder comes first, then settings, language and material data.
void prepareModule(const Options& options) {
  const fs::path bin = PROGRAM_FOLDER_FOR_TESTS;
  automation::setProgramFolderForTests(bin);
  // The settings the window reads and writes go to a folder of the tool's own, removed at its end.
  static const testsupport::TemporaryFolder settings("threading-window");
  modQuorix::gIni.CreateIni(settings.path());
  modQuorix::gdbLang = dao::openDatabase(bin / "Lang.db");
  modQuorix::gsLanguage = option(options, "lang", "ENG");
  modQuorix::gsDataDB = (bin / "Calculate.db").string();
  modQuorix::gdbData = dao::openDatabase(modQuorix::gsDataDB);
  modQuorix::gsInfoIcon = (bin / "InfoIcon.ico").string();
  modQuorix::gsPicPath = (bin / "Help").string();
  modQuorix::gsArea = "'VX'";
}

std::shared_ptr<forms::Form> createThreading(forms::Application& app, const Options& options) {
  prepareModule(options);
  // Follows the same course as an opener: load, hand over units and thread, show, and only then
  // make the choices a user would make.
  auto window = app.create<frmThreading>();
  window->load();
  window->iFormel = 50;
  window->bInch = option(options, "inch", "0") == "1";
  window->sThreadType = option(options, "profile", "MM");
  // std::stod throws when the text does not begin with a number, so a mistyped pitch ends the run
  // instead of drawing a wrong window.
  window->dPitch = std::stod(option(options, "pitch", "1.5"));
  window->lblCode.setCaption(window->sThreadType);
  const fs::path banner = fs::path(PROGRAM_FOLDER_FOR_TESTS) / "menus" / "frmMainTr_Image1.png";
  if (fs::exists(banner)) window->Image1.setPicture(forms::loadPicture(banner));
  // Only MM and TR get a pitch in mm; every other profile code is labelled in threads per inch.
  const bool metric = window->sThreadType == "MM" || window->sThreadType == "TR";
  const std::string name = option(options, "name", window->sThreadType == "MM" ? "ISO metric" : "");
  // Without a name the profile code stands in: profile=UN with pitch=18 gives "UN, P=18 t.p.i",
  // while the defaults give "ISO metric, P=1.5 mm/" and the mark for text 1250. The marks with
  // numbers are passed to SetHeaderCaption as they are.
  window->sHeaderText = "\u00A41077  \u00A41222 " + (name.empty() ? window->sThreadType : name) +
                        ", P=" + runtime::numberToText(window->dPitch) +
                        (metric ? " mm/\u00A41250" : " t.p.i");
  modQuorix::SetHeaderCaption(window->lblHeader, window->sHeaderText);
  window->show();
  window->cboQRG.choose(option(options, "group", "11.20"));
  window->cboGrade.choose(option(options, "grade", "XC20"));
  window->cboPoints.choose(option(options, "points", "1"));
  window->txtd.setText(window->bInch ? "0.75" : "20");
  // Without the option the box is not touched, so the number of passes the window holds after the
  // choices stays.
  if (const std::string nap = option(options, "nap", ""); !nap.empty()) window->txtnap.setText(nap);
  // Any value other than 1 leaves the window as it is before a calculation.
  if (option(options, "calc", "1") == "1") window->cmdCalc.click();
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs its application object before any widget is made.
  QApplication qt(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] != "render") {
    std::cerr << "usage: threading_window render OUT.png [inch=1] [lang=GER] [points=1] [profile=MM] "
                 "[pitch=1.5] [group=11.20] [grade=XC20] [nap=] [calc=0]\n";
    return 2;
  }
  // The command word gives way to the window's name, the key under which its creating function is
  // listed in the next line.
  args[0] = "frmThreading";
  return qtview::renderToolMain(args, {{"frmThreading", createThreading}});
}

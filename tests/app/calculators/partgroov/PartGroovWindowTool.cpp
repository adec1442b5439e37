// SPDX-License-Identifier: MIT
// The parting and grooving window for looking at: renders it after a calculation on the program's own
// databases.
//   partgroov_window render OUT.png [inch=1] [lang=GER] [group=11.20] [grade=0] [calc=0] [tips=1]
#include <QApplication>
#include <filesystem>
#include <iostream>

#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/qtview/RenderWindow.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

// Renders the parting and grooving window to an image, by default after a calculation on the
// program's databases. main accepts only the command `render` and hands the remaining arguments to
// the render helper together with createPartGroov. That function first fills the modQuorix globals
// through prepareModule, then loads the window, gives it its code, units and header, shows it, and
// only then chooses a group and a grade and clicks Calculate. Options are looked up by name, and a
// missing one takes the default given at the place of use.
std::string option(const std::map<std::string, std::string>& options, const std::string& key,
                   const std::string& otherwise) {
  auto it = options.find(key);
  return it == options.end() ? otherwise : it->second;
}

// Must run before the window is created: databases, language, area and the example-value switch
// reach it through these globals.
void prepareModule(const std::map<std::string, std::string>& options) {
  const fs::path bin = PROGRAM_FOLDER_FOR_TESTS;
  automation::setProgramFolderForTests(bin);
  // The settings the window reads and writes go to a folder of the tool's own, removed at its end.
  static const testsupport::TemporaryFolder settings("partgroov-window");
  modQuorix::gIni.CreateIni(settings.path());
  modQuorix::gdbLang = dao::openDatabase(bin / "Lang.db");
  modQuorix::gsLanguage = option(options, "lang", "ENG");
  modQuorix::gsDataDB = (bin / "Calculate.db").string();
  modQuorix::gdbData = dao::openDatabase(modQuorix::gsDataDB);
  modQuorix::gsInfoIcon = (bin / "InfoIcon.ico").string();
  modQuorix::gbShowDefault = true;
  modQuorix::gbShowTooltip = option(options, "tips", "0") == "1";
  modQuorix::gsArea = "'VG'";
}

std::shared_ptr<forms::Form> createPartGroov(forms::Application& app,
                                             const std::map<std::string, std::string>& options) {
  prepareModule(options);
  auto window = app.create<frmPartGroov>();
  window->load();
  window->iFormel = 30;
  window->bInch = option(options, "inch", "0") == "1";
  const fs::path banner = fs::path(PROGRAM_FOLDER_FOR_TESTS) / "menus" / "frmMainTr_Image1.png";
  // The banner is optional; without the file the window is rendered with the picture it already
  // has.
  if (fs::exists(banner)) window->Image1.setPicture(forms::loadPicture(banner));
  window->sHeaderText = "\u00A41072  \u00A41163";
  modQuorix::SetHeaderCaption(window->lblHeader, window->sHeaderText);
  window->show();
  // A group is chosen by its text, a grade by its position in the list, counted from 0. Without a
  // group the first one is taken.
  const std::string group = option(options, "group", "");
  if (group.empty())
    window->cboQRG.choose(0);
  else
    window->cboQRG.choose(group);
  window->cboGrade.choose(std::stoi(option(options, "grade", "0")));
  // calc=0 leaves the window with its inputs and no results.
  if (option(options, "calc", "1") == "1") window->cmdCalc.click();
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] != "render") {
    std::cerr
        << "usage: partgroov_window render OUT.png [inch=1] [lang=GER] [group=11.20] [grade=0] [calc=0]\n";
    return 2;
  }
  // The command word gives its place to the form's name, which has to match the key in the table
  // below.
  args[0] = "frmPartGroov";
  return qtview::renderToolMain(args, {{"frmPartGroov", createPartGroov}});
}

// SPDX-License-Identifier: MIT
// The holemaking window for looking at: renders it after a calculation on the program's own databases.
//   holemaking_window render OUT.png [formel=12] [inch=1] [lang=GER] [group=11.20] [grade=0] [dc=10]
//                                    [depth=40] [ejector=1] [calc=0] [remembered=1] [tolang=FIN] [switch=1]
// With remembered=1 the settings remember the group, which the window's load chooses; tolang changes
// the language from the window's own menu after the calculation, switch=1 then switches the units.
#include <QApplication>
#include <filesystem>
#include <iostream>

#include "app/calculators/holemaking/frmDrilling.h"
#include "app/core/HolemakingHandOver.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menu.h"
#include "platform/qtview/RenderWindow.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

std::string option(const std::map<std::string, std::string>& options, const std::string& key,
                   const std::string& otherwise) {
  auto it = options.find(key);
  return it == options.end() ? otherwise : it->second;
}

void prepareModule(const std::map<std::string, std::string>& options) {
  const fs::path bin = PROGRAM_FOLDER_FOR_TESTS;
  automation::setProgramFolderForTests(bin);
  // The settings the window reads and writes go to a folder of the tool's own, removed at its end.
  static const testsupport::TemporaryFolder settings("holemaking-window");
  modQuorix::gIni.CreateIni(settings.path());
  modQuorix::gdbLang = dao::openDatabase(bin / "Lang.db");
  modQuorix::gsLanguage = option(options, "lang", "ENG");
  modQuorix::gsDataDB = (bin / "Calculate.db").string();
  modQuorix::gdbData = dao::openDatabase(modQuorix::gsDataDB);
  modQuorix::gsInfoIcon = (bin / "InfoIcon.ico").string();
  modQuorix::gsPicPath = (bin / "Help").string();
}

// The header the choice window gives each drill type.
const char* headerOf(int formel) {
  switch (formel) {
    case 11:
      return "\u00A41099 \u00A41206 \u00A41102";
    case 12:
      return "\u00A41099 \u00A41103";
    case 13:
      return "\u00A41099 \u00A41284";
    case 14:
      return "\u00A41099 \u00A41206 \u00A41184";
    case 21:
      return "\u00A41100 \u00A41107";
    case 22:
      return "\u00A41100 \u00A41235 \u00A41109";
    default:
      return "\u00A41100 \u00A41235 \u00A41111";
  }
}

std::shared_ptr<forms::Form> createDrilling(forms::Application& app,
                                            const std::map<std::string, std::string>& options) {
  prepareModule(options);
  const int formel = std::stoi(option(options, "formel", "12"));
  if (auto code = HolemakingCodeOf(formel)) modQuorix::gsArea = code->area;
  const bool remembered = option(options, "remembered", "0") == "1";
  if (remembered) modQuorix::gIni.WriteFile("Material", "QRG", option(options, "group", "11.20"));
  auto window = app.create<frmDrilling>();
  window->load();
  window->iFormel = formel;
  window->bInch = option(options, "inch", "0") == "1";
  const fs::path banner = fs::path(PROGRAM_FOLDER_FOR_TESTS) / "menus" / "frmMainDr_Image1.png";
  if (fs::exists(banner)) window->Image1.setPicture(forms::loadPicture(banner));
  window->sHeaderText = headerOf(formel);
  modQuorix::SetHeaderCaption(window->lblHeader, window->sHeaderText);
  window->show();
  if (option(options, "ejector", "0") == "1") window->optSTSEjector(1).setValue(true);
  if (!remembered) window->cboQRG.choose(option(options, "group", "11.20"));
  if (window->cboGrade.listIndex() < 0) window->cboGrade.choose(std::stoi(option(options, "grade", "0")));
  const bool inch = window->bInch;
  window->txtDepth.setText(option(options, "depth", inch ? "1.5" : "40"));
  window->txtd.setText(option(options, "dc", inch ? "0.787" : "20"));
  if (option(options, "calc", "1") == "1") window->txtd.pressKey(13);
  if (auto* language = window->find<forms::Menu>("mnu" + option(options, "tolang", ""))) language->click();
  if (option(options, "switch", "0") == "1") (inch ? window->mnuMetric : window->mnuInch).click();
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] != "render") {
    std::cerr << "usage: holemaking_window render OUT.png [formel=12] [inch=1] [lang=GER] [group=11.20] "
                 "[grade=0] [dc=20] [depth=40] [ejector=1] [calc=0] [remembered=1] [tolang=FIN] [switch=1]\n";
    return 2;
  }
  args[0] = "frmDrilling";
  return qtview::renderToolMain(args, {{"frmDrilling", createDrilling}});
}

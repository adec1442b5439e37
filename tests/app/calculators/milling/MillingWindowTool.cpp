// SPDX-License-Identifier: MIT
// The milling window for looking at: renders it after a calculation on the program's own databases.
//   milling_window render OUT.png [formel=11] [inch=1] [lang=GER] [group=11.20] [grade=MP25] [calc=0]
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/calculators/milling/frmMilling.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/qtview/RenderWindow.h"
#include "tests/app/calculators/support/WindowToolModule.h"

namespace fs = std::filesystem;

namespace {

using windowtool::option;

std::shared_ptr<forms::Form> createMilling(forms::Application& app,
                                           const std::map<std::string, std::string>& options) {
  windowtool::prepareModule(options, PROGRAM_FOLDER_FOR_TESTS);
  modQuorix::gsArea = "'ZQ'";
  const int formel = std::stoi(option(options, "formel", "11"));
  auto window = app.create<frmMilling>();
  window->load();
  window->iFormel = formel;
  window->bInch = option(options, "inch", "0") == "1";
  const fs::path banner = fs::path(PROGRAM_FOLDER_FOR_TESTS) / "menus" / "frmMain2_Image1.png";
  if (fs::exists(banner)) window->Image1.setPicture(forms::loadPicture(banner));
  window->sHeaderText = "\u00A4" + std::to_string(1022 + formel / 10 - 1) + " \u00A4" +
                        std::to_string(formel % 10 == 1   ? 1025
                                       : formel % 10 == 2 ? 1027
                                                          : 1049);
  modQuorix::SetHeaderCaption(window->lblHeader, window->sHeaderText);
  window->show();
  window->cboQRG.choose(option(options, "group", "11.20"));
  window->cboGrade.choose(option(options, "grade", "MP25"));
  if (option(options, "calc", "1") == "1") window->cmdCalc.click();
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] != "render") {
    std::cerr << "usage: milling_window render OUT.png [formel=11] [inch=1] [lang=GER] [group=11.20] "
                 "[grade=MP25] [calc=0]\n";
    return 2;
  }
  args[0] = "frmMilling";
  return qtview::renderToolMain(args, {{"frmMilling", createMilling}});
}

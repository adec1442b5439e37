// SPDX-License-Identifier: MIT
// The turning window for looking at: renders it after a calculation on the program's own databases.
//   turning_window render OUT.png [formel=13] [inch=1] [lang=GER] [group=11.20] [grade=0] [calc=0]
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/calculators/turning/frmTurning.h"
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

// Builds a turning window from key=value options and renders it to a picture. main checks the
// command word, puts the form's name in its place and hands the arguments to the render tool,
// which is given createTurning to make the window. That function plays the part of the opening
// menu: area first, then load, the public variables, the header and show, and only then the
// choices and the calculation.
std::shared_ptr<forms::Form> createTurning(forms::Application& app,
                                           const std::map<std::string, std::string>& options) {
  windowtool::prepareModule(options, PROGRAM_FOLDER_FOR_TESTS);
  const int formel = std::stoi(option(options, "formel", "13"));
  modQuorix::gsArea = formel == 40 ? "'VG'" : "'VN', 'VH'";
  auto window = app.create<frmTurning>();
  window->load();
  window->iFormel = formel;
  window->bInch = option(options, "inch", "0") == "1";
  window->bRound = formel > 20 && formel < 30;
  const fs::path banner = fs::path(PROGRAM_FOLDER_FOR_TESTS) / "menus" / "frmMainTr_Image1.png";
  // The picture is optional: without the file the window keeps its banner as loaded.
  if (fs::exists(banner)) window->Image1.setPicture(forms::loadPicture(banner));
  window->sHeaderText = formel == 40  ? "\u00A41072  \u00A41164"
                        : formel > 20 ? "\u00A41067  \u00A41133"
                                      : "\u00A41067  C, D, S, T, V, W";
  modQuorix::SetHeaderCaption(window->lblHeader, window->sHeaderText);
  window->show();
  // Profiling has no default group, so the first one listed is taken.
  const std::string group = option(options, "group", formel == 40 ? "" : "11.20");
  if (group.empty())
    window->cboQRG.choose(0);
  else
    window->cboQRG.choose(group);
  window->cboGrade.choose(std::stoi(option(options, "grade", "0")));
  if (option(options, "calc", "1") == "1") window->cmdCalc.click();
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] != "render") {
    std::cerr
        << "usage: turning_window render OUT.png [formel=13] [inch=1] [lang=GER] [group=11.20] [calc=0]\n";
    return 2;
  }
  // The command word's place now carries the name that the table below maps to its function.
  args[0] = "frmTurning";
  return qtview::renderToolMain(args, {{"frmTurning", createTurning}});
}

// SPDX-License-Identifier: MIT
// Renders the start menus to PNG files for review, on the offscreen platform, with the program's
// databases and pictures:  menus_render NAME OUT.png [lang=GER] [kind=round|parting|profiling|threading]
// [units=inch] [pitch=1.5] | --list;  menus_render frmMainDr OUT.png [type=short|deep|boring] [tool=0..3]
// [units=inch]
#include <QApplication>

#include "app/core/modQuorix.h"
#include "app/menus/frmMain.h"
#include "app/menus/frmMainDr.h"
#include "app/menus/frmMainTr.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/qtview/RenderWindow.h"

namespace {

using namespace modQuorix;
using Options = std::map<std::string, std::string>;
namespace fs = std::filesystem;

std::string option(const Options& options, const std::string& key, const std::string& otherwise) {
  auto it = options.find(key);
  return it == options.end() ? otherwise : it->second;
}

// The settings store names no file: the windows read the defaults and write nothing.
void openProgramData(const Options& options) {
  const fs::path folder = PROGRAM_FOLDER_FOR_TESTS;
  automation::setProgramFolderForTests(folder);
  gsDataDB = (folder / "Calculate.db").string();
  gsLangDB = (folder / "Lang.db").string();
  gdbData = dao::openDatabase(gsDataDB);
  gdbLang = dao::openDatabase(gsLangDB);
  gsLanguage = option(options, "lang", "ENG");
  gsInfoIcon = (folder / "InfoIcon.ico").string();
}

std::shared_ptr<forms::Form> mainWindow(forms::Application& app, const Options& options) {
  openProgramData(options);
  auto window = app.create<frmMain>();
  window->show();
  return window;
}

std::shared_ptr<forms::Form> turningChoice(forms::Application& app, const Options& options) {
  openProgramData(options);
  auto window = app.create<frmMainTr>();
  window->show();
  const std::string kind = option(options, "kind", "general");
  if (kind == "round") window->optGT(1).setValue(true);
  if (kind == "parting" || kind == "profiling") {
    window->optPG1.setValue(true);
    window->optPG(kind == "parting" ? 0 : 1).setValue(true);
  }
  if (option(options, "units", "metric") == "inch") window->optMetric(1).setValue(true);
  window->optArea(2).setValue(true);
  if (kind == "threading") {
    // The first profile (ISO metric), its pitch 1.5 and the direction that comes with it.
    window->optThreading.setValue(true);
    window->fgType.clickCell(1, 0);
    if (int pitch = window->cboPitch.findItem(option(options, "pitch", "1.5")); pitch >= 0)
      window->cboPitch.choose(pitch);
  }
  return window;
}

std::shared_ptr<forms::Form> holemakingChoice(forms::Application& app, const Options& options) {
  openProgramData(options);
  auto window = app.create<frmMainDr>();
  window->show();
  const std::string type = option(options, "type", "short");
  window->optType(type == "deep" ? 1 : type == "boring" ? 2 : 0).setValue(true);
  window->optDrilling(std::stoi(option(options, "tool", "0"))).setValue(true);
  window->optMetric(option(options, "units", "metric") == "inch" ? 1 : 0).setValue(true);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  return qtview::renderToolMain(
      args, {{"frmMain", mainWindow}, {"frmMainTr", turningChoice}, {"frmMainDr", holemakingChoice}});
}

// SPDX-License-Identifier: MIT
// The boring windows for looking at: renders one after a calculation on the program's own databases.
//   boring_window render OUT.png kind=rough|fine [formel=31|32] [inch=1] [lang=GER] [group=11.20]
//                 [calc=0] [scroll=1]
#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/qtview/RenderWindow.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

using Options = std::map<std::string, std::string>;

// Turns key=value options from the command line into a filled boring window and hands it to the
// renderer. main replaces its first argument with a window name, and renderToolMain gets a creator
// function for each of the two names. A creator first calls prepareModule, which sets the
// modQuorix globals, so these are in place when open creates and loads the window. It then types
// its sample values in the chosen unit system and clicks Calculate unless calc says otherwise.
std::string option(const Options& options, const std::string& key, const std::string& otherwise) {
  auto it = options.find(key);
  return it == options.end() ? otherwise : it->second;
}

void prepareModule(const Options& options) {
  const fs::path bin = PROGRAM_FOLDER_FOR_TESTS;
  automation::setProgramFolderForTests(bin);
  // The settings the window reads and writes go to a folder of the tool's own, removed at its end.
  static const testsupport::TemporaryFolder settings("boring-window");
  // The folder is static so that it outlives this function: the window goes on using gIni after
  // prepareModule has returned.
  modQuorix::gIni.CreateIni(settings.path());
  modQuorix::gdbLang = dao::openDatabase(bin / "Lang.db");
  modQuorix::gsLanguage = option(options, "lang", "ENG");
  modQuorix::gsDataDB = (bin / "Calculate.db").string();
  modQuorix::gdbData = dao::openDatabase(modQuorix::gsDataDB);
  modQuorix::gsInfoIcon = (bin / "InfoIcon.ico").string();
  // With this flag NavigationTest finds example values in a window just opened, such as Kr 84; the
  // creators below overwrite just the boxes they name.
  modQuorix::gbShowDefault = true;
  modQuorix::gsArea = "'VN'";
}

// Loaded, given its code, units, banner and header as the holemaking choice window gives them, shown.
template <class Window>
std::shared_ptr<Window> open(forms::Application& app, const Options& options, int formel,
                             const char* header) {
  auto window = app.create<Window>();
  window->load();
  // Code and unit are set after load and before show. Only "1" selects inch; inch=yes stays
  // metric.
  window->iFormel = formel;
  window->bInch = option(options, "inch", "0") == "1";
  // The holemaking choice window's banner, or the turning one's where the folder has none of it.
  const fs::path menus = fs::path(PROGRAM_FOLDER_FOR_TESTS) / "menus";
  // The first banner found wins; with neither file there, Image1 is left as load made it.
  for (const char* banner : {"frmMainDr_Image1.png", "frmMainTr_Image1.png"})
    if (fs::exists(menus / banner)) {
      window->Image1.setPicture(forms::loadPicture(menus / banner));
      break;
    }
  window->sHeaderText = header;
  modQuorix::SetHeaderCaption(window->lblHeader, window->sHeaderText);
  window->show();
  // The group comes before the creators' own choices, because it fills the lists they choose from.
  window->cboQRG.choose(option(options, "group", "11.20"));
  return window;
}

std::shared_ptr<forms::Form> createRough(forms::Application& app, const Options& options) {
  prepareModule(options);
  auto w = open<frmBoringRough>(app, options, 33, "\u00A41101 \u00A41121");
  w->cboGrade.choose(0);
  w->txtzn.setText("2");
  w->txtfz.setText(w->bInch ? "0.008" : "0.2");
  const char* const metric[] = {"80", "90", "95"};
  const char* const inch[] = {"3.150", "3.543", "3.740"};
  // Both arrays need the same length: with different lengths the conditional would yield a
  // pointer, which a range-for can't walk. The inch values are the metric ones divided by 25.4, so
  // 80 gives 3.150.
  for (const char* diameter : w->bInch ? inch : metric) {
    w->txtDc.setText(diameter);
    w->AddDiameter();
  }
  w->txtL.setText(w->bInch ? "2" : "50");
  if (option(options, "calc", "1") == "1") w->cmdCalc.click();
  return w;
}

std::shared_ptr<forms::Form> createFine(forms::Application& app, const Options& options) {
  prepareModule(options);
  const int formel = std::stoi(option(options, "formel", "31"));
  auto w = open<frmBoringFine>(app, options, formel,
                               formel == 32 ? "\u00A41101 \u00A41089" : "\u00A41101 \u00A41119");
  // Geometry before grade: the grade list is filled from the chosen geometry.
  w->cboWiper.choose(0);
  w->cboGrade.choose(0);
  const bool inch = w->bInch;
  // In inch the angle is typed as its complement, 90 - 84 = 6.
  w->txtKr.setText(inch ? "6" : "84");
  w->txtre.setText(inch ? "0.016" : "0.4");
  w->txtap.setText(inch ? "0.008" : "0.2");
  w->txtd.setText(inch ? "3.150" : "80");
  w->txtL.setText(inch ? "2" : "50");
  w->txtL3.setText(inch ? "7" : "180");
  w->txtD21.setText(inch ? "1.575" : "40");
  if (option(options, "calc", "1") == "1") w->cmdCalc.click();
  // Scrolled after the calculation, so the picture shows the lower end of the window with its
  // results.
  if (option(options, "scroll", "0") == "1") w->scrWindow.scrollTo(w->scrWindow.max());
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto kind =
      std::find_if(args.begin(), args.end(), [](const std::string& a) { return a.starts_with("kind="); });
  if (args.size() < 2 || args[0] != "render" || kind == args.end()) {
    std::cerr << "usage: boring_window render OUT.png kind=rough|fine [formel=31|32] [inch=1] [lang=GER] "
                 "[group=11.20] [calc=0] [scroll=1]\n";
    return 2;
  }
  // Any kind other than "kind=fine" gives the rough window. The name put here must match a key of
  // the map below.
  args[0] = *kind == "kind=fine" ? "frmBoringFine" : "frmBoringRough";
  return qtview::renderToolMain(args, {{"frmBoringRough", createRough}, {"frmBoringFine", createFine}});
}

// SPDX-License-Identifier: MIT
// The milling window for looking at: renders it after a calculation on the program's own databases, or
// one of the windows it opens over that calculation (the calculation-formulas window, the engagement
// chooser, the print preview, the hidden values).
//   milling_window render OUT.png [formel=11] [inch=1] [lang=GER] [group=11.20] [grade=MP25] [calc=0]
//                  [window=formulas|chooser|preview|values]
#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/calculators/milling/frmCalculations.h"
#include "app/calculators/milling/frmMilling.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/PictureFile.h"
#include "app/core/windows/frm3Image.h"
#include "app/core/windows/frmPrint.h"
#include "app/core/windows/frmValues.h"
#include "platform/automation/CreateObject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/qtview/RenderWindow.h"
#include "platform/sheetpreview/SheetPreviewView.h"
#include "tests/app/calculators/support/WindowToolModule.h"

namespace fs = std::filesystem;

namespace {

using windowtool::option;

// The milling window with the steps that open its other windows in reach.
class ToolMilling : public frmMilling {
 public:
  using CalculatorForm::FillPrintSheet;
  // Gives the window's own pointer, which is only useful once showHiddenValues has run.
  std::shared_ptr<frmValues>& valuesWindow() { return fValues; }
  void showHiddenValues() { ShowHiddenValues(); }
  const Rennick::MillingComponent& component() const { return *oMilling; }
};

// The calculation-formulas window over the calculation, modeless for the picture.
std::shared_ptr<forms::Form> formulasOver(forms::Application& app, ToolMilling& w) {
  auto formulas = app.create<frmCalculations>();
  formulas->load();
  formulas->ParentForm = w;
  formulas->bInch = w.bInch;
  // Code 13 sets both flags, because a ball-nose cutter is treated as round as well; code 12 sets
  // bRound alone.
  formulas->bRound = w.iFormel == 12 || w.iFormel == 13;
  formulas->bBallnose = w.iFormel == 13;
  // Result captions are empty when calc=0 skipped the calculation, and std::stod throws on text
  // without a number, so empty text counts as 0.
  auto value = [](const std::string& text) { return text.empty() ? 0.0 : std::stod(text); };
  const Rennick::MillingComponent& c = w.component();
  // Arguments are matched by position alone, so keep their order. Inputs and main results are read
  // back from the texts on the window, in its units and with its rounding; the feed, chip and
  // material values come straight from the component.
  formulas->IniValues(value(w.txtd.text()), value(w.txtz.text()), value(w.txtKriCD3.text()),
                      value(w.txtap.text()), value(w.txtaeDm.text()), value(w.txtaeiDw.text()), c.fz,
                      value(w.lblVc.caption()), value(w.lblVf.caption()), value(w.lblPc.caption()),
                      value(w.lbln.caption()), value(w.lblQ.caption()), value(w.lblTorque.caption()), c.Dap,
                      c.hm, c.Kc, c.Kc1, c.Alfas, c.Vc0, c.Avc, c.Bvc, c.Cvc, static_cast<int32_t>(c.HB),
                      c.Aks, c.Bks);
  formulas->show();
  return formulas;
}

// The engagement chooser with the pictures of the window's insert type, modeless for the picture.
std::shared_ptr<forms::Form> chooserOver(forms::Application& app, ToolMilling& w) {
  const char* kinds[] = {"straight", "Round", "Ball_nose"};
  // The last digit of the code selects the insert type: 21 gives 1 and so "straight", 13 gives 3
  // and so "Ball_nose". The clamp keeps other digits inside the array, for example 20 becomes
  // "straight".
  const std::string kind = kinds[std::clamp(w.iFormel % 10, 1, 3) - 1];
  auto chooser = app.create<frm3Image>();
  chooser->load();
  chooser->ParentForm = w;
  forms::Image* images[] = {&chooser->Image1, &chooser->Image2, &chooser->Image3};
  // Picture files count from 1 while the array counts from 0: code 12 loads Round_aei_1.gif to
  // Round_aei_3.gif.
  for (int i = 0; i < 3; ++i)
    images[i]->setPicture(forms::loadPicture(
        PictureFile(modQuorix::gsPicPath, "Milling\\" + kind + "_aei_" + std::to_string(i + 1) + ".gif")));
  chooser->show();
  return chooser;
}

// Builds the window in the order a user would meet it: module state, window, code and units,
// choices, calculation. The form it returns is the one to be pictured, either the milling window
// or a window opened over it.
std::shared_ptr<forms::Form> createMilling(forms::Application& app,
                                           const std::map<std::string, std::string>& options) {
  windowtool::prepareModule(options, PROGRAM_FOLDER_FOR_TESTS);
  modQuorix::gsArea = "'ZQ'";
  const int formel = std::stoi(option(options, "formel", "11"));
  auto window = app.create<ToolMilling>();
  window->load();
  // Code and units are set between load and show, so they are already in place at the first
  // activation.
  window->iFormel = formel;
  window->bInch = option(options, "inch", "0") == "1";
  const fs::path banner = fs::path(PROGRAM_FOLDER_FOR_TESTS) / "menus" / "frmMain2_Image1.png";
  // The banner is optional: without the file the window is drawn with no picture instead of
  // failing in loadPicture.
  if (fs::exists(banner)) window->Image1.setPicture(forms::loadPicture(banner));
  // The header is a pair of text numbers, each marked by a currency sign. The tens digit of the
  // code picks the first and the last digit the second: 11 gives 1022 and 1025, 23 gives 1023 and
  // 1049.
  window->sHeaderText = "\u00A4" + std::to_string(1022 + formel / 10 - 1) + " \u00A4" +
                        std::to_string(formel % 10 == 1   ? 1025
                                       : formel % 10 == 2 ? 1027
                                                          : 1049);
  modQuorix::SetHeaderCaption(window->lblHeader, window->sHeaderText);
  window->show();
  window->cboQRG.choose(option(options, "group", "11.20"));
  window->cboGrade.choose(option(options, "grade", "MP25"));
  // Only the value "1", which is also the default, runs the calculation.
  if (option(options, "calc", "1") == "1") window->cmdCalc.click();
  // An unknown window name matches none of the branches, and the milling window itself is
  // returned.
  const std::string other = option(options, "window", "");
  if (other == "formulas") return formulasOver(app, *window);
  if (other == "chooser") return chooserOver(app, *window);
  if (other == "preview") {
    auto preview = app.create<frmPrint>();
    preview->load();
    preview->ParentForm = *window;
    // The sheet is filled through the milling window, so this comes after the calculation whose
    // results it prints.
    window->FillPrintSheet(*preview);
    preview->sprPrint.refresh();
    preview->show();
    return preview;
  }
  if (other == "values") {
    window->showHiddenValues();
    return window->valuesWindow();
  }
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  sheetpreview::installSheetPreviewView();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] != "render") {
    std::cerr << "usage: milling_window render OUT.png [formel=11] [inch=1] [lang=GER] [group=11.20] "
                 "[grade=MP25] [calc=0]\n";
    return 2;
  }
  // The command word gives way to the form name, so "render OUT.png" reaches renderToolMain as
  // "frmMilling OUT.png" and matches the key of the table below.
  args[0] = "frmMilling";
  return qtview::renderToolMain(args, {{"frmMilling", createMilling}});
}

// SPDX-License-Identifier: MIT
#include "tests/app/consistency/ChoiceRoads.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ProgramWindows.h"
#include "app/core/modQuorix.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"

namespace consistency {

using namespace modQuorix;

ChoiceRoadsTest::ChoiceRoadsTest() {
  RegisterProgramWindows();
  useProgramDatabase();
  gsPicPath = (automation::programFolder() / "Help").string();
  gbShowDefault = true;
  // A missing file leaves settings_ without a value, while an empty file is kept as an empty text;
  // startRoad removes the file in the first case and rewrites it in the second.
  if (std::ifstream file(gIni.INIFile()); file) {
    std::stringstream text;
    text << file.rdbuf();
    settings_ = text.str();
  }
}

ChoiceRoadsTest::~ChoiceRoadsTest() {
  closeAll();
}

// Each road begins where the test began: the windows' unloads write what they remember.
void ChoiceRoadsTest::startRoad() {
  // Closing comes first, as an unload after the restore would write over the restored settings.
  closeAll();
  if (settings_)
    std::ofstream(gIni.INIFile()) << *settings_;
  else
    std::filesystem::remove(gIni.INIFile());
}

CalculatorForm& ChoiceRoadsTest::openedCalculator() const {
  CalculatorForm* opened = nullptr;
  for (forms::Form* form : app.forms())
    if (auto* calculator = dynamic_cast<CalculatorForm*>(form); calculator && calculator->isLoaded())
      opened = calculator;
  if (!opened) throw std::runtime_error("no calculator window is open");
  return *opened;
}

CalculatorShown ChoiceRoadsTest::calculate(CalculatorForm& calculator, const std::string& group,
                                           const Typed& typed) {
  CalculatorShown shown;
  shown.opened = shownTexts(calculator);
  calculator.cboQRG.choose(group);
  // The first grade is in place before the typed entries, which may name another grade or change a
  // list that affects it.
  if (calculator.cboGrade.listCount() > 0) calculator.cboGrade.choose(0);
  for (const auto& [name, text] : typed) {
    forms::Control* named = nullptr;
    for (forms::Control* control : calculator.controls())
      if (control->name() == name) named = control;
    auto* box = dynamic_cast<forms::TextBox*>(named);
    auto* list = dynamic_cast<forms::ComboBox*>(named);
    if (box) box->setText(text);
    // A list that already shows the text is not chosen again; the check below then reads back what
    // the list really took.
    if (list && list->text() != text) list->choose(text);
    if ((!box && !list) || (list && list->text() != text))
      throw std::runtime_error(name + " cannot show " + text);
  }
  // A list chosen above may have cleared the grade.
  if (calculator.cboGrade.listIndex() < 0) calculator.cboGrade.choose(0);
  calculator.cmdCalc.click();
  // The enabled print preview serves as the sign that Calculate produced a result.
  EXPECT_TRUE(calculator.mnuFilePrintPreview.enabled())
      << calculator.name() << " calculated nothing: " << calculator.sbStatusBar.panelText(1);
  shown.calculated = shownTexts(calculator);
  return shown;
}

void ChoiceRoadsTest::closeAll() {
  // The loop runs over a copy, as unloading may change the program's own list.
  const std::vector<forms::Form*> loaded = app.forms();
  for (forms::Form* form : loaded) {
    if (!form->isLoaded()) continue;
    // Cleared before each unload, so that nothing a previous unload set carries over.
    gbQuitOnUnload = false;
    gbBackToMenu = false;
    form->unload();
  }
}

}  // namespace consistency

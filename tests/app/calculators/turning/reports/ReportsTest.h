// SPDX-License-Identifier: MIT
// What the tests of the turning window's commands, unit switch and reports share: a window with a
// calculation shown, its print sheet and its report text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/richtext/RichTextBox.h"
#include "platform/sheet/SheetDocument.h"
#include "tests/app/calculators/turning/TurningTest.h"

namespace turningtest {

// The turning window with its report procedures in reach of a test.
class ReportWindow : public TestTurning {
 public:
  using CalculatorForm::WriteReportText;
  using frmTurning::HelpPicture;
};

class ReportsTest : public TurningTest {
 protected:
  // The fixture database with descriptions of P1 (English and Czech) and P2 (English, with braces);
  // N1 has none.
  ReportsTest();

  std::shared_ptr<ReportWindow> open(int iFormel, bool inch = false);
  // Group P1 (or a standard and material), grade TC10 and a calculation whose results the test gives:
  // Vc 250, range 262 - 131, n 835 - 1671, Q 300, Tc 1.23, Pc 4.2, Rt 12.3, Ra 1.60, RMS 1.80.
  std::shared_ptr<ReportWindow> calculated(int iFormel, bool inch = false, bool viaMaterial = false,
                                           const char* group = "P1");

  // The sheet of a print preview requested through the File menu, as the preview holds it.
  sheet::SheetDocument preview(ReportWindow& window);
};

}  // namespace turningtest

// SPDX-License-Identifier: MIT
// What the tests of the rough and the fine boring windows share: the calculator windows' fixture with
// a small material database of area 'VN', the two windows with their component's method in reach,
// and the report texts they write.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/boringrough/frmBoringRough.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/calculators/support/CalculatorTest.h"

class frmUtskr;

namespace boringtest {

namespace fs = std::filesystem;

// A boring window whose component method a test can stand in for: `results` fills the results and
// gives the method's answer.
template <class Window>
class Testable : public Window {
 public:
  std::function<bool(Rennick::TurningComponent&)> results;
  int calls = 0;  // how often the component's method ran
  int feedInput() const { return this->iFeedInput; }
  using CalculatorForm::WriteReportText;
  using Window::CalcFeedFields;

 protected:
  bool CallComponent(Rennick::TurningComponent& c) override {
    ++calls;
    return results ? results(c) : Window::CallComponent(c);
  }
};

class TestBoringRough : public Testable<frmBoringRough> {
 public:
  using frmBoringRough::HelpPicture;
};
using TestBoringFine = Testable<frmBoringFine>;

// What a component gives back, all metric.
struct Results {
  double VcRound = 155, vc = 157.3, n = 548.3, n_max = 10000, vf = 109.66, q = 41.3, Pc = 2.4, Tc = 0.456;
  double Rt = 3.2, Ra = 0.8, RMS = 0.89, fn = 0.2, hex = 0.19, hm = 0.17;
};
// Stands in for the component's method with these results.
std::function<bool(Rennick::TurningComponent&)> Giving(Results r);

class BoringTest : public calculatortest::CalculatorTest {
 protected:
  // The small material database of these tests: groups P1, P2 (steel), N1 (titanium, tensile strength)
  // and K1 (grade TK10 without a geometry); standards EN and AISI; geometries PF, PM and WF, grade TC10
  // under PF and WF.
  BoringTest();

  // A stand-in of the holemaking choice window in gfrmMainDr, giving the boring windows' header tokens.
  std::shared_ptr<testsupport::ChoiceWindowStandIn> installChoiceMenu();

  std::shared_ptr<TestBoringRough> openRough(bool inch = false);
  // Kind 31 (boring bar) or 32 (single-edge tool).
  std::shared_ptr<TestBoringFine> openFine(int iFormel = 31, bool inch = false);

  // The report text that Save as writes, built in a report holder of the test's own.
  richtext::RichTextBox reportBox(TestBoringRough& window);
  richtext::RichTextBox reportBox(TestBoringFine& window);
  // The texts of a list's entries, first to last.
  static std::vector<std::string> entries(const forms::ListControl& list);
  // Column 3 of a print sheet from the title down to its last row, "" for empty rows.
  static std::vector<std::string> sheetLabels(const sheet::SheetDocument& sheet);
  // How many stretches of characters of the box have a format that meets `test`.
  static std::size_t runCount(const richtext::RichTextBox& box, bool (*test)(const richtext::CharFormat&));
  // A text split at its line breaks.
  static std::vector<std::string> lines(const std::string& text);
  std::string today() const;

 private:
  richtext::RichTextBox reportBox(forms::Form& window, const std::function<void(frmUtskr&)>& write);
};

}  // namespace boringtest

// SPDX-License-Identifier: MIT
#include "tests/app/calculators/boringrough/RoughTest.h"

namespace boringtest {

// Fills the window in a fixed order, the group before the grade, with about the same job in either
// unit system; the inch angle 6 is the complement of 84 degrees.
std::shared_ptr<TestBoringRough> RoughTest::readyWindow(std::initializer_list<const char*> diameters,
                                                        bool inch) {
  auto w = openRough(inch);
  w->cboQRG.choose("P1");
  w->cboGrade.choose("TC10");
  w->txtKr.setText(inch ? "6" : "84");
  w->txtre.setText(inch ? "0.031" : "0.8");
  w->txtzn.setText("2");
  w->txtfz.setText(inch ? "0.008" : "0.2");
  enterDiameters(*w, diameters);
  w->txtL.setText(inch ? "2" : "50");
  return w;
}

void RoughTest::enterDiameters(TestBoringRough& w, std::initializer_list<const char*> diameters) {
  for (const char* diameter : diameters) {
    // Return moves the typed diameter into the list, so it has to come before the next text
    // replaces this one.
    w.txtDc.enter(diameter);
    w.txtDc.pressKey(forms::key::Return);
  }
}

}  // namespace boringtest

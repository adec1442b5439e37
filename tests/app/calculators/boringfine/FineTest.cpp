// SPDX-License-Identifier: MIT
#include "tests/app/calculators/boringfine/FineTest.h"

namespace boringtest {

// Opens a fine boring window and fills it: group, geometry and grade in that order, since each
// fills the next list, then the boxes, with Kr in inch as 90 - 84 = 6.
std::shared_ptr<TestBoringFine> FineTest::readyWindow(int iFormel, bool inch) {
  auto w = openFine(iFormel, inch);
  w->cboQRG.choose("P1");
  w->cboWiper.choose("PF");
  w->cboGrade.choose("TC10");
  w->txtKr.setText(inch ? "6" : "84");
  w->txtre.setText(inch ? "0.016" : "0.4");
  w->txtfz.setText(inch ? "0.004" : "0.1");
  w->txtap.setText(inch ? "0.008" : "0.2");
  w->txtd.setText(inch ? "3.150" : "80");
  w->txtL.setText(inch ? "2" : "50");
  w->txtL3.setText(inch ? "7" : "180");
  w->txtD21.setText(inch ? "1.575" : "40");
  return w;
}

}  // namespace boringtest

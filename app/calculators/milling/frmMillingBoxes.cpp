// SPDX-License-Identifier: MIT
// The milling window's change handlers: the results cleared, the exact inch lengths kept, and the aei
// or Dw box emptied by every change of the geometry it depends on.
#include "app/calculators/milling/frmMilling.h"

// The exact Dc follows the box only while the user types (bClear): a program write of a rounded text
// keeps the value behind it.
void frmMilling::DcChanged() {
  if (bClear) {
    ClearResults();
    inch_Dc = ValueOf(txtd);
  }
  txtaeiDw.setText("");
}

void frmMilling::KriCD3Changed() {
  if (bClear) {
    ClearResults();
    if (KnownCode() && InsertType() != 1) inch_iC = ValueOf(txtKriCD3);
  }
  txtaeiDw.setText("");
}

void frmMilling::apChanged() {
  if (bClear) ClearResults();
  txtaeiDw.setText("");
  inch_ap = ValueOf(txtap);
}

void frmMilling::aeDmChanged() {
  if (bClear) ClearResults();
  txtaeiDw.setText("");
  inch_ae = ValueOf(txtaeDm);
}

void frmMilling::aeiDwChanged() {
  if (bClear) ClearResults();
  inch_aei = ValueOf(txtaeiDw);
}

// SPDX-License-Identifier: MIT
// The threading window's part of the window commands: its one help picture, and the texts a language
// change writes again.
#include "app/calculators/threading/frmThreading.h"

// The window has one help icon, beside the number of points.
std::string frmThreading::HelpPicture(int /*index*/) const {
  return "Threading\\th_points.gif";
}

void frmThreading::RefreshTexts() {
  SetInfeedTableHeader();
}

// SPDX-License-Identifier: MIT
// The parting and grooving window's part of the window commands: its help pictures and the controls
// over which the right mouse button opens the pop-up menu.
#include "app/calculators/partgroov/frmPartGroov.h"

namespace {

// By the index of the help icon imgHelp(index).
constexpr const char* Pictures[] = {
    "Turning\\pg1_front.gif",  // a
    "Turning\\pg1_re.gif",     // re, re2
    "Turning\\pg1_la.gif",     // la
    "Turning\\pg1_fn.gif",     // fn
    "Turning\\pg1_fn.gif",     // hex
    "Turning\\pg1_fn.gif",     // hm
    "Turning\\pg1_path.gif",   // Dm1, Dm2
};

}  // namespace

std::string frmPartGroov::HelpPicture(int index) const {
  if (index < 0 || index >= static_cast<int>(std::size(Pictures))) return {};
  return Pictures[index];
}

void frmPartGroov::wireCommandEvents() {
  imgHelp.Click = [this](int index) { ShowHelpPicture(index); };
  fraFrame.forEach([this](forms::Frame& frame) { WirePopUpMenu(frame); });
}

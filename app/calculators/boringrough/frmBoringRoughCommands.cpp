// SPDX-License-Identifier: MIT
// The rough boring window's part of the window commands: its help pictures, the controls over which
// the right mouse button opens the pop-up menu, and the language items, which first empty the ap
// list's tool tip ("1 ap" would otherwise be read as a text id).
#include <functional>

#include "app/calculators/boringrough/frmBoringRough.h"

namespace {

constexpr const char* Pictures[] = {
    "Turning\\t1_Kr.gif",    // the angle
    "Turning\\t1_re.gif",    // the corner radius
    "Boring\\t1_fz.gif",     // the three feed boxes
    "Boring\\Brasmoor.gif",  // the step diameters
};

}  // namespace

std::string frmBoringRough::HelpPicture(int index) const {
  if (index < 0 || index >= static_cast<int>(std::size(Pictures))) return {};
  return Pictures[index];
}

void frmBoringRough::wireCommandEvents() {
  imgHelp.Click = [this](int index) { ShowHelpPicture(index); };
  wirePopUpMenus();
  for (forms::Menu* item : {&mnuENG, &mnuFRE, &mnuSWE, &mnuGER, &mnuPOR, &mnuDAN, &mnuDUT, &mnuSPA, &mnuPOL,
                            &mnuITA, &mnuCZE, &mnuFIN}) {
    std::function<void()> selectLanguage = item->Click;
    item->Click = [this, selectLanguage] {
      cboap.setToolTipText("");
      selectLanguage();
    };
  }
}

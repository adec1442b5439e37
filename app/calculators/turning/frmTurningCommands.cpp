// SPDX-License-Identifier: MIT
// The turning window's part of the window commands: its help pictures and the controls over which
// the right mouse button opens the pop-up menu.
#include "app/calculators/turning/frmTurning.h"

namespace {

// Help pictures by the index of the icon imgHelp(index): profiling, round inserts, other inserts; ""
// where the icon is hidden or shows nothing.
struct HelpPictures {
  const char* profiling;
  const char* round;
  const char* other;
};
constexpr HelpPictures Pictures[] = {
    {"", "Turning\\t2_d.gif", "Turning\\t1_Kr.gif"},                            // Kr or iC
    {"Turning\\pg2_re.gif", "", "Turning\\t1_re.gif"},                          // re
    {"Turning\\pg2_fn.gif", "Turning\\t2_fn.gif", "Turning\\t1_fn.gif"},        // fn
    {"Turning\\pg2_fn.gif", "Turning\\t2_hex.gif", "Turning\\t1_hex.gif"},      // hex
    {"Turning\\pg2_fn.gif", "", ""},                                            // hm, profiling only
    {"Turning\\pg2_ap.gif", "Turning\\t2_ap.gif", "Turning\\t1_ap.gif"},        // ap
    {"Turning\\pg2_path.gif", "Turning\\t2_path.gif", "Turning\\t1_path.gif"},  // Dm1, Dm2
    {"Turning\\pg2_path.gif", "Turning\\t2_path.gif", "Turning\\t1_path.gif"},  // lz
};

}  // namespace

std::string frmTurning::HelpPicture(int index) const {
  if (index < 0 || index >= static_cast<int>(std::size(Pictures))) return {};
  const HelpPictures& row = Pictures[index];
  if (iFormel == 40) return row.profiling;
  return bRound ? row.round : row.other;
}

void frmTurning::wireCommandEvents() {
  imgHelp.Click = [this](int index) { ShowHelpPicture(index); };
  fraFrame.forEach([this](forms::Frame& frame) { WirePopUpMenu(frame); });
  lblRes.forEach([this](forms::Label& label) { WirePopUpMenu(label); });
}

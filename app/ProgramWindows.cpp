// SPDX-License-Identifier: MIT
#include "app/ProgramWindows.h"

#include "app/calculators/boringfine/frmBoringFine.h"
#include "app/calculators/boringrough/frmBoringRough.h"
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/milling/frmMilling.h"
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/windows/AuxiliaryWindows.h"
#include "app/menus/StartMenus.h"

// Runs the registrations one after another, with the start menus and auxiliary windows ahead of
// the calculators. It catches nothing, so an exception from one call leaves the later ones undone.
// A new calculator needs its header and its Register() call here.
void RegisterProgramWindows() {
  InstallStartMenus();
  RegisterAuxiliaryWindows();
  // The calculators the choice menus open.
  frmTurning::Register();
  frmPartGroov::Register();
  frmThreading::Register();
  frmMilling::Register();
  frmDrilling::Register();
  frmBoringRough::Register();
  frmBoringFine::Register();
}

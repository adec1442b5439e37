// SPDX-License-Identifier: MIT
#include "app/core/modQuorix.h"

#include "app/core/clsPropertys.h"
#include "platform/forms/Form.h"

namespace modQuorix {

// Puts the shared state back to its start values, closing open databases before their handles are
// replaced. Windows and the property bag lose only this module's reference, so one that is still
// held elsewhere lives on.
void ResetModuleState() {
  if (gdbData) gdbData.close();
  if (gdbLang) gdbLang.close();
  gsLanguage.clear();
  gsArea.clear();
  gIni = clsIniFile();
  gsDataDB.clear();
  gsLangDB.clear();
  gsReportFolder.clear();
  gdbData = {};
  gdbLang = {};
  // Goes through addresses, because copies would leave the globals set.
  for (auto* window : {&gfrmMain, &gfrmMain2, &gfrmMainDr, &gfrmMainTr, &gfrmDrilling, &gfrmBoringRough,
                       &gfrmBoringFine, &gfrmTurningFamily})
    window->reset();
  gProps.reset();
  gbShowTooltip = gbBackToMenu = gbQuitOnUnload = gbShowIntro = gbShowDefault = gbFromHost = false;
  gsPicPath.clear();
  gsInfoIcon.clear();
  gPresets.clear();
  gsGrade.clear();
  gsProduct1.clear();
  gsProduct2.clear();
}

}  // namespace modQuorix

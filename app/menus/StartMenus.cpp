// SPDX-License-Identifier: MIT
#include "app/menus/StartMenus.h"

#include "app/core/ProgramLife.h"
#include "app/menus/frmMain.h"
#include "app/menus/frmMainDr.h"
#include "app/menus/frmMainTr.h"
#include "platform/forms/Application.h"

void InstallStartMenus() {
  modQuorix::SetMainFormFactory([] { return forms::Application::current().create<frmMain>(); });
  frmMainTr::Register();
  frmMainDr::Register();
}

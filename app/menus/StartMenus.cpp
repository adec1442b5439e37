// SPDX-License-Identifier: MIT
#include "app/menus/StartMenus.h"

#include "app/core/ProgramLife.h"
#include "app/core/WindowRegistry.h"
#include "app/menus/frmMain.h"
#include "app/menus/frmMainDr.h"
#include "app/menus/frmMainTr.h"
#include "platform/forms/Application.h"

// Hands one frmMain creator to both the stand-alone start and the name registry, so either route
// builds the same window class; the turning and holemaking windows register themselves.
void InstallStartMenus() {
  auto createMain = []() -> std::shared_ptr<forms::Form> {
    return forms::Application::current().create<frmMain>();
  };
  modQuorix::SetMainFormFactory(createMain);
  modQuorix::RegisterWindow("frmMain", createMain);
  frmMainTr::Register();
  frmMainDr::Register();
}

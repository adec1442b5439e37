// SPDX-License-Identifier: MIT
#include "app/core/windows/AuxiliaryWindows.h"

#include "app/core/WindowRegistry.h"
#include "app/core/windows/frmAbout.h"
#include "app/core/windows/frmHardness.h"
#include "app/core/windows/frmImage.h"
#include "app/core/windows/frmIntro.h"
#include "app/core/windows/frmMadeBy.h"
#include "app/core/windows/frmPrint.h"
#include "app/core/windows/frmQRG.h"
#include "app/core/windows/frmValues.h"
#include "platform/forms/Application.h"

namespace {

// Turns a window class into a factory stored under a name, so that a window can be created without
// knowing its class. The application is looked up when the factory runs, not at registration.
template <class Window>
void registerByName(const char* name) {
  modQuorix::RegisterWindow(name, [] { return forms::Application::current().create<Window>(); });
}

}  // namespace

void RegisterAuxiliaryWindows() {
  // Nothing ties the string to the class, so a renamed window needs both changed.
  registerByName<frmQRG>("frmQRG");
  registerByName<frmHardness>("frmHardness");
  registerByName<frmPrint>("frmPrint");
  registerByName<frmAbout>("frmAbout");
  registerByName<frmIntro>("frmIntro");
  registerByName<frmMadeBy>("frmMadeBy");
  registerByName<frmImage>("frmImage");
  registerByName<frmValues>("frmValues");
}

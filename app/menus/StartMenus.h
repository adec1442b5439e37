// SPDX-License-Identifier: MIT
// Makes the start menus the program's own: the stand-alone start (StartMainMenu) opens frmMain, and
// the main window and the choice windows are registered by name.
#pragma once

void InstallStartMenus();

// SPDX-License-Identifier: MIT
// Makes the start menus the program's own: the stand-alone start (StartMainMenu) opens frmMain.
#pragma once

void InstallStartMenus();

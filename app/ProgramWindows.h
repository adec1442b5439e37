// SPDX-License-Identifier: MIT
// Every window of COMQuorix by name: the start menus, the auxiliary windows and each calculator
// library's Register(). The program calls it once at its start; whatever looks at every window (the
// language-fit check, the contact sheets) calls the same, so a window registered here is covered there.
#pragma once

void RegisterProgramWindows();

// SPDX-License-Identifier: MIT
// The auxiliary windows by name in the window registry. Their openers create them by class (frmQRG::Open,
// ShowPicture, ...); the names are for what looks at every window of the program (the language-fit
// check, the contact sheets). The report holder frmUtskr is never shown and has no name there.
#pragma once

void RegisterAuxiliaryWindows();

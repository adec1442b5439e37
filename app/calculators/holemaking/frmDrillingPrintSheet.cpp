// SPDX-License-Identifier: MIT
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/skeleton/PrintSheet.h"

void frmDrilling::LayOutPrintSheet(PrintSheet&) {}

// SPDX-License-Identifier: MIT
#include "app/calculators/holemaking/frmDrilling.h"
#include "app/calculators/skeleton/ReportText.h"

std::vector<RunStyle> frmDrilling::ReportRuns() const {
  return ReportText::StandardRuns();
}

void frmDrilling::WriteReportLines(ReportText&) {}

// SPDX-License-Identifier: MIT
// The roads into the turning family's calculators (turning and profiling, parting and grooving,
// threading): the turning choice window as a user works it, and ShowFormTurning as a host calls it.
#pragma once

#include <string>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/clsQuorix.h"
#include "tests/app/consistency/RoadsTest.h"

class frmMainTr;

namespace roads {

// A thread as the turning choice window offers it: profile id, pitch as listed, direction.
struct Thread {
  const char* profile;
  const char* pitch;
  bool internal = false;
};

class TurningFamilyRoadsTest : public RoadsTest {
 protected:
  TurningFamilyRoadsTest();
  ~TurningFamilyRoadsTest() override;

  // The user's road: the turning choice window, its units, the kind of work of the application code
  // (11..16, 21..25 with their area, 30, 40, 50 with `thread`), then "Recommended turning data".
  CalculatorForm& chooseInMenu(int code, bool inch, const Thread& thread = {});
  // The host's road: ShowFormTurning with the host's properties as set; the calculator it opened.
  CalculatorForm& hostOpens(clsQuorix& host);
  // The host's menu path (Formula 0, 10, 20): the turning choice window it opened.
  frmMainTr& hostOpensMenu(clsQuorix& host);
  // The user picks the thread's profile, pitch and direction in the choice window's thread frame.
  static void chooseThread(frmMainTr& menu, const Thread& thread);
};

}  // namespace roads

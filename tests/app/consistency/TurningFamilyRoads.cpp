// SPDX-License-Identifier: MIT
#include "tests/app/consistency/TurningFamilyRoads.h"

#include <gtest/gtest.h>

#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"

namespace roads {

namespace {

// The destructor clears these names, one for each Register call in the constructor. A window
// registered there needs its name here too, or its registration outlives the test.
constexpr const char* Windows[] = {"frmMainTr", "frmTurning", "frmPartGroov", "frmThreading"};

}  // namespace

TurningFamilyRoadsTest::TurningFamilyRoadsTest() {
  frmMainTr::Register();
  frmTurning::Register();
  frmPartGroov::Register();
  frmThreading::Register();
}

TurningFamilyRoadsTest::~TurningFamilyRoadsTest() {
  // The windows are closed while their names are still registered; only then are the registrations
  // dropped.
  closeAll();
  for (const char* name : Windows) modQuorix::RegisterWindow(name, nullptr);
}

CalculatorForm& TurningFamilyRoadsTest::chooseInMenu(int code, bool inch, const Thread& thread) {
  using modQuorix::gfrmMainTr;
  gfrmMainTr = modQuorix::CreateWindow("frmMainTr");
  gfrmMainTr->show(forms::ShowMode::Modeless);
  auto& menu = dynamic_cast<frmMainTr&>(*gfrmMainTr);
  menu.optMetric(inch ? 1 : 0).click();
  // The tens digit of the code picks the optGT button and the units digit the area, counted from
  // 0: code 23 clicks optGT(1), then optArea(2).
  if (code > 10 && code < 30) {
    menu.optGT(code < 20 ? 0 : 1).click();
    menu.optArea(code % 10 - 1).click();
  } else if (code == 30 || code == 40) {
    menu.optPG1.click();
    menu.optPG(code == 30 ? 0 : 1).click();
  } else if (code == 50) {
    chooseThread(menu, thread);
  }
  menu.cmdFormelC.click();
  // The window is found through the global, and the cast to a reference throws std::bad_cast if it
  // is no calculator.
  return dynamic_cast<CalculatorForm&>(*modQuorix::gfrmTurningFamily);
}

CalculatorForm& TurningFamilyRoadsTest::hostOpens(clsQuorix& host) {
  EXPECT_TRUE(host.ShowFormTurning());
  return dynamic_cast<CalculatorForm&>(*modQuorix::gfrmTurningFamily);
}

frmMainTr& TurningFamilyRoadsTest::hostOpensMenu(clsQuorix& host) {
  EXPECT_TRUE(host.ShowFormTurning());
  return dynamic_cast<frmMainTr&>(*modQuorix::gfrmMainTr);
}

void TurningFamilyRoadsTest::chooseThread(frmMainTr& menu, const Thread& thread) {
  menu.optThreading.click();
  // The profile is compared with column 1, but the click goes to column 0 of the same row.
  for (int row = 1; row < menu.fgType.rows(); ++row)
    if (menu.fgType.textMatrix(row, 1) == thread.profile) menu.fgType.clickCell(row, 0);
  menu.cboPitch.choose(thread.pitch);
  if (thread.internal) menu.optIntExt(1).click();
}

}  // namespace roads

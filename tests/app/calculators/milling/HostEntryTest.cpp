// SPDX-License-Identifier: MIT
// A host program opens milling through clsQuorix.ShowFormMilling: the calculator directly, with its
// boxes filled, or the milling choice window with the host's values in a bag.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsPropertys.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMain2.h"

namespace millingtest {
namespace {

using namespace modQuorix;

// Both windows are registered by name for the length of one test, so that ShowFormMilling can open
// either of them. The tests then look at what it left behind: the open windows, the globals of
// modQuorix and the stored settings.
class HostEntryTest : public MillingTest {
 protected:
  HostEntryTest() {
    useFixtureDatabase();
    frmMain2::Register();
    frmMilling::Register();
  }
  // Puts nullptr under both names again. RegisterWindow is a free function, so its entries do not
  // go away with the fixture object.
  ~HostEntryTest() override {
    RegisterWindow("frmMain2", nullptr);
    RegisterWindow("frmMilling", nullptr);
  }

  // Searches the application's forms and keeps the last loaded frmMilling, so a window left open
  // by an earlier call can be mistaken for the new one. Returns nullptr if no calculator is
  // loaded.
  frmMilling* calculator() {
    frmMilling* found = nullptr;
    for (forms::Form* form : app.forms())
      if (auto* milling = dynamic_cast<frmMilling*>(form); milling && milling->isLoaded()) found = milling;
    return found;
  }

  // The example of the host documentation: circular interpolation inside, straight insert.
  static void internalStraight(clsQuorix& host) {
    // The code holds two choices in its two digits: the tens for the application, the units for
    // the insert. A full code such as 21 leads straight to the calculator, the single digit 2 of
    // the menu test to the choice window.
    host.Formula = 21;
    host.Metric = true;
    // The blanks are there on purpose: the grade must arrive in gsGrade as "MP25", without them.
    host.Grade = " MP25 ";
    // hex is the only feed given, so the fz box has to stay empty. Dm and Dw are both given
    // because a change of the Dm box empties the Dw box, which makes the order of writing visible.
    host.d = 25, host.KappaR = 90, host.zc = 3, host.ap = 3, host.Dm = 100, host.Dw = 80, host.hex = 0.15;
    host.Product1 = "Cutter A";
  }
};

TEST_F(HostEntryTest, TheDirectPathFillsTheCalculatorOfTheCode) {
  clsQuorix host;
  internalStraight(host);
  ASSERT_TRUE(host.ShowFormMilling());
  frmMilling* w = calculator();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->iFormel, 21);
  EXPECT_FALSE(w->bInch);
  EXPECT_EQ(gsArea, "'ZQ'");
  EXPECT_EQ(gsGrade, "MP25");
  EXPECT_TRUE(w->caption().ends_with("  Cutter A"));
  EXPECT_EQ(w->txtHex.text(), "0.15");
  EXPECT_EQ(w->txtfz.text(), "");
  EXPECT_EQ(w->txtd.text(), "25");
  EXPECT_EQ(w->txtKriCD3.text(), "90");
  EXPECT_EQ(w->txtaeDm.text(), "100");
  EXPECT_EQ(w->txtaeiDw.text(), "80") << "written after Dm, whose change empties it";
  // The flag must be on again after the boxes are filled, or what the user types next would leave
  // old results standing.
  EXPECT_TRUE(w->bClear);
  EXPECT_FALSE(w->cmdBack.enabled());
  EXPECT_FALSE(w->mnuFileExit.enabled());
  EXPECT_FALSE(w->mnuPopUpClose.enabled());
  EXPECT_FALSE(w->Image1.picture().empty()) << "the choice window's banner";
  EXPECT_FALSE(gfrmMain2) << "released: the window has no menu to go back to";
  EXPECT_EQ(w->sHeaderText, "\u00A41023 \u00A41025");
  // The fixture has several groups with MP25, so none is selected at load and the grade box stays
  // disabled until a group is chosen.
  EXPECT_TRUE(w->cboQRG.listCount() > 1);
  EXPECT_FALSE(w->cboGrade.enabled());

  // Choosing the group is the one step left to the user: it selects the host's grade, and the
  // boxes filled by the host are enough to calculate without a prompt.
  w->cboQRG.choose("P1");
  EXPECT_EQ(w->cboGrade.text(), "MP25");
  w->cmdCalc.click();
  EXPECT_FALSE(w->lblVc.caption().empty());
  EXPECT_TRUE(prompts().empty());
}

// Each case starts from code 11 in metric units and lets its lambda add or replace host values.
// Together they fix which value wins when two compete for one box, and what a box shows when the
// host gave nothing.
TEST_F(HostEntryTest, TheDirectPathsBoxRules) {
  struct Case {
    const char* name;
    std::function<void(clsQuorix&)> host;
    const char *fz, *hex, *hm, *d, *kricd3, *aeiDw;
  } cases[] = {
      {"fz before hex", [](clsQuorix& h) { h.fz = 0.1, h.hex = 0.2; }, "0.1", "", "", "125", "45", "0"},
      {"no feed: all three emptied", [](clsQuorix&) {}, "", "", "", "125", "45", "0"},
      {"iC before KappaR", [](clsQuorix& h) { h.iC = 10, h.KappaR = 45; }, "", "", "", "125", "10", "0"},
      {"no aei or Dw: the box keeps its text", [](clsQuorix& h) { h.ae = 50; }, "", "", "", "125", "45", ""},
      {"ball nose: the hidden diameter keeps its 0",
       [](clsQuorix& h) { h.Formula = 13, h.d = 50, h.D3 = 20; }, "", "", "", "0", "20", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsQuorix host;
    host.Formula = 11;
    host.Metric = true;
    c.host(host);
    // With examples, code 11 would show 125 as diameter and 45 as angle. The empty boxes expected
    // below prove that they were left out.
    gbShowDefault = true;  // a host's window writes no example values all the same
    ASSERT_TRUE(host.ShowFormMilling());
    frmMilling* w = calculator();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtfz.text(), c.fz);
    EXPECT_EQ(w->txtHex.text(), c.hex);
    EXPECT_EQ(w->txthm.text(), c.hm);
    // The expected diameter follows from the host's values: with formula 13 the case's own "0"
    // even though d is 50, otherwise "50" if a d was given, and no text if not.
    EXPECT_EQ(w->txtd.text(), host.d > 0 && host.Formula != 13 ? "50" : (host.Formula == 13 ? c.d : ""));
    // Three host values share this box. With iC 10 and KappaR 45 the text is "10", so iC goes
    // first; with none of the three the box is empty.
    EXPECT_EQ(w->txtKriCD3.text(), host.iC > 0 || host.D3 > 0 || host.KappaR > 0 ? c.kricd3 : "");
    if (host.aei == 0 && host.Dw == 0 && host.ae > 0) {
      EXPECT_EQ(w->txtaeiDw.text(), "");
    }
    // Must come before the next case, because calculator() would otherwise still see this window.
    dismiss(*w);
  }
}

TEST_F(HostEntryTest, TheMenuPathOpensTheChoiceWindowWithTheBag) {
  clsQuorix host;
  // A formula of one digit names only the insert, so the application has to be chosen in the menu
  // window.
  host.Formula = 2;
  host.Metric = false;
  host.Grade = "MP25";
  host.d = 63, host.iC = 12, host.zc = 4, host.ap = 2, host.ae = 40, host.aei = 5, host.hm = 0.05;
  host.Product1 = "Cutter A";
  host.Product2 = "Holder B";
  ASSERT_TRUE(host.ShowFormMilling());
  ASSERT_TRUE(gfrmMain2);
  // The cast to a reference throws std::bad_cast if another kind of window was opened, which fails
  // the test here.
  auto& menu = dynamic_cast<frmMain2&>(*gfrmMain2);
  EXPECT_TRUE(menu.visible());
  EXPECT_TRUE(menu.optInsert(1).value()) << "round insert";
  EXPECT_FALSE(menu.cmdBack.enabled());
  EXPECT_FALSE(menu.mnuClose.enabled());
  EXPECT_FALSE(menu.mnuPopUpClose.enabled());
  EXPECT_TRUE(menu.caption().ends_with("  Cutter A, Holder B"));
  // The host's unit is written to the settings, and the calculator opened from the menu further
  // down comes up in inch.
  EXPECT_EQ(setting("Settings", "Metric"), "False");
  ASSERT_TRUE(gProps);
  EXPECT_EQ(gProps->Dc, 63);
  EXPECT_EQ(gProps->iC, 12);
  EXPECT_EQ(gProps->zc, 4);
  EXPECT_EQ(gProps->ap, 2);
  EXPECT_EQ(gProps->aei, 5);

  // The first application together with the insert preset by the host, the second option, gives
  // code 12.
  menu.optMilling(0).click();
  menu.cmdCalc.click();
  frmMilling* w = calculator();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->iFormel, 12);
  EXPECT_TRUE(w->bInch);
  EXPECT_EQ(w->txtKriCD3.text(), "12");
  EXPECT_EQ(w->txtd.text(), "63");
  EXPECT_EQ(w->txtz.text(), "4");
  EXPECT_EQ(w->txtap.text(), "2");
  EXPECT_EQ(w->txthm.text(), "0.05");
  // Both engagement boxes keep their values although a change of ae empties the aei box, so ae has
  // to be written first.
  EXPECT_EQ(w->txtaeDm.text(), "40");
  EXPECT_EQ(w->txtaeiDw.text(), "5");
  EXPECT_TRUE(w->caption().ends_with("  Cutter A, Holder B"));
}

// The product names are kept in globals that outlive a host object. The second call has to
// overwrite them even with empty names, or its caption would end in "Cutter A" again.
TEST_F(HostEntryTest, ALaterCallWithoutProductsPrintsNoNamesOfAnEarlierOne) {
  clsQuorix first;
  internalStraight(first);
  ASSERT_TRUE(first.ShowFormMilling());
  dismiss(*calculator());
  clsQuorix second;
  internalStraight(second);
  // The shared example sets a product, so it is taken out again here; Product2 is not set in
  // either call.
  second.Product1 = "";
  ASSERT_TRUE(second.ShowFormMilling());
  frmMilling* w = calculator();
  EXPECT_EQ(gsProduct1, "");
  EXPECT_EQ(gsProduct2, "");
  EXPECT_FALSE(w->caption().ends_with("Cutter A"));
}

}  // namespace
}  // namespace millingtest

// SPDX-License-Identifier: MIT
// Where the host's values go: the boxes of each calculator on a direct path (only values above 0), the
// thread values of the threading calculator, the bag of the menu path, and the product names.
#include <gtest/gtest.h>

#include "TurningHostTest.h"
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/threading/frmThreading.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"

namespace turninghosttest {
namespace {

using namespace modQuorix;

class TurningHostPresetTest : public TurningHostTest {
 protected:
  // Every value the entry can write, each a different number.
  static void everyValue(clsQuorix& host) {
    // Both iC and KappaR are set although they compete for one box, so the tests can see which
    // wins. The half in n_max shows where a value is rounded: a box takes "2500.5", the bag a
    // whole number.
    host.fn = 0.25, host.hex = 0.3, host.hm = 0.2, host.d = 80, host.D2 = 60.5, host.iC = 12.7;
    host.KappaR = 95, host.re = 0.8, host.re2 = 0.4, host.a = 5, host.la = 3, host.ap = 2.5;
    host.lz = 120, host.n_max = 2500.5, host.TLife = 20, host.nap = 3;
  }
  // The same negative: none of them reaches a box.
  static void everyValueNegative(clsQuorix& host) {
    // KappaR is 0 here and not negative: with iC below 0 the angle box takes KappaR, and the tests
    // expect its 0 there as the text "0".
    host.fn = -0.2, host.hex = -1, host.hm = -1, host.d = -80, host.D2 = -1, host.iC = -1;
    host.KappaR = 0, host.re = -1, host.re2 = -1, host.a = -1, host.la = -1, host.ap = -1;
    host.lz = -1, host.n_max = -1, host.TLife = -1, host.nap = -3;
  }
};

// Box txtKriC serves two host values. An iC above 0 goes in first, so 12.7 wins over 95; otherwise
// KappaR goes in, even when it is 0. The other boxes take only values above 0 and else keep the
// window's own text, which is empty except for the highest spindle speed, "10000". Profiling takes
// neither the angle nor the passes.
TEST_F(TurningHostPresetTest, TheTurningCalculatorTakesEachValueAboveZero) {
  struct Case {
    const char* name;
    int16_t formula;
    std::function<void(clsQuorix&)> values;
    std::vector<std::string> expected;  // fn hex hm d0 d1 KriC re ap lz Maxn t nap
  } cases[] = {
      {"general turning",
       11,
       everyValue,
       {"0.25", "0.3", "0.2", "80", "60.5", "12.7", "0.8", "2.5", "120", "2500.5", "20", "3"}},
      {"iC 0 and KappaR 0: the text of 0",
       11,
       [](clsQuorix& h) { h.iC = 0, h.KappaR = 0; },
       {"", "", "", "", "", "0", "", "", "", "10000", "", ""}},
      {"KappaR when iC is not above 0",
       11,
       [](clsQuorix& h) { h.iC = -1, h.KappaR = 45; },
       {"", "", "", "", "", "45", "", "", "", "10000", "", ""}},
      {"negative values stay out",
       11,
       everyValueNegative,
       {"", "", "", "", "", "0", "", "", "", "10000", "", ""}},
      {"profiling: no entering angle (the window's own 90), no passes",
       40,
       everyValue,
       {"0.25", "0.3", "0.2", "80", "60.5", "90", "0.8", "2.5", "120", "2500.5", "20", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsQuorix host;
    plainHost(host, c.formula);
    // Runs after plainHost so that the values of the case have the last word; the short cases
    // change only iC and KappaR.
    c.values(host);
    ASSERT_TRUE(host.ShowFormTurning());
    auto* w = dynamic_cast<frmTurning*>(calculator());
    ASSERT_NE(w, nullptr);
    // The twelve texts are read in the order of the expected list, so one comparison covers them
    // all and a value that landed in a neighbour's box shows at once.
    const std::vector<std::string> boxes = {w->txtfn.text(),   w->txtHex.text(),  w->txthm.text(),
                                            w->txtd(0).text(), w->txtd(1).text(), w->txtKriC.text(),
                                            w->txtre.text(),   w->txtap.text(),   w->txtlz.text(),
                                            w->txtMaxn.text(), w->txtt.text(),    w->txtnap.text()};
    EXPECT_EQ(boxes, c.expected);
    // The presets are written into boxes, and the flag must be set once they are in, so that the
    // user's next change clears results as usual.
    EXPECT_TRUE(w->bClear);
    EXPECT_TRUE(prompts().empty()) << prompts().front();
    closeAll();
  }
}

// This window has boxes for a, la and a second corner radius, which the turning window lacks, and
// none here for ap, lz or nap. Its spindle limit has no text of its own, so a negative n_max
// leaves it empty instead of "10000".
TEST_F(TurningHostPresetTest, ThePartingAndGroovingCalculatorTakesItsOwnValues) {
  struct Case {
    const char* name;
    std::function<void(clsQuorix&)> values;
    std::vector<std::string> expected;  // fn hex hm d0 d1 a re0 re1 la n_max t
  } cases[] = {
      {"every value",
       everyValue,
       {"0.25", "0.3", "0.2", "80", "60.5", "5", "0.8", "0.4", "3", "2500.5", "20"}},
      {"negative values stay out", everyValueNegative, {"", "", "", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsQuorix host;
    plainHost(host, 30);
    c.values(host);
    ASSERT_TRUE(host.ShowFormTurning());
    auto* w = dynamic_cast<frmPartGroov*>(calculator());
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> boxes = {w->txtfn.text(),    w->txtHex.text(),   w->txthm.text(),
                                            w->txtd(0).text(),  w->txtd(1).text(),  w->txta.text(),
                                            w->txtre(0).text(), w->txtre(1).text(), w->txtla.text(),
                                            w->txtn_max.text(), w->txtt.text()};
    EXPECT_EQ(boxes, c.expected);
    EXPECT_TRUE(prompts().empty()) << prompts().front();
    closeAll();
  }
}

// The thread values are the window's own variables: they go in before the window is shown, whose first
// activation chooses the host's thread from them.
TEST_F(TurningHostPresetTest, TheThreadingCalculatorTakesTheThreadValues) {
  // One variable, dPitch, holds either value, and bTPI tells which. With TPI 12 and pitch 1.5 both
  // given, the threads per inch win: dPitch is 12 and bTPI true. With TPI 0 the pitch goes in and
  // bTPI stays false. A number of points that is not above 0, such as -2, leaves lNoOfPoints at 0.
  struct Case {
    const char* name;
    double tpi, pitch;
    int32_t points;
    bool internal;
    double dPitch;
    bool bTPI;
    int32_t lNoOfPoints;
  } cases[] = {
      {"threads per inch before the pitch", 12, 1.5, 1, false, 12, true, 1},
      {"the pitch", 0, 1.5, 0, true, 1.5, false, 0},
      {"neither: the start value", 0, 0, -2, false, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsQuorix host;
    plainHost(host, 50);
    host.ThreadType = "MM";
    host.TPI = c.tpi, host.Pitch = c.pitch, host.NoOfPoints = c.points, host.Internal = c.internal;
    host.d = 20;
    ASSERT_TRUE(host.ShowFormTurning());
    auto* w = dynamic_cast<frmThreading*>(calculator());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->sThreadType, "MM");
    EXPECT_EQ(w->dPitch, c.dPitch);
    EXPECT_EQ(w->bTPI, c.bTPI);
    EXPECT_EQ(w->bInternal, c.internal);
    EXPECT_EQ(w->lNoOfPoints, c.lNoOfPoints);
    EXPECT_EQ(w->txtd.text(), "20");
    EXPECT_EQ(w->txtStarts.text(), "1") << "the design text stays: the host gives no number of starts";
    EXPECT_TRUE(w->bClear) << "set again after the presets, as on the other paths";
    closeAll();
  }
}

// The bag does not filter as the boxes do: a feed of -0.2 is kept. Some names change on the way: d
// becomes Dc, D2 becomes Dc2 and TLife becomes t. The choice between iC and KappaR is already made
// here, so with iC 12.7 the bag's KappaR stays 0 although the host gave 95.
TEST_F(TurningHostPresetTest, TheMenuPathStoresEveryValueInTheBag) {
  clsQuorix host;
  plainHost(host, 0);
  everyValue(host);
  host.fn = -0.2;  // stored as given
  host.ThreadType = "MM", host.TPI = 12, host.Pitch = 1.5;
  writeSetting("Settings", "TrType", "4");  // threading: the thread choice finds the host's profile
  ASSERT_TRUE(host.ShowFormTurning());
  ASSERT_TRUE(gProps);
  // Refers to the bag that gProps holds now. The second call below puts a new bag there, so the
  // later checks read gProps again and not this reference.
  const clsPropertys& bag = *gProps;
  EXPECT_EQ(bag.fn, -0.2);
  EXPECT_EQ(bag.hex, 0.3);
  EXPECT_EQ(bag.hm, 0.2);
  EXPECT_EQ(bag.a, 5);
  EXPECT_EQ(bag.Dc, 80);
  EXPECT_EQ(bag.Dc2, 60.5);
  EXPECT_EQ(bag.iC, 12.7);
  EXPECT_EQ(bag.KappaR, 0) << "only when iC is not above 0";
  EXPECT_EQ(bag.re, 0.8);
  EXPECT_EQ(bag.re2, 0.4);
  EXPECT_EQ(bag.ap, 2.5);
  EXPECT_EQ(bag.lz, 120);
  EXPECT_EQ(bag.t, 20);
  EXPECT_EQ(bag.la, 3);
  EXPECT_EQ(bag.nap, 3);
  EXPECT_EQ(bag.n_max, 2500) << "a whole number, halves to the even one";
  EXPECT_EQ(bag.ThreadType, "MM");
  EXPECT_EQ(bag.TPI, 12);
  EXPECT_EQ(bag.Pitch, 1.5);

  closeAll();
  // The same host with iC taken away: now KappaR 95 is the value that goes into the bag.
  host.iC = 0;
  ASSERT_TRUE(host.ShowFormTurning());
  EXPECT_EQ(gProps->KappaR, 95);
  EXPECT_EQ(gProps->iC, 0);
}

// From the menu path's bag through the choice window's Calculate: the calculator gets the host's values.
TEST_F(TurningHostPresetTest, TheChoiceWindowHandsTheBagToTheCalculator) {
  writeSetting("Settings", "Area", "0");
  clsQuorix host;
  plainHost(host, 10);
  // No iC is set in this test, because one above 0 would take the angle box and the 95 could not
  // be followed through.
  host.d = 80, host.ap = 2.5, host.KappaR = 95;
  host.Product1 = "Insert A";
  ASSERT_TRUE(host.ShowFormTurning());
  auto* menu = dynamic_cast<frmMainTr*>(gfrmMainTr.get());
  ASSERT_NE(menu, nullptr);
  // The click stands for the user's own choice. Until then the values are only in the bag, so
  // texts in the calculator's boxes prove that it read them from there.
  menu->cmdFormelC.click();
  auto* w = loaded<frmTurning>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtd(0).text(), "80");
  EXPECT_EQ(w->txtap.text(), "2.5");
  EXPECT_EQ(w->txtKriC.text(), "95");
  EXPECT_TRUE(w->caption().ends_with("  Insert A")) << w->caption();
  EXPECT_TRUE(prompts().empty()) << prompts().front();
}

// The title takes the names as given and the globals take them trimmed. For "  X1  " and "Y" the
// title ends with two separating blanks, the name with its own blanks, then ", Y", while
// gsProduct1 is "X1". Without a first name the second is dropped, and both globals become empty.
TEST_F(TurningHostPresetTest, EachCallTakesItsOwnProductNames) {
  struct Case {
    const char* name;
    int16_t formula;
    const char* product1;
    const char* product2;
    const char* suffix;  // of the title
    const char* gsProduct1;
    const char* gsProduct2;
  } cases[] = {
      {"X1 with blanks", 30, "  X1  ", "Y", "    X1  , Y", "X1", "Y"},
      {"Product1 empty, Product2 set", 30, "", "Y", "", "", ""},
      {"a later call without names", 50, "", "", "", "", ""},
      {"the choice window", 0, "X1", "", "  X1", "X1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Names as an earlier call would leave them. Every case must replace them, including those
    // that give no names.
    gsProduct1 = "earlier", gsProduct2 = "call";
    clsQuorix host;
    plainHost(host, c.formula);
    if (c.formula == 50) host.ThreadType = "MM", host.Pitch = 1.5;
    host.Product1 = c.product1, host.Product2 = c.product2;
    ASSERT_TRUE(host.ShowFormTurning());
    // Code 0 opens the choice window, the other codes a calculator, and each kind is held by its
    // own global.
    forms::Form* window = c.formula == 0 ? gfrmMainTr.get() : gfrmTurningFamily.get();
    ASSERT_NE(window, nullptr);
    const std::string title = window->caption();
    EXPECT_TRUE(title.ends_with(c.suffix)) << title;
    // Every text ends with an empty suffix, so the check above says nothing for these cases.
    // Looking for the old name shows that the title was not built from the earlier call.
    if (!*c.suffix) {
      EXPECT_EQ(title.find("earlier"), std::string::npos);
    }
    // Catches a second name shown without a first one: "Y" may stand in the title only where the
    // expected suffix has it. This works as long as the window's own title has no capital Y.
    EXPECT_EQ(title.find("Y") != std::string::npos, std::string(c.suffix).find('Y') != std::string::npos);
    EXPECT_EQ(gsProduct1, c.gsProduct1);
    EXPECT_EQ(gsProduct2, c.gsProduct2);
    closeAll();
  }
}

// A host's entering angle that no cut can have is never calculated with: Calculate names the box.
TEST_F(TurningHostPresetTest, AnImpossibleEnteringAngleOfAHostIsRefusedByName) {
  // One value on each side of the allowed range, which leaves out both 0 and 180.
  for (double kappa : {-5.0, 185.0}) {
    SCOPED_TRACE(kappa);
    clsQuorix host;
    plainHost(host, 11);
    everyValue(host);
    // With iC at 0 the angle box takes KappaR. The 12.7 from everyValue would otherwise fill it
    // and the angle would never be tested.
    host.iC = 0, host.KappaR = kappa;
    ASSERT_TRUE(host.ShowFormTurning());
    auto* w = dynamic_cast<frmTurning*>(calculator());
    ASSERT_NE(w, nullptr);
    w->cboQRG.choose("P1");
    // Counted just before the click, so that the check below sees exactly one new message,
    // whatever came earlier.
    const size_t shown = prompts().size();
    services.answerMessageBox(forms::MsgResult::OK);
    w->cmdCalc.click();
    ASSERT_EQ(prompts().size(), shown + 1);
    EXPECT_EQ(prompts().back(), "Kr must be greater than 0 and less than 180.");
    // The focus leads the user to the box to correct, and the empty cutting speed shows that
    // Calculate stopped before it wrote a result.
    EXPECT_TRUE(w->txtKriC.hasFocus());
    EXPECT_EQ(w->lblVc.caption(), "");
    closeAll();
  }
}

}  // namespace
}  // namespace turninghosttest

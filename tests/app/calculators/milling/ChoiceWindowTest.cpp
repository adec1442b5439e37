// SPDX-License-Identifier: MIT
// The milling choice window with the real milling calculator: the nine applications, the units, the
// choices kept, and the host's values from the property bag.
#include <gtest/gtest.h>

#include "MillingTest.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMain2.h"

namespace millingtest {
namespace {

using namespace modQuorix;

// Drives the choice window by its options, presses its Calculate button and inspects the
// calculator window that this opens. The constructor registers both window classes by name, so one
// can open the other, and the destructor withdraws them again. Data passes between the two windows
// partly through globals: gfrmMain2 holds the choice window, gProps the host's values, and
// gbFromHost and the product names have to be set before the choice window opens.
class ChoiceWindowTest : public MillingTest {
 protected:
  ChoiceWindowTest() {
    useFixtureDatabase();
    frmMain2::Register();
    frmMilling::Register();
  }
  ~ChoiceWindowTest() override {
    RegisterWindow("frmMain2", nullptr);
    RegisterWindow("frmMilling", nullptr);
  }

  // The choice window as the main window or a host entry leaves it: in gfrmMain2, loaded and shown.
  frmMain2& openChoice() {
    // The global is set before load and show, because the calculator later reaches and unloads the
    // choice window through it.
    gfrmMain2 = app.create<frmMain2>();
    gfrmMain2->load();
    gfrmMain2->show();
    return dynamic_cast<frmMain2&>(*gfrmMain2);
  }
  // The milling calculator the choice window opened last.
  frmMilling* calculator() {
    // The loop does not stop at the first match, so the last calculator in the list wins. The
    // result is null if none was opened.
    frmMilling* found = nullptr;
    for (forms::Form* form : app.forms())
      if (auto* milling = dynamic_cast<frmMilling*>(form)) found = milling;
    return found;
  }
};

TEST_F(ChoiceWindowTest, EachCombinationOpensTheCalculatorWithItsCodeAndHeader) {
  const char* types[] = {"General milling", "Circular interpolation -  internal",
                         "Circular interpolation - external"};
  const char* inserts[] = {"Straight insert", "Round insert", "Ballnose milling cutter"};
  for (int type = 0; type <= 2; ++type) {
    for (int insert = 0; insert <= 2; ++insert) {
      // The options count from 0 and both digits of the code from 1: type 1 with insert 2 gives 10
      // * 2 + 3 = 23.
      const int code = 10 * (type + 1) + insert + 1;
      SCOPED_TRACE(code);
      frmMain2& menu = openChoice();
      menu.optMilling(type).click();
      menu.optInsert(insert).click();
      // A different value is planted so that the 'ZQ' expected below must have been written by the
      // Calculate button.
      gsArea = "'VN'";
      menu.cmdCalc.click();
      frmMilling* w = calculator();
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->iFormel, code);
      EXPECT_FALSE(w->bInch);
      EXPECT_EQ(gsArea, "'ZQ'");
      // The header travels as text numbers, not as words: type 1 with insert 2 gives 1023 and
      // 1049. The insert numbers do not follow each other and are therefore listed one by one.
      EXPECT_EQ(w->sHeaderText, "\u00A4" + std::to_string(1022 + type) + " \u00A4" +
                                    std::to_string(insert == 0   ? 1025
                                                   : insert == 1 ? 1027
                                                                 : 1049));
      EXPECT_EQ(w->lblHeader.caption(), std::string(types[type]) + " " + inserts[insert]);
      EXPECT_FALSE(w->Image1.picture().empty()) << "the choice window's banner";
      EXPECT_FALSE(menu.isLoaded());
      EXPECT_TRUE(w->visible());
      EXPECT_EQ(setting("Settings", "Milling"), std::to_string(type));
      EXPECT_EQ(setting("Settings", "Insert"), std::to_string(insert));
      // Closed here so that the next round's search cannot find this calculator.
      dismiss(*w);
    }
  }
}

TEST_F(ChoiceWindowTest, InchIsHandedOverAndKeptAndTheChoicesComeBack) {
  frmMain2& menu = openChoice();
  menu.optMilling(1).click();
  menu.optInsert(2).click();
  menu.optMetric(1).click();
  menu.cmdCalc.click();
  EXPECT_TRUE(calculator()->bInch);
  // Option 1 of optMetric is inch, so the setting is stored as a negated flag.
  EXPECT_EQ(setting("Settings", "Metric"), "False");

  // Back shows the choice window again with the choices it saved.
  calculator()->cmdBack.click();
  // The reference menu is used again after the window was unloaded, so the test relies on
  // gfrmMain2 still holding the same form object.
  ASSERT_TRUE(gfrmMain2->isLoaded());
  EXPECT_TRUE(menu.optMilling(1).value());
  EXPECT_TRUE(menu.optInsert(2).value());
  EXPECT_TRUE(menu.optMetric(1).value());
}

TEST_F(ChoiceWindowTest, APictureSelectsItsOption) {
  frmMain2& menu = openChoice();
  // The pictures of both option groups share one index: 2 belongs to milling type 2, and 4 to
  // insert 4 - 3 = 1.
  menu.Image4(2).click();
  menu.Image4(4).click();
  EXPECT_TRUE(menu.optMilling(2).value());
  EXPECT_TRUE(menu.optInsert(1).value());
}

TEST_F(ChoiceWindowTest, TheHeaderTokensOfACodeComeFromTheOptionTags) {
  frmMain2& menu = openChoice();
  EXPECT_EQ(menu.HeaderTokens(11), "\u00A41022 \u00A41025");
  EXPECT_EQ(menu.HeaderTokens(22), "\u00A41023 \u00A41027");
  EXPECT_EQ(menu.HeaderTokens(33), "\u00A41024 \u00A41049");
  // A known type with an unknown insert still gives the type's token, whereas code 10 gives no
  // value at all.
  EXPECT_EQ(menu.HeaderTokens(14), "\u00A41022");
  EXPECT_EQ(menu.HeaderTokens(10), std::nullopt);
}

// The bag function sets just the properties a host supplies in that case; the strings are the
// texts the boxes must hold afterwards.
struct HostCase {
  const char* name;
  int type, insert;
  std::function<void(clsPropertys&)> bag;
  const char *fz, *hex, *hm, *d, *kricd3, *z, *ap, *aeDm, *aeiDw;
};

TEST_F(ChoiceWindowTest, AHostsValuesFromTheBagGoIntoTheCalculator) {
  const HostCase cases[] = {
      {"fz before hex; ae before aei, so aei stays", 0, 0,
       [](clsPropertys& b) {
         // Two feeds are given, and fz wins while the hex box stays empty. ae and aei do not
         // exclude each other, so both arrive.
         b.fz = 0.15, b.hex = 0.2, b.Dc = 125, b.KappaR = 45, b.zc = 8, b.ap = 3, b.ae = 100, b.aei = 10;
       },
       "0.15", "", "", "125", "45", "8", "3", "100", "10"},
      {"no feed: hex emptied; iC after KappaR and D3", 0, 1,
       [](clsPropertys& b) { b.iC = 12, b.Dc = 63, b.zc = 4, b.ap = 2, b.ae = 40, b.Dw = 0; }, "", "", "",
       "63", "12", "4", "2", "40", ""},
      {"ball nose: the hidden diameter keeps its 0", 0, 2,
       [](clsPropertys& b) { b.hm = 0.05, b.Dc = 50, b.D3 = 20, b.zc = 2, b.ap = 1, b.ae = 5; }, "", "",
       "0.05", "0", "20", "2", "1", "5", ""},
      {"circular: Dm and Dw", 1, 0,
       [](clsPropertys& b) {
         b.hex = 0.15, b.Dc = 25, b.KappaR = 90, b.zc = 3, b.ap = 3, b.Dm = 100, b.Dw = 80;
       },
       "", "0.15", "", "25", "90", "3", "3", "100", "80"},
  };
  for (const HostCase& c : cases) {
    SCOPED_TRACE(c.name);
    gbFromHost = true;
    gsProduct1 = "Cutter A";
    gsProduct2 = "";
    // A fresh bag for each row keeps the values of one host from leaking into the next.
    auto bag = std::make_shared<clsPropertys>();
    c.bag(*bag);
    gProps = bag;
    frmMain2& menu = openChoice();
    menu.cmdBack.setEnabled(false);
    menu.optMilling(c.type).click();
    menu.optInsert(c.insert).click();
    menu.cmdCalc.click();
    frmMilling* w = calculator();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtfz.text(), c.fz);
    EXPECT_EQ(w->txtHex.text(), c.hex);
    EXPECT_EQ(w->txthm.text(), c.hm);
    // The ball nose row supplies Dc 50, yet the hidden diameter must keep its 0.
    EXPECT_EQ(w->txtd.text(), c.d);
    // One box serves three properties: KappaR for a straight insert, iC for a round one and D3 for
    // a ball nose.
    EXPECT_EQ(w->txtKriCD3.text(), c.kricd3);
    EXPECT_EQ(w->txtz.text(), c.z);
    EXPECT_EQ(w->txtap.text(), c.ap);
    EXPECT_EQ(w->txtaeDm.text(), c.aeDm);
    EXPECT_EQ(w->txtaeiDw.text(), c.aeiDw);
    EXPECT_TRUE(w->bClear);
    // The empty second product adds nothing after the first, not even a separator.
    EXPECT_TRUE(w->caption().ends_with("  Cutter A"));
    EXPECT_FALSE(gfrmMain2->isLoaded()) << "unloaded by the calculator after its header";
    dismiss(*w);
  }
}

}  // namespace
}  // namespace millingtest

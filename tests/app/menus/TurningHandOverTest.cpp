// SPDX-License-Identifier: MIT
// "Recommended turning data": the calculator of the choice, with its application code, area list, unit
// flag, banner and header; the host's values from the property bag; the way back; and the failures.
#include <gtest/gtest.h>

#include <functional>

#include "MenusTest.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"

namespace {

using namespace modQuorix;
using menustest::MenusTest;

// Follows the click that hands a turning choice over to its calculator. The choice window derives
// a code and an area list, has the calculator created and loaded, fills in the header, the flags
// and, with a host, the values of the property bag, and then closes itself. A fake calculator
// records what it received and in which order its boxes were written. When the hand-over fails,
// the calculator must go and the choice window must stay.
class TurningHandOverTest : public MenusTest {
 protected:
  frmMainTr& open() {
    startMainWindow();
    return openTurningChoice();
  }
  // The choice window as a host entry leaves it: host mode, Back disabled, the bag in gProps.
  frmMainTr& openFromHost(std::shared_ptr<clsPropertys> bag) {
    // The host state has to be in place before the window opens. Back can be disabled only
    // afterwards, once the window exists.
    gbFromHost = true;
    gProps = std::move(bag);
    frmMainTr& w = open();
    w.cmdBack.setEnabled(false);
    return w;
  }
};

TEST_F(TurningHandOverTest, EveryChoiceOpensItsCalculatorWithItsCodeAreaListAndHeader) {
  struct Case {
    const char* name;
    std::function<void(frmMainTr&)> choose;
    const char* window;
    // Inserts get a base of 10 for general or 20 for round, plus the area counted from 1: area 5
    // of general inserts gives 16, area 3 of round ones gives 24. Parting is 30 and profiling 40,
    // whatever the area.
    int code;
    const char* area;
    bool round;
    const char* caption;
    // The header as text ids, while the caption holds the words in the current language. A part
    // without an id, such as "C, D, S, T, V, W", is the same in both.
    const char* tokens;
  } cases[] = {
      {"C, D, S, T, V, W, extreme finishing", [](frmMainTr& w) { w.optGT(0).click(); }, "frmTurning", 11,
       "'VN', 'VH'", false, "General turning insert shapes:  C, D, S, T, V, W", "¤1067  C, D, S, T, V, W"},
      {"C, D, S, T, V, W, heavy roughing",
       [](frmMainTr& w) {
         w.optGT(0).click();
         w.optArea(5).click();
       },
       "frmTurning", 16, "'VN', 'VH'", false, "General turning insert shapes:  C, D, S, T, V, W",
       "¤1067  C, D, S, T, V, W"},
      {"round inserts, light roughing",
       [](frmMainTr& w) {
         w.optGT(1).click();
         w.optArea(3).click();
       },
       "frmTurning", 24, "'VN', 'VH'", true, "General turning insert shapes:  Round inserts", "¤1067  ¤1133"},
      {"round inserts after heavy roughing: their last area",
       [](frmMainTr& w) {
         w.optArea(5).click();
         w.optGT(1).click();
       },
       "frmTurning", 25, "'VN', 'VH'", true, "General turning insert shapes:  Round inserts", "¤1067  ¤1133"},
      {"parting and grooving, whatever the area",
       [](frmMainTr& w) {
         // Area 4 is selected first to show that it leaves no trace in the code 30.
         w.optArea(4).click();
         w.optPG1.click();
         w.optPG(1).click();
         w.optPG(0).click();
       },
       "frmPartGroov", 30, "'VG'", false, "Parting && Grooving  Parting, Grooving", "¤1072  ¤1163"},
      {"turning and profiling with parting inserts",
       [](frmMainTr& w) {
         w.optPG1.click();
         w.optPG(1).click();
       },
       "frmTurning", 40, "'VG'", false, "Parting && Grooving  Turning, Profiling", "¤1072  ¤1164"},
  };
  for (const Case& c : cases) {
    for (bool inch : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (inch ? ", inch" : ", metric"));
      ResetModuleState();
      created.clear();
      writeSettings("[Settings]\nShowIntro=False\n");
      frmMainTr& w = open();
      c.choose(w);
      w.optMetric(inch ? 1 : 0).click();
      // Kept as a copy before the click, because the choice window is closed by the time the
      // calculator is compared with it.
      const forms::Picture banner = w.Image1.picture();
      // The rule a host-started calculator asks for gives the same tokens as the hand-over.
      EXPECT_EQ(w.HeaderTokens(c.code), std::optional<std::string>(c.tokens));
      w.cmdFormelC.click();

      // Stops the case when no calculator was created, since the next lines use the first entry.
      ASSERT_EQ(created.size(), 1u);
      FakeTurningCalculator& calc = calculator();
      EXPECT_EQ(&calc, created[0].get());
      EXPECT_EQ(calc.name(), c.window);
      // Read by the fake at its load, so an area list set any later would not be seen here, even
      // though the global below would be right.
      EXPECT_EQ(calc.areaAtLoad, c.area) << "the area list is set before the calculator loads";
      EXPECT_EQ(gsArea, c.area);
      EXPECT_EQ(calc.iFormel, c.code);
      EXPECT_EQ(calc.bRound, c.round);
      EXPECT_EQ(calc.bInch, inch);
      EXPECT_EQ(calc.lblHeader.caption(), c.caption);
      EXPECT_EQ(calc.sHeaderText, c.tokens);
      EXPECT_EQ(calc.Image1.picture(), banner);
      // Guards the comparison above it: two empty pictures would also be equal.
      EXPECT_FALSE(banner.empty());
      EXPECT_TRUE(calc.visible());
      EXPECT_TRUE(calc.writes.empty()) << "no host: no box is written";
      // The name is a plain character pointer, so one side is made a string to compare the text
      // and not the address.
      EXPECT_EQ(calc.caption(), c.window == std::string("frmPartGroov") ? "Parting and grooving" : "Turning");
      EXPECT_FALSE(w.isLoaded()) << "the choice window closes itself";
      EXPECT_FALSE(gbQuitOnUnload);
      EXPECT_FALSE(gbBackToMenu);
      EXPECT_FALSE(programEnded());
      EXPECT_TRUE(prompts().empty());
    }
  }
}

TEST_F(TurningHandOverTest, TheCaptionsOnScreenMakeTheHeaderInTheCurrentLanguage) {
  // The language is read at the start, so it is written before the window opens.
  writeSettings("[Settings]\nShowIntro=False\nLang=GER\n");
  frmMainTr& w = open();
  w.optGT(1).click();
  w.cmdFormelC.click();
  EXPECT_EQ(calculator().lblHeader.caption(),
            "Plattenformen für allgemeines Drehen:  Runde Wendeschneidplatten");
  EXPECT_EQ(calculator().sHeaderText, "¤1067  ¤1133") << "the tokens stay text ids";
}

TEST_F(TurningHandOverTest, LineBreaksInACaptionBecomeCommas) {
  frmMainTr& w = open();
  w.optGT(1).click();
  // Each line break becomes a comma and a blank, including the one at the end, which is why the
  // expected header ends in ", ".
  w.optGT(1).setCaption("Round\r\ninserts\r\n");
  w.cmdFormelC.click();
  EXPECT_EQ(calculator().lblHeader.caption(), "General turning insert shapes:  Round, inserts, ");
}

TEST_F(TurningHandOverTest, BackFromTheCalculatorShowsTheChoiceItWasOpenedWith) {
  frmMainTr& w = open();
  w.optGT(1).click();
  w.optArea(3).click();
  w.optMetric(1).click();
  w.cmdFormelC.click();
  FakeTurningCalculator& calc = calculator();

  // Back loads the same window object again, so the reference taken before the hand-over is valid
  // for the checks. They cover both the options and what depends on them: the panel, the hidden
  // sixth area and the inch heading.
  calc.cmdBack.click();
  ASSERT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.visible());
  EXPECT_TRUE(w.optGT(1).value());
  EXPECT_TRUE(w.optArea(3).value());
  EXPECT_TRUE(w.optMetric(1).value());
  EXPECT_TRUE(w.Frame2(1).visible());
  EXPECT_FALSE(w.optArea(5).visible());
  EXPECT_EQ(w.Label9.caption(), "Feed (Inch/rev)");
  EXPECT_FALSE(gfrmMain->isLoaded()) << "the main window stays closed";
}

TEST_F(TurningHandOverTest, HostValuesAboveZeroGoIntoTheBoxesWhileResultsAreKept) {
  // Mixes values above zero with zeros and a negative one. Values above zero must be written; hex,
  // hm and lz must leave their boxes at the text "design", which marks an untouched box.
  auto bag = std::make_shared<clsPropertys>();
  bag->fn = 0.25;
  bag->hex = 0;
  bag->hm = -0.1;
  bag->Dc = 80;
  bag->Dc2 = 60.5;
  // Zero on purpose: the box for the entering angle then takes the insert size 12.7 from iC.
  bag->KappaR = 0;
  bag->iC = 12.7;
  bag->re = 0.8;
  bag->re2 = 0.4;  // no box of the turning calculator
  bag->ap = 2;
  bag->lz = 0;
  bag->t = 15;
  bag->n_max = 2500;
  bag->nap = 3;
  gsProduct1 = "X1";
  gsProduct2 = "Y";
  frmMainTr& w = openFromHost(bag);
  w.optGT(1).click();
  w.cmdFormelC.click();

  FakeTurningCalculator& calc = calculator();
  EXPECT_EQ(calc.caption(), "Turning  X1, Y");
  // A write made with bClear set would carry the suffix " clearing". None does, so the flag is off
  // while the boxes are filled, and the check that follows finds it on again.
  EXPECT_EQ(calc.writes, (std::vector<std::string>{"txtfn", "txtd(0)", "txtd(1)", "txtKriC", "txtre(0)",
                                                   "txtap", "txtt", "txtMaxn", "txtnap"}))
      << "in the order of the table, none while bClear is set";
  EXPECT_TRUE(calc.bClear);
  EXPECT_EQ(calc.txtfn.text(), "0.25");
  EXPECT_EQ(calc.txtHex.text(), "design");
  EXPECT_EQ(calc.txthm.text(), "design");
  EXPECT_EQ(calc.txtd(1).text(), "60.5");
  EXPECT_EQ(calc.txtKriC.text(), "12.7");
  EXPECT_EQ(calc.txtlz.text(), "design");
  EXPECT_EQ(calc.txtMaxn.text(), "2500");
  EXPECT_EQ(calc.txtnap.text(), "3");
  EXPECT_FALSE(w.isLoaded());
}

// This box is the exception to the rule that a zero leaves a box alone: with neither value it is
// emptied and does not keep its design text.
TEST_F(TurningHandOverTest, TheEnteringAngleBoxTakesKappaRElseTheInsertSizeElseIsEmptied) {
  struct Case {
    const char* name;
    double KappaR;
    double iC;
    const char* text;
  } cases[] = {
      {"entering angle first", 95, 12.7, "95"},
      {"insert size without an angle", 0, 12, "12"},
      {"neither: emptied", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModuleState();
    auto bag = std::make_shared<clsPropertys>();
    bag->KappaR = c.KappaR;
    bag->iC = c.iC;
    // General inserts are selected from the start, so the button can be clicked at once and opens
    // the turning calculator.
    openFromHost(bag).cmdFormelC.click();
    EXPECT_EQ(calculator().txtKriC.text(), c.text);
  }
}

TEST_F(TurningHandOverTest, PartingAndGroovingGetsItsOwnBoxes) {
  // The parting calculator has two corner radius boxes, so re2 is written here, while ap and
  // KappaR have no box and must not appear among the writes.
  auto bag = std::make_shared<clsPropertys>();
  bag->hex = 0.12;
  bag->Dc = 50;
  bag->a = 5;
  bag->re = 0.2;
  bag->re2 = 0.3;
  bag->la = 3;
  bag->n_max = 3000;
  bag->t = 10;
  bag->ap = 4;       // no box of the parting calculator
  bag->KappaR = 90;  // no box of the parting calculator
  // With the first product left empty the caption still gets its two blanks and the comma.
  gsProduct2 = "Y";
  frmMainTr& w = openFromHost(bag);
  w.optPG1.click();
  w.optPG(0).click();
  w.cmdFormelC.click();

  FakeTurningCalculator& calc = calculator();
  EXPECT_EQ(calc.name(), "frmPartGroov");
  EXPECT_EQ(calc.caption(), "Parting and grooving  , Y") << "two blanks even without a first product";
  // The order is that of this calculator's own table: the maximum speed comes before t here, and
  // after it for turning.
  EXPECT_EQ(calc.writes, (std::vector<std::string>{"txtHex", "txtd(0)", "txta", "txtre(0)", "txtre(1)",
                                                   "txtla", "txtMaxn", "txtt"}));
  EXPECT_EQ(calc.txtHex.text(), "0.12");
  EXPECT_EQ(calc.txtre(1).text(), "0.3");
  EXPECT_TRUE(calc.bClear);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(TurningHandOverTest, HostValuesTakeTheUsersDecimalSeparator) {
  // The number is turned into text when the box is written, so the locale must be set before the
  // button is clicked: 0.25 becomes "0,25".
  runtime::setCurrentLocale(runtime::NumberLocale{',', '.'});
  auto bag = std::make_shared<clsPropertys>();
  bag->fn = 0.25;
  openFromHost(bag).cmdFormelC.click();
  EXPECT_EQ(calculator().txtfn.text(), "0,25");
}

// Fault mended: a host call that opened a calculator directly leaves gbFromHost set without a bag; a
// main window opened after it must still hand over without failing.
TEST_F(TurningHandOverTest, WithoutABagAHostStartWritesNoValues) {
  gsProduct1 = "X1";
  // Host mode with an empty pointer: the values are skipped, but the product name does not come
  // from the bag and still reaches the caption.
  frmMainTr& w = openFromHost(nullptr);
  w.cmdFormelC.click();
  EXPECT_TRUE(prompts().empty());
  FakeTurningCalculator& calc = calculator();
  EXPECT_TRUE(calc.visible());
  EXPECT_TRUE(calc.writes.empty());
  // The flag must also be on when there was nothing to write.
  EXPECT_TRUE(calc.bClear);
  EXPECT_EQ(calc.caption(), "Turning  X1");
  EXPECT_FALSE(w.isLoaded());
}

// Fault mended: a calculator created before a hand-over error goes again; the choice window stays open
// with its choices and its flags as its activation left them.
TEST_F(TurningHandOverTest, ACalculatorOfAFailedHandOverIsUnloaded) {
  struct Case {
    const char* name;
    // Puts the failure into the new calculator before the choice window loads it. One case fails
    // while loading, the other when the window is already on screen.
    std::function<void(FakeTurningCalculator&)> fail;
  } cases[] = {
      {"its load fails",
       [](FakeTurningCalculator& c) {
         c.onLoad = [] { automation::raise(automation::err::FileNotFoundDb); };
       }},
      {"its activation fails, after it was shown",
       [](FakeTurningCalculator& c) {
         c.onActivate = [] { automation::raise(automation::err::DivisionByZero); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModuleState();
    created.clear();
    // Takes the place of the calculator the fixture would supply. The lambda refers to the current
    // case, which is valid because the hand-over happens within the same pass.
    RegisterWindow("frmTurning", [this, &c] {
      auto window = app.create<FakeTurningCalculator>(TurningCalculator::Turning);
      c.fail(*window);
      // The list keeps the calculator alive after its unload, so its state can still be checked.
      created.push_back(window);
      return window;
    });
    // Counted as a difference, so that messages from an earlier case do not matter.
    const size_t messagesBefore = services.messages().size();
    services.answerMessageBox(forms::MsgResult::OK);
    frmMainTr& w = open();
    w.optGT(1).click();
    w.optArea(2).click();
    w.cmdFormelC.click();

    ASSERT_EQ(created.size(), 1u);
    EXPECT_FALSE(created[0]->isLoaded());
    // Exactly one unload: the calculator is cleared away, and not a second time. The global
    // pointer to it must be empty too, or a later step could reach a closed window.
    EXPECT_EQ(created[0]->unloads, 1);
    EXPECT_FALSE(gfrmTurningFamily);
    EXPECT_EQ(services.messages().size(), messagesBefore + 1);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.optGT(1).value());
    EXPECT_TRUE(w.optArea(2).value());
    // A successful hand-over leaves this flag false. After a failure it must be true, as it was
    // before the click, because the choice window is still the one in use.
    EXPECT_TRUE(gbQuitOnUnload);
    EXPECT_FALSE(gbBackToMenu);
    EXPECT_FALSE(programEnded());
  }
}

TEST_F(TurningHandOverTest, ACalculatorThatIsNotPartOfTheProgramIsReported) {
  // Registers the name without anything that could create the window, so the failure comes before
  // a calculator exists.
  RegisterWindow("frmPartGroov", nullptr);
  frmMainTr& w = open();
  w.optPG1.click();
  w.optPG(0).click();
  services.answerMessageBox(forms::MsgResult::OK);
  w.cmdFormelC.click();
  ASSERT_EQ(prompts().size(), 1u);
  // The message starts with the error number, and the text follows on the next line with the name
  // of the window.
  EXPECT_EQ(prompts()[0], "429\r\nThe calculator window frmPartGroov is not part of this program");
  EXPECT_TRUE(w.isLoaded());
  EXPECT_FALSE(gfrmTurningFamily);
  // The area list is set before the calculator is created, so it holds the value for parting even
  // though the creation failed.
  EXPECT_EQ(gsArea, "'VG'");
}

}  // namespace

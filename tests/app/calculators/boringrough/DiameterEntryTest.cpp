// SPDX-License-Identifier: MIT
// The step diameters: typed into the entry box and added with Enter or by leaving it, kept in
// ascending order of value, refused when they are no diameter, removed with Delete.
#include <gtest/gtest.h>

#include "RoughTest.h"
#include "app/core/modQuorix.h"

namespace boringtest {
namespace {

using Texts = std::vector<std::string>;

class DiameterEntryTest : public RoughTest {};

TEST_F(DiameterEntryTest, DiametersStandInAscendingOrderOfValueOnceEach) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> typed;
    Texts list;
    const char* left = "";  // in the box afterwards
  } cases[] = {
      {"by value", {"95", "100", "90"}, {"90", "95", "100"}},
      {"more digits", {"100", "9.5", "95"}, {"9.5", "95", "100"}},
      {"the same text twice: left out, without a message", {"80", "80"}, {"80"}, "80"},
      {"the same value as another text", {"80", "80.0"}, {"80", "80.0"}},
      {"a leading point gets its zero", {".5"}, {"0.5"}},
      {"a decimal comma", {"80", "7,5"}, {"7,5", "80"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openRough();
    enterDiameters(*w, c.typed);
    EXPECT_EQ(entries(w->lstDc), c.list);
    EXPECT_EQ(w->txtDc.text(), c.left);
    EXPECT_EQ(services.beeps(), 0);
    dismiss(*w);
  }
}

TEST_F(DiameterEntryTest, WhatIsNoDiameterStaysInTheBox) {
  struct Case {
    const char* name;
    const char* typed;
    bool beep;
    const char* status;
  } cases[] = {
      {"an empty box", "", false, ""},
      {"letters", "8a", true, "1058"},
      {"a negative diameter", "-5", true, ""},
      {"zero", "0", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openRough();
    const int beeps = services.beeps();
    w->txtDc.enter(c.typed);
    w->txtDc.pressKey(forms::key::Return);
    EXPECT_EQ(w->lstDc.listCount(), 0);
    EXPECT_EQ(w->txtDc.text(), c.typed);
    EXPECT_EQ(services.beeps() - beeps, c.beep ? 1 : 0);
    EXPECT_EQ(w->sbStatusBar.panelText(1), *c.status ? text(1058) : "");
    if (c.beep) {
      EXPECT_EQ(w->txtDc.selLength(), static_cast<int>(std::string(c.typed).size()));
    }
    EXPECT_TRUE(w->txtDc.hasFocus());
    EXPECT_TRUE(services.messages().empty());
    dismiss(*w);
  }
}

// Checked at every key, ".5" would become "0" + "." and then "50.", "-5" lose its sign.
TEST_F(DiameterEntryTest, TypingIsNotCheckedBeforeEnter) {
  auto w = openRough();
  w->txtDc.enter(".5");
  EXPECT_EQ(w->txtDc.text(), ".5");
  w->txtDc.enter("-5");
  EXPECT_EQ(w->txtDc.text(), "-5");
  EXPECT_EQ(services.beeps(), 0);
}

TEST_F(DiameterEntryTest, LeavingTheBoxAddsItsDiameterOrKeepsTheFocus) {
  auto w = openRough();
  w->txtDc.enter("120");
  EXPECT_TRUE(w->txtL.setFocus());
  EXPECT_EQ(entries(w->lstDc), Texts{"120"});
  EXPECT_EQ(w->txtDc.text(), "");

  for (const char* refused : {"-5", "abc"}) {
    SCOPED_TRACE(refused);
    w->txtDc.enter(refused);
    EXPECT_FALSE(w->txtL.setFocus());
    EXPECT_TRUE(w->txtDc.hasFocus());
    EXPECT_EQ(entries(w->lstDc), Texts{"120"});
  }
  w->txtDc.setText("");
  EXPECT_TRUE(w->txtL.setFocus());
}

// Whoever adds to the list, and whatever the unit switch rewrites, it stays in order of value with its
// selection.
TEST_F(DiameterEntryTest, TheListKeepsItsOrderAndItsSelection) {
  auto w = openRough();
  w->lstDc.addItem("100");
  w->lstDc.addItem("90");
  w->lstDc.setListIndex(0);  // "90"
  w->lstDc.addItem("95");
  EXPECT_EQ(entries(w->lstDc), (Texts{"90", "95", "100"}));
  EXPECT_EQ(w->lstDc.text(), "90");
  w->mnuInch.click();
  EXPECT_EQ(entries(w->lstDc), (Texts{"3.543", "3.740", "3.937"}));
  EXPECT_EQ(w->lstDc.listIndex(), 0);
  w->mnuMetric.click();
  EXPECT_EQ(entries(w->lstDc), (Texts{"90", "95", "100"}));
  EXPECT_EQ(w->lstDc.text(), "90");
}

TEST_F(DiameterEntryTest, DeleteRemovesTheSelectedDiameterAndClearsTheResults) {
  auto w = readyWindow({"80", "90", "95"});
  w->results = Giving({});
  w->cmdCalc.click();
  ASSERT_EQ(w->lblVc.caption(), "155");
  w->lstDc.choose(1);
  w->lstDc.pressKey(forms::key::Delete);
  EXPECT_EQ(entries(w->lstDc), (Texts{"80", "95"}));
  EXPECT_EQ(w->lblVc.caption(), "");
  EXPECT_EQ(w->cboap.listCount(), 0);

  // Without a selection nothing is removed, the results go all the same.
  w->cmdCalc.click();
  ASSERT_EQ(w->lblVc.caption(), "155");
  w->lstDc.setListIndex(-1);
  w->lstDc.pressKey(forms::key::Delete);
  EXPECT_EQ(entries(w->lstDc), (Texts{"80", "95"}));
  EXPECT_EQ(w->lblVc.caption(), "");

  // Delete with a modifier key, or another key, does nothing.
  w->lstDc.choose(0);
  w->lstDc.pressKey(forms::key::Delete, forms::shift::Shift);
  w->lstDc.pressKey(forms::key::Back);
  EXPECT_EQ(w->lstDc.listCount(), 2);
}

}  // namespace
}  // namespace boringtest

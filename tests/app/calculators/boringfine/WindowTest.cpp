// SPDX-License-Identifier: MIT
// The fine boring window as a whole: its layout by kind and shank, the scrolled container, the defaults
// of the first activation, the texts of the tool type, and the header of a host-opened window.
#include <gtest/gtest.h>

#include "FineTest.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"

namespace boringtest {
namespace {

using namespace modQuorix;

// Opens fine boring windows of kind 31 (boring bar) and 32 (single-edge tool) and checks what
// depends on the kind, the shank option, the unit system and the host flag. Most settings must be
// in place before the window is shown, as its first activation writes defaults and captions from
// them. Later steps then act on the open window: option clicks, scrolling, a calculation, a change
// of language or a switch to another window. Answers to message boxes and pop-up menus are queued
// in services before the action that opens them.
class WindowTest : public FineTest {};

TEST_F(WindowTest, TheRegistryCreatesItByName) {
  frmBoringFine::Register();
  auto window = CreateWindow("frmBoringFine");
  // dynamic_cast turns a null pointer into null, so this fails both when nothing was created and
  // when the window is of another type.
  EXPECT_NE(dynamic_cast<frmBoringFine*>(window.get()), nullptr);
  RegisterWindow("frmBoringFine", nullptr);
}

// The bar diameter needs a boring bar with a steel shank, while L3 needs only the boring bar. The
// carbide row therefore hides one box but keeps the container's size.
TEST_F(WindowTest, TheLayoutFollowsKindAndShank) {
  struct Case {
    const char* name;
    int iFormel;
    bool carbide;
    bool type, L3, D21, scroll;
    int width, parameters, container;
  } cases[] = {
      {"boring bar, steel shank", 31, false, true, true, true, true, 11595 + 90, 4860, 7550},
      {"boring bar, carbide shank", 31, true, true, true, false, true, 11595 + 90, 4860, 7550},
      {"single-edge tool", 32, false, false, false, false, false, 11450, 3615, 6285},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openFine(c.iFormel);
    if (c.carbide) w->optType(1).click();
    EXPECT_EQ(w->fraType.visible(), c.type);
    EXPECT_EQ(w->lblParam(20).visible(), c.L3);
    EXPECT_EQ(w->txtL3.visible(), c.L3);
    EXPECT_EQ(w->lblParam(21).visible(), c.L3);
    EXPECT_EQ(w->lblParam(18).visible(), c.D21);
    EXPECT_EQ(w->txtD21.visible(), c.D21);
    EXPECT_EQ(w->lblParam(19).visible(), c.D21);
    EXPECT_EQ(w->scrWindow.visible(), c.scroll);
    EXPECT_EQ(w->width(), c.width);
    EXPECT_EQ(w->fraFrame(2).height(), c.parameters);
    EXPECT_EQ(w->picContainer.height(), c.container);
    EXPECT_EQ(w->scrWindow.min(), 1200);
    // The scroll value is the container's top, so the maximum is the top at which its bottom edge
    // meets the status bar. A container taller than the room puts this maximum below the minimum
    // of 1200.
    EXPECT_EQ(w->scrWindow.max(), w->scaleHeight() - w->sbStatusBar.height() - c.container);
    dismiss(*w);
  }
}

TEST_F(WindowTest, TheShankChoiceKeepsTheBarDiameter) {
  auto w = openFine(31);
  EXPECT_TRUE(w->optType(0).value());
  w->txtD21.setText("40");
  // Choosing carbide hides the bar diameter without clearing it, so the value is there again when
  // the steel shank is chosen.
  w->optType(1).click();
  EXPECT_FALSE(w->txtD21.visible());
  EXPECT_TRUE(w->txtL3.visible());
  w->optType(0).click();
  EXPECT_TRUE(w->txtD21.visible());
  EXPECT_EQ(w->txtD21.text(), "40");
}

TEST_F(WindowTest, TheContainerScrollsAndACalculationBringsItBack) {
  auto w = readyWindow();
  // Without this the scrolling below would prove nothing, as the container would have no hidden
  // part to bring up.
  ASSERT_LT(w->scrWindow.max(), 1200) << "the container is taller than the room under the banner";
  EXPECT_EQ(w->picContainer.top(), 1200);
  w->scrWindow.scrollTo(w->scrWindow.max());
  EXPECT_EQ(w->picContainer.top(), w->scrWindow.max());
  EXPECT_EQ(w->picContainer.top() + w->picContainer.height(), w->scaleHeight() - w->sbStatusBar.height());
  w->results = Giving({});
  w->cmdCalc.click();
  EXPECT_EQ(w->scrWindow.value(), 1200);
  EXPECT_EQ(w->picContainer.top(), 1200);

  // A refusal reached the component too; a refused input did not.
  w->scrWindow.scrollTo(w->scrWindow.max());
  // Returning false with ErrMsg set is how the component refuses; the window shows the message,
  // hence the answer queued before the click.
  w->results = [](Rennick::TurningComponent& c) {
    c.ErrMsg = "L3";
    return false;
  };
  services.answerMessageBox(forms::MsgResult::OK);
  w->cmdCalc.click();
  EXPECT_EQ(w->picContainer.top(), 1200);
  w->scrWindow.scrollTo(w->scrWindow.max());
  // An empty diameter is refused by the window itself, before the component is called, and the
  // container stays where it was scrolled to.
  w->txtd.setText("");
  services.answerMessageBox(forms::MsgResult::OK);
  w->cmdCalc.click();
  EXPECT_EQ(w->picContainer.top(), w->scrWindow.max());
}

TEST_F(WindowTest, TheFirstActivationWritesTheDefaultsOfKindAndUnits) {
  struct Case {
    const char* name;
    int iFormel;
    bool inch;
    bool host;
    const char *fz, *ap;
    // The first of three consecutive text numbers: 1196 is the frame's caption, 1197 and 1198
    // those of its two options; for the single edge they are 1199 to 1201.
    int typeTexts;
  } cases[] = {
      {"boring bar, metric", 31, false, false, "0.1", "", 1196},
      {"single edge, metric", 32, false, false, "0.1", "", 1199},
      {"boring bar, inch", 31, true, false, "0.004", "0.000", 1196},
      {"host, inch: the boxes are the host's", 31, true, true, "0.1", "", 1196},
  };
  installChoiceMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the window opens, because the first activation depends on it: with a host the
    // inch defaults 0.004 and 0.000 are not written.
    gbFromHost = c.host;
    auto w = openFine(c.iFormel, c.inch);
    EXPECT_EQ(w->txtfz.text(), c.fz);
    EXPECT_EQ(w->txtap.text(), c.ap);
    EXPECT_EQ(w->txtMaxn.text(), "10000");
    EXPECT_EQ(w->fraType.caption(), text(c.typeTexts));
    EXPECT_EQ(w->optType(0).caption(), text(c.typeTexts + 1));
    EXPECT_EQ(w->optType(1).caption(), text(c.typeTexts + 2));
    EXPECT_EQ(w->mnuInch.checked(), c.inch);
    EXPECT_EQ(w->mnuMetric.checked(), !c.inch);
    EXPECT_EQ(w->lblParam(0).caption(), text(c.inch ? 1161 : 1115));
    EXPECT_EQ(w->lblParam(5).caption(), c.inch ? text(1046) + "/rev" : "mm/rev");
    EXPECT_EQ(w->lblParam(1).caption(), "\u00B0");
    // Measured from the label's current width, as its caption is another text in inch than in
    // metric.
    EXPECT_EQ(w->Image3.left(), w->lblParam(0).left() + w->lblParam(0).width() + 50);
    EXPECT_TRUE(w->cmdCalc.isDefault());
    EXPECT_EQ(w->caption(), text(1101));
    dismiss(*w);
  }
}

TEST_F(WindowTest, ALanguageChangeGivesTheToolTypeTextsOfTheKind) {
  for (int iFormel : {31, 32}) {
    SCOPED_TRACE(iFormel);
    auto w = openFine(iFormel, true);
    // Queued first, since the double click opens the menu and takes the pick at once.
    services.pickFromPopup("mnuFRE");
    w->Image1.dblClick();
    const int first = iFormel == 31 ? 1196 : 1199;
    EXPECT_EQ(w->fraType.caption(), text(first));
    EXPECT_EQ(w->optType(0).caption(), text(first + 1));
    EXPECT_EQ(w->optType(1).caption(), text(first + 2));
    // Captions that depend on the units must come back in the inch wording, not the metric one,
    // when the language changes.
    EXPECT_EQ(w->lblParam(0).caption(), text(1161));
    EXPECT_EQ(w->lblRes(5).caption(), text(1046) + "\u00B3/min");
    // The language is global and would otherwise carry over into the next pass and later tests.
    gsLanguage = "ENG";
    dismiss(*w);
  }
}

TEST_F(WindowTest, AHostOpenedWindowBuildsItsHeaderAndKeepsItsValuesThroughOtherWindows) {
  installChoiceMenu();
  gbFromHost = true;
  auto open = [&](int iFormel) {
    auto w = loadWindow<TestBoringFine>();
    w->iFormel = iFormel;
    w->bInch = true;
    w->cmdBack.setEnabled(false);
    w->show();
    // bClear is off only while the values are put into the boxes, and on again before the window
    // is handed over.
    w->bClear = false;
    w->presetBox(w->txtMaxn, "4000");
    w->presetBox(w->txtfz, "0.004");
    w->setFeedInput(1);
    w->bClear = true;
    return w;
  };
  auto bar = open(31);
  EXPECT_EQ(bar->sHeaderText, "\u00A41101 \u00A41119");
  EXPECT_EQ(bar->lblHeader.caption().find(text(1101)), 0u);
  EXPECT_NE(bar->lblHeader.caption().find(text(1119)), std::string::npos);
  auto edge = open(32);
  EXPECT_EQ(edge->sHeaderText, "\u00A41101 \u00A41089");
  // Activating the windows in turn must not run the first activation's defaults again. The limit
  // of 4000 would become 10000 and the empty txtap 0.000; the feed alone would not show it,
  // because 0.004 is also the inch default.
  bar->activate();
  edge->activate();
  bar->activate();
  for (auto* w : {bar.get(), edge.get()}) {
    EXPECT_EQ(w->txtMaxn.text(), "4000");
    EXPECT_EQ(w->txtfz.text(), "0.004");
    EXPECT_EQ(w->txtap.text(), "");
  }
  EXPECT_FALSE(gfrmMainDr);
}

TEST_F(WindowTest, TheRightButtonOpensThePopUpMenuAnywhereOnTheContainer) {
  auto w = openFine();
  // The list type is spelled out because the pointers are of different control types, from which
  // none could be deduced.
  for (forms::Control* control : std::initializer_list<forms::Control*>{&w->picContainer, &w->fraFrame(2),
                                                                        &w->lblRes(19), &w->Image1}) {
    SCOPED_TRACE(control->displayName());
    services.pickFromPopup("");
    control->mouseUp(2);
    EXPECT_EQ(services.popups().back(), "mnuPopUp");
  }
}

}  // namespace
}  // namespace boringtest

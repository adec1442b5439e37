// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "DemoForm.h"
#include "LayeredMenuForm.h"
#include "RaisedError.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Captions.h"
#include "platform/forms/testing/FormsTest.h"

namespace {

using Events = std::vector<std::string>;

// Drives the controls of a DemoForm and compares the list of events that its handlers record, in
// order. SetUp shows the form and then clears the list, so a test starts without the events of
// loading. The focus is on txtfn at that point, which is why the first user action on another
// control logs its Validate and LostFocus first. Property setters stand for code, while click,
// enter, pressKey and slideTo stand for the user and move the focus or obey the enabled state.
// Refused calls are compared by number through errorOf.
class ControlEventsTest : public forms::testing::FormsTest {
 protected:
  void SetUp() override {
    form = app.create<DemoForm>();
    form->show();
    form->events.clear();
  }
  // The entries take the indexes 0 to 2, so 3 is the first index past the end.
  void fillGroups() {
    for (const char* g : {"P1", "P2", "M1"}) form->cboQRG.addItem(g);
  }
  std::shared_ptr<DemoForm> form;
};

// Writing the same text again is silent, while emptying the box is a change; its entry ends in the
// space before the empty text.
TEST_F(ControlEventsTest, TextWriteRaisesChangeOnlyWhenTheTextChanges) {
  form->txtfn.setText("0.3");
  form->txtfn.setText("0.3");
  form->txtfn.setText("");
  EXPECT_EQ(form->events, (Events{"txtfn_Change 0.3", "txtfn_Change "}));
}

TEST_F(ControlEventsTest, ChangeRunsInsideTheWriteBeforeTheWriterGoesOn) {
  // The handler reads this flag while setText is still running. If Change came later, both writes
  // would find it true and log "clears" twice.
  bool clear = true;
  form->txtap.Change = [&] { form->events.push_back(clear ? "clears" : "keeps"); };
  form->cmdBack.Click = [&] {
    clear = false;
    form->txtap.setText("2.5");
    clear = true;
    form->txtap.setText("3");
  };
  // The click first takes the focus from txtfn, so that box's two events come before those of the
  // handler.
  form->cmdBack.click();
  EXPECT_EQ(form->events, (Events{"txtfn_Validate", "txtfn_LostFocus", "keeps", "clears"}));
}

TEST_F(ControlEventsTest, SelectingAListEntryFromCodeRunsClickNestedAtOnce) {
  fillGroups();
  form->lstPass.addItem("1");
  form->lstPass.addItem("2");
  // A cascade: the group choice selects a pass, whose Click runs before the group handler goes on.
  form->cboQRG.Click = [&] {
    form->events.push_back("group " + form->cboQRG.text());
    form->lstPass.setListIndex(1);
    form->events.push_back("group done");
  };
  // The entry is found without regard to case: "p2" selects P2, and text() then gives the entry's
  // own spelling.
  form->cboQRG.setText("p2");
  EXPECT_EQ(form->cboQRG.listIndex(), 1);
  EXPECT_EQ(form->events, (Events{"group P2", "lstPass_Click 1", "group done"}));
}

// A combo box clicks on an assignment even if the index stays the same; a list box clicks only
// when it changes. The cases share one form, so each starts from the selection that the one before
// left.
TEST_F(ControlEventsTest, ListIndexAssignmentRules) {
  fillGroups();
  form->lstPass.addItem("1");
  struct Case {
    const char* name;
    std::function<void()> act;
    Events events;
  } cases[] = {
      {"combo: every assignment clicks",
       [&] { form->cboQRG.setListIndex(0), form->cboQRG.setListIndex(0); },
       {"cboQRG_Click 0", "cboQRG_Click 0"}},
      {"combo: back to none clicks too", [&] { form->cboQRG.setListIndex(-1); }, {"cboQRG_Click -1"}},
      {"list box: only a change clicks",
       [&] { form->lstPass.setListIndex(0), form->lstPass.setListIndex(0); },
       {"lstPass_Click 0"}},
      {"clear raises nothing", [&] { form->lstPass.clear(); }, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->events.clear();
    c.act();
    EXPECT_EQ(form->events, c.events);
  }
  // clear raised no event, but it did drop the selection.
  EXPECT_EQ(form->lstPass.listIndex(), -1);
}

// The number depends on the operation: 383 for a text outside the list, 380 for an index that
// cannot be assigned, 381 for reading or writing an entry that does not exist, 5 for removing one.
TEST_F(ControlEventsTest, ListErrorsOfThePlatform) {
  fillGroups();
  struct Case {
    const char* name;
    std::function<void()> act;
    int error;
  } cases[] = {
      {"text not in a drop-down list", [&] { form->cboQRG.setText("K9"); }, 383},
      {"empty text in a drop-down list", [&] { form->cboQRG.setText(""); }, 383},
      {"list index past the end", [&] { form->cboQRG.setListIndex(3); }, 380},
      {"list index below -1", [&] { form->cboQRG.setListIndex(-2); }, 380},
      {"entry past the end", [&] { (void)form->cboQRG.list(3); }, 381},
      {"item data past the end", [&] { form->cboQRG.setItemData(5, 1); }, 381},
      {"remove past the end", [&] { form->cboQRG.removeItem(3); }, 5},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOf(c.act), c.error);
  }
  // The refused calls must leave no trace: nothing is selected and no handler has run.
  EXPECT_EQ(form->cboQRG.listIndex(), -1);
  EXPECT_TRUE(form->events.empty());
}

TEST_F(ControlEventsTest, ListEntriesKeepItemDataSortedPlaceAndSelection) {
  form->lstPass.setSorted(true);
  for (const char* t : {"b", "C", "a"}) {
    form->lstPass.addItem(t);
    // Sorting decides where an entry lands, so newIndex has to be asked after each addItem: "a" is
    // added last and gets index 0.
    form->lstPass.setItemData(form->lstPass.newIndex(), t[0]);
  }
  // The order ignores case: a, b, C. By character code C would come first.
  EXPECT_EQ(form->lstPass.list(0), "a");
  EXPECT_EQ(form->lstPass.list(2), "C");
  EXPECT_EQ(form->lstPass.itemData(1), 'b');
  form->lstPass.setListIndex(1);
  // "0" sorts before "a", so the selected "b" moves from index 1 to 2.
  form->lstPass.addItem("0");
  EXPECT_EQ(form->lstPass.listIndex(), 2);  // the selection moves with its entry
  // Removing the selected entry leaves nothing selected; the selection does not pass to a
  // neighbour.
  form->lstPass.removeItem(2);
  EXPECT_EQ(form->lstPass.listIndex(), -1);
  EXPECT_EQ(form->lstPass.text(), "");
}

TEST_F(ControlEventsTest, ComboWithEditFieldWritesTextAndSelectsQuietly) {
  // With an edit field, a text outside the list is accepted instead of raising 383; it only leaves
  // listIndex at -1.
  form->cboQRG.setStyle(forms::ComboStyle::DropDownCombo);
  fillGroups();
  form->cboQRG.Change = [&] { form->events.push_back("cboQRG_Change " + form->cboQRG.text()); };
  form->cboQRG.setText("M1");
  form->cboQRG.setText("free text");
  EXPECT_EQ(form->cboQRG.listIndex(), -1);
  // Choosing by index raises Click alone, although the text changes from "free text" to P1.
  form->cboQRG.setListIndex(0);
  EXPECT_EQ(form->cboQRG.text(), "P1");
  EXPECT_EQ(form->events, (Events{"cboQRG_Change M1", "cboQRG_Change free text", "cboQRG_Click 0"}));
}

// Only an option that becomes selected clicks. Losing the selection to another option, being set
// again and being set to false are all silent, so five assignments log two clicks.
TEST_F(ControlEventsTest, OptionGroupsMayHaveNoneSelected) {
  form->optShape(1).setValue(true);
  form->optShape(2).setValue(true);
  form->optShape(2).setValue(true);
  EXPECT_FALSE(form->optShape(1).value());
  form->optShape(2).setValue(false);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(form->optShape(i).value());
  EXPECT_EQ(form->events, (Events{"optShape_Click 1", "optShape_Click 2"}));
}

TEST_F(ControlEventsTest, OptionsOfOtherContainersAreOtherGroups) {
  forms::OptionButton& shape = form->optShape(0);
  // This option is not put into the container of the optShape options, so selecting one of those
  // must leave it selected.
  forms::OptionButton other{*form, "optOther"};
  other.setValue(true);
  shape.setValue(true);
  EXPECT_TRUE(other.value());
  EXPECT_TRUE(shape.value());
}

// Assigning the value moves no focus; click does, so txtfn's events come between the two clicks.
// The refused value 3 adds nothing to the list.
TEST_F(ControlEventsTest, CheckBoxValueRaisesClickWhenItChanges) {
  form->chkWiper.setValue(forms::CheckBox::Checked);
  form->chkWiper.setValue(forms::CheckBox::Checked);
  form->chkWiper.click();
  EXPECT_EQ(errorOf([&] { form->chkWiper.setValue(3); }), 380);
  EXPECT_EQ(form->events,
            (Events{"chkWiper_Click 1", "txtfn_Validate", "txtfn_LostFocus", "chkWiper_Click 0"}));
}

TEST_F(ControlEventsTest, ValidateCancelKeepsTheFocusAndSwallowsTheClick) {
  // The button is disabled at the start. Left so, it would ignore the click and the test would say
  // nothing about Validate.
  form->cmdCalc.setEnabled(true);
  form->txtfn.setFocus();
  form->events.clear();
  // A refused Validate stops the whole action: no LostFocus, no Click, and the focus stays in the
  // box.
  form->refuseValidate = true;
  form->cmdCalc.click();
  EXPECT_EQ(form->events, (Events{"txtfn_Validate"}));
  EXPECT_TRUE(form->txtfn.hasFocus());

  form->events.clear();
  form->refuseValidate = false;
  form->cmdCalc.click();
  EXPECT_EQ(form->events, (Events{"txtfn_Validate", "txtfn_LostFocus", "cmdCalc_Click"}));
  EXPECT_TRUE(form->cmdCalc.hasFocus());
}

TEST_F(ControlEventsTest, FocusMovesRunValidateLostFocusGotFocus) {
  form->txtfn.setFocus();
  form->events.clear();
  form->txtap.setFocus();
  EXPECT_EQ(form->events, (Events{"txtfn_Validate", "txtfn_LostFocus", "txtap_GotFocus"}));
  form->events.clear();
  // The control that receives the focus decides whether Validate runs: txtfn is not validated on
  // the way to txtap, though it still loses the focus.
  form->txtap.setCausesValidation(false);
  form->txtfn.setFocus();
  form->txtap.setFocus();
  EXPECT_EQ(form->events, (Events{"txtfn_GotFocus", "txtfn_LostFocus", "txtap_GotFocus"}));
}

TEST_F(ControlEventsTest, FocusNeedsAnEnabledVisibleControl) {
  form->txtfn.setEnabled(false);
  EXPECT_EQ(errorOf([&] { form->txtfn.setFocus(); }), 5);
  // Only the frame is hidden; txtap cannot take the focus because what contains it is not visible.
  form->fraInput.setVisible(false);
  EXPECT_EQ(errorOf([&] { form->txtap.setFocus(); }), 5);
  EXPECT_EQ(errorOf([&] { form->lblVc.setFocus(); }), 5);
}

TEST_F(ControlEventsTest, TypingRaisesKeysAndOneChangePerCharacter) {
  // The old text shows that enter replaces rather than appends: the first change gives "0", not
  // "90".
  form->txtfn.setText("9");
  form->events.clear();
  form->txtfn.enter("0.x3");  // x is swallowed by KeyPress
  EXPECT_EQ(form->txtfn.text(), "0.3");
  // The list holds key events as well, so the changes are picked out by their prefix. Four keys
  // give three changes, since x never reaches the text.
  Events changes;
  for (auto& e : form->events)
    if (e.rfind("txtfn_Change", 0) == 0) changes.push_back(e);
  EXPECT_EQ(changes, (Events{"txtfn_Change 0", "txtfn_Change 0.", "txtfn_Change 0.3"}));
  EXPECT_EQ(form->events.front(), "Form_KeyDown 48 0");  // key preview: the form sees keys first
}

TEST_F(ControlEventsTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
  form->txtfn.setFocus();
  form->events.clear();
  // With the button enabled, Return goes to it before the form sees a key, so the log holds just
  // one Form_KeyDown. Neither button takes the focus, so there is no Validate either.
  form->pressKey(forms::key::Return);  // default button disabled: the key goes on to the box
  form->cmdCalc.setEnabled(true);
  form->pressKey(forms::key::Return);
  form->pressKey(forms::key::Escape);
  EXPECT_EQ(form->events, (Events{"Form_KeyDown 13 0", "cmdCalc_Click", "cmdBack_Click"}));
  EXPECT_TRUE(form->txtfn.hasFocus());
}

TEST_F(ControlEventsTest, TabMovesToTheNextTabStop) {
  form->txtfn.setFocus();
  // txtap lies between the two boxes in the tab order. Without a tab stop it is skipped, and Shift
  // with Tab goes back the same way.
  form->txtap.setTabStop(false);
  form->pressKey(forms::key::Tab);
  EXPECT_TRUE(form->cboQRG.hasFocus());
  form->pressKey(forms::key::Tab, forms::shift::Shift);
  EXPECT_TRUE(form->txtfn.hasFocus());
}

// The entry holds the index 1 of the element and then 2 for the right button. An index without an
// element raises 340, and control finds an element by its array's name and index.
TEST_F(ControlEventsTest, ControlArrayEventsCarryTheIndex) {
  form->lblRes(1).mouseUp(forms::mouse::Right);
  EXPECT_EQ(form->events, (Events{"lblRes_MouseUp 1 2"}));
  EXPECT_EQ(errorOf([&] { form->lblRes(7); }), 340);
  EXPECT_EQ(form->lblRes(1).displayName(), "lblRes(1)");
  EXPECT_EQ(form->control("LBLRES", 1), &form->lblRes(1));
}

TEST_F(ControlEventsTest, LabelCaptionRaisesChangeAndAutoSizeFollowsTheText) {
  int changes = 0;
  form->lblfn.Change = [&] { ++changes; };
  form->lblfn.setAutoSize(true);
  form->lblfn.setFontSize(10);
  form->lblfn.setCaption("abcd");
  form->lblfn.setCaption("abcd");
  // The second, equal caption raised nothing.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form->lblfn.width(), 400);  // 4 characters of half an em at 10 points
  // A new font size alone resizes the label: 4 characters of 80 twips make 320.
  form->lblfn.setFontSize(8);
  EXPECT_EQ(form->lblfn.width(), 320);
}

// Width is the longest line and height the number of lines: "ab", "abcdef", "abc" give 6 * 100 =
// 600 and 3 * 250 = 750. CR LF counts as one break. "Ø 12" is four characters but five bytes in
// UTF-8, so its width of 400 shows that characters are counted.
TEST_F(ControlEventsTest, AnAutoSizedLabelTakesTheWidestLineAndEveryLinesHeight) {
  struct Case {
    const char* name;
    const char* caption;
    int width;   // at 10 points: 100 twips a character
    int height;  // 250 twips a line
  } cases[] = {
      {"one line", "abcd", 400, 250},
      {"CR LF breaks", "ab\r\nabcdef\r\nabc", 600, 750},
      {"LF breaks", "abcdef\nab", 600, 500},
      {"a break at the end starts an empty line", "abc\r\n", 300, 500},
      {"empty lines count", "\r\n\r\nab", 200, 750},
      {"no text: one empty line", "", 0, 250},
      {"characters, not bytes", "Ø 12\n€", 400, 500},
  };
  form->lblfn.setAutoSize(true);
  form->lblfn.setFontSize(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->lblfn.setCaption(c.caption);
    EXPECT_EQ(form->lblfn.width(), c.width);
    EXPECT_EQ(form->lblfn.height(), c.height);
  }
}

TEST_F(ControlEventsTest, SliderPropertiesRaiseNoEventsAndMaxCannotFallBelowMin) {
  // A value above the maximum is brought down to 200 without an error, unlike the scroll bar,
  // which raises 380.
  form->slVc.setValue(500);
  EXPECT_EQ(form->slVc.value(), 200);
  EXPECT_EQ(errorOf([&] { form->slVc.setMax(50); }), 380);
  EXPECT_EQ(form->slVc.max(), 200);
  EXPECT_TRUE(form->events.empty());
  // Sliding is the user's doing: it takes the focus, then raises Scroll and Click. The same value
  // set from code would raise neither.
  form->slVc.slideTo(120);
  EXPECT_EQ(form->events, (Events{"txtfn_Validate", "txtfn_LostFocus", "slVc_Scroll", "slVc_Click 120"}));
}

// Only a real change raises Change, and the refused 11 logs nothing.
TEST_F(ControlEventsTest, ScrollBarValueRaisesChange) {
  form->hsbZoom.setValue(4);
  form->hsbZoom.setValue(4);
  EXPECT_EQ(errorOf([&] { form->hsbZoom.setValue(11); }), 380);
  EXPECT_EQ(form->events, (Events{"hsbZoom_Change 4"}));
}

TEST_F(ControlEventsTest, GridRowsCellsAndCurrentCell) {
  forms::Grid& g = form->fgap;
  // Drops the rows of the design, so that the next addItem fills row 0.
  g.setRows(0);
  g.addItem("Brinell\tTensile Strength\tVickers");
  // Tabs separate the cells. A row with fewer fields than columns leaves the rest empty, and two
  // tabs in a row leave an empty cell between them.
  g.addItem("HB\tN/mm2");
  g.addItem("100\t\t105");
  g.addItem("120\t400\t126\textra field");
  // Rows 0 and 1 become headings, so the current row moves to 2, the first row of data.
  g.setFixedRows(2);
  EXPECT_EQ(g.rows(), 4);
  EXPECT_EQ(g.textMatrix(2, 2), "105");
  EXPECT_EQ(g.textMatrix(2, 1), "");
  EXPECT_EQ(g.textMatrix(1, 2), "");
  EXPECT_EQ(g.row(), 2);  // the first data row is current before any click
  // The double click makes its cell current, and text() and setCellAlignment work on the current
  // cell: after setCol(1) that is row 3, column 1.
  g.dblClickCell(3, 0);
  EXPECT_EQ(g.text(), "120");
  EXPECT_EQ(form->events.back(), "fgap_DblClick 3");
  g.setCol(1);
  g.setCellAlignment(forms::Alignment::Center);
  EXPECT_EQ(g.cellAlignment(3, 1), forms::Alignment::Center);
  EXPECT_EQ(errorOf([&] { (void)g.textMatrix(4, 0); }), 381);
  // Five fixed rows do not fit into four rows. Removing all the rows below brings the fixed rows
  // down to 0 as well.
  EXPECT_EQ(errorOf([&] { g.setFixedRows(5); }), 380);
  g.setRows(0);
  EXPECT_EQ(g.fixedRows(), 0);
  EXPECT_EQ(g.colWidth(2), -1);  // the columns outlive the rows
}

// A cell's colour of 0 stands for no colour of its own, which is also how a colour is taken back.
TEST_F(ControlEventsTest, GridCellBackColorBelongsToTheCurrentCell) {
  forms::Grid& g = form->fgap;
  g.setRows(0);
  for (const char* row : {"Pass\tap", "1\t0.25", "2\t0.20"}) g.addItem(row);
  g.setFixedRows(1);
  g.setRow(1);
  g.setCol(2);
  g.setCellBackColor(forms::colors::Red);
  EXPECT_EQ(g.cellBackColor(), forms::colors::Red);
  EXPECT_EQ(g.cellBackColor(1, 2), forms::colors::Red);
  EXPECT_EQ(g.cellBackColor(1, 1), 0u);  // its neighbours keep the grid's colours
  EXPECT_EQ(g.cellBackColor(2, 2), 0u);
  g.setRow(2);
  EXPECT_EQ(g.cellBackColor(), 0u);
  // Inserting at row 1 pushes the red row from 1 to 2. The new row must not inherit its colour.
  g.addItem("0\t0.00", 1);  // the colour moves with its row
  EXPECT_EQ(g.cellBackColor(2, 2), forms::colors::Red);
  EXPECT_EQ(g.cellBackColor(1, 2), 0u);
  g.setRow(2);
  g.setCellBackColor(0);  // back to the grid's colours
  EXPECT_EQ(g.cellBackColor(2, 2), 0u);
  g.setCellBackColor(forms::colors::Blue);
  // clear keeps the rows, so cell (2, 2) can still be read afterwards. With four rows, row 4 is
  // the first to raise 381.
  g.clear();
  EXPECT_EQ(g.cellBackColor(2, 2), 0u);
  EXPECT_EQ(errorOf([&] { (void)g.cellBackColor(4, 0); }), 381);
  g.setCellBackColor(forms::colors::Blue);
  // The coloured cell set just before must not survive the unload; the form object stays usable
  // and its grid is the design's again.
  form->unload();
  EXPECT_EQ(form->fgap.cellBackColor(1, 1), 0u);  // the design's grid has no colours
  form->fgap.setRows(0);
  // Without rows there is no current cell to colour.
  EXPECT_EQ(errorOf([&] { form->fgap.setCellBackColor(forms::colors::Red); }), 381);
}

TEST_F(ControlEventsTest, GridCellFontBoldBelongsToTheCurrentCell) {
  forms::Grid& g = form->fgap;
  g.setRows(0);
  for (const char* row : {"Profile\tId", "ISO metric\tM", "UN\tUN"}) g.addItem(row);
  g.setFixedRows(1);
  g.setRow(2);
  // The write goes to one cell at a time, so a bold row needs one pass per column. Clearing column
  // 0 later leaves column 1 bold.
  for (int col : {0, 1}) {
    g.setCol(col);
    g.setCellFontBold(true);
  }
  EXPECT_TRUE(g.cellFontBold());
  EXPECT_TRUE(g.cellFontBold(2, 0));
  EXPECT_FALSE(g.cellFontBold(1, 0));
  g.setRow(1);
  EXPECT_FALSE(g.cellFontBold());
  g.setRow(2);
  g.setCol(0);
  g.setCellFontBold(false);
  EXPECT_FALSE(g.cellFontBold(2, 0));
  EXPECT_TRUE(g.cellFontBold(2, 1));
  EXPECT_EQ(errorOf([&] { (void)g.cellFontBold(3, 0); }), 381);
  form->unload();
  // Gives the grid of the design enough rows for cell (2, 1) to exist.
  form->fgap.setRows(3);
  EXPECT_FALSE(form->fgap.cellFontBold(2, 1));  // the design's grid has none
}

TEST_F(ControlEventsTest, GridClicksOnHeadingsOrTheEmptyAreaKeepTheCurrentRow) {
  forms::Grid& g = form->fgap;
  g.Click = [&] {
    form->events.push_back("fgap_Click " + std::to_string(g.row()) + "," + std::to_string(g.col()));
  };
  g.setRows(0);
  for (const char* row : {"Profile\tId", "ISO metric\tM", "UN\tUN"}) g.addItem(row);
  g.setFixedRows(1);
  // Takes the focus and makes (2, 1) current, so that the list can be cleared of focus events
  // before the clicks that count.
  g.clickCell(2, 1);
  form->events.clear();  // the focus's own events
  g.clickCell(2, 1);
  // Click is raised here and below the last row too, but the current cell stays at 2,1. A handler
  // that reads row() therefore gets the row chosen before. The double click logs a Click first and
  // then its DblClick.
  g.clickCell(0, 0);    // the heading row
  g.clickCell(-1, -1);  // below the last row
  g.dblClickCell(0, 1);
  EXPECT_EQ(form->events, (Events{"fgap_Click 2,1", "fgap_Click 2,1", "fgap_Click 2,1", "fgap_Click 2,1",
                                  "fgap_DblClick 2"}));
  form->events.clear();
  // Only the heading row is left, so the current row falls back to 0, while the column stays 1.
  g.setRows(1);  // headings only: nothing to choose
  g.clickCell(0, 1);
  g.clickCell(-1, -1);
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(form->events, (Events{"fgap_Click 0,1", "fgap_Click 0,1"}));
}

TEST_F(ControlEventsTest, AWindowPlacesItsOwnMenusBetweenThoseOfItsBase) {
  auto layered = app.create<LayeredMenuForm>();
  // Loaded but not shown; the menu bar is in place without a visible window.
  layered->load();
  using Bar = std::vector<forms::Menu*>;
  EXPECT_EQ(layered->menuBar(), (Bar{&layered->mnuFile, &layered->mnuValues, &layered->mnuFormula,
                                     &layered->mnuOptions, &layered->mnuHelp}));
  layered->mnuValues.setVisible(false);
  // The first argument is the menu to move, the second the one it goes in front of. Formula leaves
  // its old place, so it appears once, and the hidden Values menu is not in the bar at all.
  layered->placeMenuBefore(layered->mnuFormula, layered->mnuFile);  // placed again: the last place holds
  EXPECT_EQ(layered->menuBar(),
            (Bar{&layered->mnuFormula, &layered->mnuFile, &layered->mnuOptions, &layered->mnuHelp}));
  // Only menus of the bar itself can be placed: an entry inside a menu is refused, and so is a
  // target that belongs to another form.
  EXPECT_EQ(errorOf([&] { layered->placeMenuBefore(layered->mnuValuesReset, layered->mnuFile); }), 5);
  EXPECT_EQ(errorOf([&] { layered->placeMenuBefore(layered->mnuFile, form->mnuFile); }), 5);
  layered->mnuFormula.click();
  EXPECT_EQ(layered->clicks, (std::vector<std::string>{"mnuFormula_Click"}));
}

// The Save As entry adds nothing to the log. A disabled parent silences its entries although they
// stay enabled themselves; unlike a hidden menu, it remains in the bar.
TEST_F(ControlEventsTest, MenusClickOnlyWhenEnabled) {
  form->mnuFileSaveAs.click();
  form->mnuFileExit.click();
  form->mnuFile.setEnabled(false);
  form->mnuFileExit.click();
  EXPECT_EQ(form->events, (Events{"mnuFileExit_Click"}));
  EXPECT_EQ(form->menuBar(), (std::vector<forms::Menu*>{&form->mnuFile}));
}

TEST_F(ControlEventsTest, DisabledControlsTakeNoUserInputButCodeStillRaises) {
  form->cmdCalc.click();
  EXPECT_TRUE(form->events.empty());
  // Setting the value from code runs Click even on a disabled button, and no focus events come
  // with it.
  form->cmdCalc.setValue(true);
  EXPECT_EQ(form->events, (Events{"cmdCalc_Click"}));
}

TEST_F(ControlEventsTest, ControlsAreFoundByNameWithoutRegardToCase) {
  EXPECT_EQ(form->find<forms::ComboBox>("CBOqrg"), &form->cboQRG);
  // A name that exists with another type gives a null pointer, as an unknown name does, so callers
  // have to check the result.
  EXPECT_EQ(form->find<forms::TextBox>("cboQRG"), nullptr);
  EXPECT_EQ(form->control("nothing"), nullptr);
  EXPECT_EQ(form->controls().front(), &form->fraInput);
}

}  // namespace

namespace {

// Reopening the unnamed namespace continues the same one, so the fixture is still visible here.
TEST_F(ControlEventsTest, CaptionsAreReachedThroughAnyControl) {
  // A localisation pass in the manner of the windows': every control with a text id in its tag.
  for (forms::Control* c : form->controls()) {
    // Controls without a tag keep their design caption, such as "Close". hasCaption has to be
    // asked first, because setCaptionOf raises 438 for a control like a text box.
    if (c->tag().empty() || !forms::hasCaption(*c)) continue;
    forms::setCaptionOf(*c, "text " + c->tag());
  }
  EXPECT_EQ(form->lblfn.caption(), "text 1104");
  EXPECT_EQ(forms::captionOf(form->lblRes(0)), "text 1047");
  EXPECT_EQ(forms::captionOf(form->mnuFileExit), "Close");
  EXPECT_FALSE(forms::hasCaption(form->txtfn));
  EXPECT_EQ(errorOf([&] { forms::setCaptionOf(form->txtfn, "x"); }), 438);
}

}  // namespace

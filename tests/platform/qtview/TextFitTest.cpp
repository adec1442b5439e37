// SPDX-License-Identifier: MIT
// The text-fit rules of the Qt view on a small window: each kind of control, its room, its neighbours.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "QtTest.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/qtview/TextFit.h"

namespace {

// One control of each kind that shows a caption, with room for short English texts; each case changes
// what it needs to.
class FitForm : public forms::Form {
 public:
  // The controls are members with their own initialisers, so they exist before this body runs.
  // Positions count from the container: the label ends at 120 + 1500 = 1620 inside the frame, 60
  // short of the unit at 1680, so it can only reach the unit's text when a case widens or moves
  // it.
  FitForm() : Form("frmFit") {
    move(0, 0, 9000, 6000);
    frame.move(120, 120, 4500, 2400);
    frame.setCaption("Parameters");
    label.setContainer(frame);
    label.move(120, 360, 1500, 255);
    label.setCaption("Max RPM:");
    unit.setContainer(frame);
    unit.move(1680, 405, 900, 255);
    unit.setCaption("rpm");
    box.setContainer(frame);
    box.move(120, 1200, 900, 315);
    option.move(4800, 120, 2000, 255);
    option.setCaption("Round inserts");
    check.move(4800, 480, 2000, 255);
    check.setCaption("Wiper");
    button.move(4800, 960, 1335, 375);
    button.setCaption("Calculate");
    picture.move(4800, 2400, 3000, 1500);
    picture.setStretch(true);
    mnuFile.setCaption("File");
    mnuHelp.setCaption("Help");
  }
  forms::Frame frame{*this, "fraParam"};
  forms::Label label{*this, "lblMaxn"};
  forms::Label unit{*this, "lblUnit"};
  forms::TextBox box{*this, "txtMaxn"};
  forms::OptionButton option{*this, "optRound"};
  forms::CheckBox check{*this, "chkWiper"};
  forms::CommandButton button{*this, "cmdCalc"};
  forms::Image picture{*this, "imgBanner"};
  // Gets no place or caption in the constructor; the picture test sets both. Until then it must
  // add no misfit, or the cases that expect exactly one would fail.
  forms::Label header{*this, "lblHeader"};
  forms::Menu mnuFile{*this, "mnuFile"};
  forms::Menu mnuHelp{*this, "mnuHelp"};
};

class TextFitTest : public QtTest {
 protected:
  std::shared_ptr<FitForm> form = app.create<FitForm>();
  // Shows the form before measuring, so a test changes the controls first and may call this again
  // after further changes.
  std::vector<qtview::Misfit> misfits() {
    form->show();
    return qtview::findTextMisfits(view, *form);
  }
};

// Gives one line per misfit and an empty string for none, so a comparison with "" prints what was
// found when it fails. The scrolled form's tests search this text for control, caption and
// problem, so the separators are part of what they check.
std::string listed(const std::vector<qtview::Misfit>& misfits) {
  std::string all;
  for (const auto& m : misfits)
    all += m.control + " \"" + m.text + "\": " + m.problem + " by " + std::to_string(m.pixels) + " px\n";
  return all;
}

// The baseline for the cases below: each counts on the unchanged form giving no misfit, so that
// the one it finds comes from its own change.
TEST_F(TextFitTest, TextsThatFitTheirRoomAreNotReported) {
  EXPECT_EQ(listed(misfits()), "");
}

TEST_F(TextFitTest, EachKindOfControlReportsTheTextItCuts) {
  struct Case {
    const char* name;
    std::function<void(FitForm&)> change;
    const char* control;
    const char* problem;  // the start of it
  } cases[] = {
      {"a label's word wider than the label",
       [](FitForm& f) { f.label.setCaption("Höchstdrehzahlbegrenzung:"); }, "lblMaxn",
       "is cut: wider than its room"},
      {"a label with room for one line is cut across, however it wraps",
       [](FitForm& f) { f.label.setCaption("Lastuamiskertojen määrä:"); }, "lblMaxn",
       "is cut: wider than its room"},
      {"a label wrapped into more lines than it has room for",
       [](FitForm& f) {
         // Two lines of 255 each, the height that the "room for 2" in the expected problem comes
         // from.
         f.label.setHeight(2 * 255);
         f.label.setCaption("Suurin sallittu pyörimisnopeus karalle tässä koneessa:");
       },
       "lblMaxn", "is cut: wraps to 4 lines, room for 2"},
      {"a unit broken at its slash",
       [](FitForm& f) {
         // The height leaves room for more than one line and the width is halved from 900, so the
         // finding is the break inside the word and not a lack of height.
         f.unit.setHeight(600);
         f.unit.setWidth(450);
         f.unit.setCaption("obr/min");
       },
       "lblUnit", "breaks inside \"obr/min\""},
      {"an option's text after its indicator",
       [](FitForm& f) { f.option.setCaption("Plaquettes rondes à gauche"); }, "optRound",
       "is cut: wider than its room"},
      {"a check box's text", [](FitForm& f) { f.check.setCaption("Wiper-Schneidplatte mit Fase"); },
       "chkWiper", "is cut: wider than its room"},
      {"a button's caption", [](FitForm& f) { f.button.setCaption("Schnittdaten berechnen"); }, "cmdCalc",
       "is cut: wider than its room"},
      {"a frame's caption in its top edge",
       [](FitForm& f) {
         f.frame.setCaption("Parametry obróbki skrawaniem dla toczenia wzdłużnego i poprzecznego");
       },
       "fraParam", "is cut: wider than its room"},
      {"a label cut by the frame that holds it",
       [](FitForm& f) {
         // The label now ends at 4000 + 1500 = 5500, past the frame's width of 4500. Only 500 of
         // its 1500 lie inside the frame, too little for the unchanged "Max RPM:".
         f.label.move(4000, 360, 1500, 255);
         f.unit.setVisible(false);
       },
       "lblMaxn", "is cut: wider than its room"},
      {"a text box's text", [](FitForm& f) { f.box.setText("12345678901234567890"); }, "txtMaxn",
       "is cut: wider than its room"},
      {"a hidden label is measured as well: a later state shows it",
       [](FitForm& f) {
         f.label.setCaption("Höchstdrehzahlbegrenzung:");
         f.label.setVisible(false);
       },
       "lblMaxn", "is cut: wider than its room"},
      {"a label wider than its place, over its neighbour's text",
       [](FitForm& f) {
         // The label now ends at 120 + 2400 = 2520, well past the unit's left edge at 1680. The
         // caption has to fit in 2400 yet run beyond the unit's start, so that the overlap is the
         // only misfit, and it is reported for the label, not the unit.
         f.label.setWidth(2400);
         f.label.setCaption("Maksymalna prędkość:");
       },
       "lblMaxn", "is drawn over lblUnit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh form for each case keeps changes from adding up. It has to go into the fixture's
    // member, because misfits() measures that one.
    form = app.create<FitForm>();
    c.change(*form);
    const std::vector<qtview::Misfit> found = misfits();
    // Stops the test here if the count is wrong, since found[0] is read next. A second misfit
    // fails the case as well.
    ASSERT_EQ(found.size(), 1u) << listed(found);
    EXPECT_EQ(found[0].control, c.control);
    // rfind from position 0 can only match at the start, so this is a prefix test and the problem
    // may go on with further detail.
    EXPECT_EQ(found[0].problem.rfind(c.problem, 0), 0u) << found[0].problem;
    EXPECT_GT(found[0].pixels, 0);
    EXPECT_GT(found[0].place.width, 0);
    form->unload();
  }
}

TEST_F(TextFitTest, AWrappedLabelWithRoomForItsLinesFits) {
  // The same caption is reported as cut at a height of 255; at 510 its second line has room.
  form->label.setHeight(2 * 255);
  form->label.setCaption("Lastuamiskertojen määrä:");
  EXPECT_EQ(listed(misfits()), "");
}

TEST_F(TextFitTest, ALabelOnAPictureStandsOnItsBackgroundButNotOnAPictureBesideIt) {
  QTemporaryDir folder;
  const QString file = folder.filePath("banner.png");
  QImage banner(200, 100, QImage::Format_RGB32);
  banner.fill(Qt::darkBlue);
  ASSERT_TRUE(banner.save(file));
  form->picture.setPicture(forms::loadPicture(file.toStdString()));
  // Spans 5000 to 7000 across and 2600 to 2975 down, wholly within the picture's 4800 to 7800 and
  // 2400 to 3900, so the picture counts as its background.
  form->header.move(5000, 2600, 2000, 375);
  form->header.setCaption("Turning");
  form->header.setBackStyle(forms::BackStyle::Transparent);
  EXPECT_EQ(listed(misfits()), "");
  // Starts 300 to the left of the picture's edge at 4800, so the label is no longer wholly on it
  // and the picture becomes a neighbour.
  form->header.move(4500, 2600, 2000, 375);
  const std::vector<qtview::Misfit> found = misfits();
  ASSERT_EQ(found.size(), 1u) << listed(found);
  EXPECT_EQ(found[0].problem, "is drawn over imgBanner");
}

TEST_F(TextFitTest, TopLevelMenusTheMenuBarHasNoRoomForAreNamed) {
  form->setWidth(2400);
  form->frame.setVisible(false);
  form->mnuFile.setCaption("Tiedosto ja tulostus");
  form->mnuHelp.setCaption("Ohjeet ja tietoja ohjelmasta");
  std::vector<qtview::Misfit> found;
  // Narrowing the form to 2400 leaves the controls at 4800 outside it, so misfits of other
  // controls are set aside here.
  for (const auto& m : misfits())
    if (m.control == "menu bar") found.push_back(m);
  ASSERT_FALSE(found.empty());
  // The last menu is the one sure to lack room; an entry for the first may come before it, hence
  // back() and no check of the count.
  EXPECT_EQ(found.back().text, "Ohjeet ja tietoja ohjelmasta");
  EXPECT_GT(found.back().pixels, 0);
}

// A container taller than the window, moved by a scroll bar beside it, under a status bar: what it
// holds below the window's edge the user scrolls to.
class ScrolledForm : public forms::Form {
 public:
  // The controls nest: container, frame, type frame, option. The container is 6000 tall in a form
  // of 4000, and lblD21 stands at 120 + 5200 = 5320 within it, below the form's edge. The bar
  // starts at 5200, just right of the container's edge at 5000; no code here ties the two
  // together, so their places have to show that one moves the other.
  ScrolledForm() : Form("frmScrolled") {
    move(0, 0, 6000, 4000);
    container.move(0, 0, 5000, 6000);
    frame.setContainer(container);
    frame.move(120, 120, 4500, 5700);
    low.setContainer(frame);
    low.move(120, 5200, 1500, 255);
    low.setCaption("D21:");
    shank.setContainer(frame);
    shank.move(120, 3000, 3000, 600);
    shank.setCaption("Shank");
    carbide.setContainer(shank);
    carbide.move(120, 240, 1500, 285);
    carbide.setCaption("Carbide");
    bar.move(5200, 0, 255, 3000);
    bar.setOrientation(forms::Orientation::Vertical);
    status.addPanel(3000, "Ready");
    cover.move(600, 900, 900, 400);  // over optCarbide's text once the type frame stands higher
    cover.setCaption("OK");
    cover.setVisible(false);
  }
  forms::PictureBox container{*this, "picContainer"};
  forms::Frame frame{*this, "fraParam"};
  forms::Label low{*this, "lblD21"};
  forms::Frame shank{*this, "fraType"};
  forms::OptionButton carbide{*this, "optCarbide"};
  forms::ScrollBar bar{*this, "scrWindow"};
  forms::StatusBar status{*this, "sbStatus"};
  forms::CommandButton cover{*this, "cmdCover"};
};

// Runs on the base fixture, as it needs no FitForm. The three steps change the same form in turn,
// so their order matters.
TEST_F(QtTest, WhatAScrollBarMovesIntoViewAndWhatAHiddenFrameHoldsHaveTheirOwnRoom) {
  auto scrolled = app.create<ScrolledForm>();
  scrolled->show();
  EXPECT_EQ(listed(qtview::findTextMisfits(view, *scrolled)), "") << "scrolled into view";

  scrolled->shank.setVisible(false);
  // The type frame now ends at 5500 + 600 = 6100, past the 5700 of the frame around it, and its
  // option starts below that edge. While the type frame is hidden, neither may be reported.
  scrolled->shank.setTop(5500);  // the frame that holds it cuts it
  EXPECT_EQ(listed(qtview::findTextMisfits(view, *scrolled)), "") << "shown later, laid out for it";

  scrolled->bar.setVisible(false);
  const std::string found = listed(qtview::findTextMisfits(view, *scrolled));
  EXPECT_NE(found.find("lblD21 \"D21:\": has no room at all"), std::string::npos)
      << "nothing brings it into view:\n" << found;
}

// A vertical bar frees what a container holds only when it moves that container: a container that fits
// its window, or one the bar does not stand beside, shows its texts where they stand.
TEST_F(QtTest, AContainerTheBarDoesNotMoveKeepsItsTextsUnderWhatLiesOverThem) {
  // The first case keeps the bar beside the container but makes it 3000 tall in a form of 4000.
  // The second keeps the height of 6000 but ends the container at 3000, which leaves 2200 between
  // it and the bar.
  const struct {
    const char* name;
    std::function<void(ScrolledForm&)> change;
  } cases[] = {
      {"a container that fits its window", [](ScrolledForm& f) { f.container.setHeight(3000); }},
      {"a bar away from the container", [](ScrolledForm& f) { f.container.setWidth(3000); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto scrolled = app.create<ScrolledForm>();
    // Puts the option at 120 + 600 + 240 = 960 down and 360 across, so its text starts under the
    // button, which spans 900 to 1300 down and 600 to 1500 across.
    scrolled->shank.setTop(600);
    scrolled->cover.setVisible(true);
    c.change(*scrolled);
    scrolled->show();
    const std::string found = listed(qtview::findTextMisfits(view, *scrolled));
    // Searches the list instead of comparing all of it, since the smaller container may cut other
    // texts too.
    EXPECT_NE(found.find("optCarbide \"Carbide\": is drawn over cmdCover"), std::string::npos) << found;
    scrolled->unload();
  }
}

}  // namespace

// SPDX-License-Identifier: MIT
// The input boxes' events, the help pictures, the pick-list labels, the language menu and the pop-up
// menu of the parting and grooving window.
#include <gtest/gtest.h>

#include <fstream>

#include "PartGroovTest.h"
#include "app/core/modQuorix.h"

namespace partgroovtest {
namespace {

using namespace modQuorix;

class CommandsTest : public PartGroovTest {
 protected:
  CommandsTest() {
    useFixtureDatabase();
    gbShowDefault = true;
  }
};

// Angle, spindle limit and tool life clear the results on every change, also while the window writes
// boxes itself; radii, width and diameters only while bClear is set; feeds and hardness never.
TEST_F(CommandsTest, ChangesClearTheResultsAsEachBoxDoes) {
  struct Case {
    const char* name;
    forms::TextBox TestPartGroov::*box;
    int index;  // for the arrays txtre and txtd; -1 otherwise
    bool clears, clearsWithoutClear;
  } cases[] = {
      {"a", &TestPartGroov::txta, -1, true, true},
      {"n_max", &TestPartGroov::txtn_max, -1, true, true},
      {"tool life", &TestPartGroov::txtt, -1, true, true},
      {"la", &TestPartGroov::txtla, -1, true, false},
      {"fn", &TestPartGroov::txtfn, -1, false, false},
      {"hex", &TestPartGroov::txtHex, -1, false, false},
      {"hm", &TestPartGroov::txthm, -1, false, false},
      {"hardness", &TestPartGroov::txtHB, -1, false, false},
  };
  auto w = calculated();
  auto check = [&](const char* name, forms::TextBox& box, bool clears, bool clearsWithoutClear) {
    SCOPED_TRACE(name);
    for (bool clear : {true, false}) {
      calculate(*w, {});
      w->bClear = clear;
      box.setText(box.text() + "1");
      EXPECT_EQ(w->lblVc.caption().empty(), clear ? clears : clearsWithoutClear) << "bClear " << clear;
      w->bClear = true;
    }
  };
  for (const Case& c : cases) check(c.name, (*w).*c.box, c.clears, c.clearsWithoutClear);
  for (int i : {0, 1}) {
    check("re", w->txtre(i), true, false);
    check("Dm", w->txtd(i), true, false);
  }
}

// Leaving a filled feed box makes it the one Tab stops at and computes nothing; an empty one changes
// no tab stop.
TEST_F(CommandsTest, LeavingAFeedBoxOnlyMovesTheTabStops) {
  auto w = openWindow();
  w->txtHex.setFocus();
  EXPECT_EQ(w->feedInput(), 2);
  w->txtHex.setText("0.12");
  w->txtla.setFocus();
  EXPECT_FALSE(w->txtfn.tabStop());
  EXPECT_TRUE(w->txtHex.tabStop());
  EXPECT_FALSE(w->txthm.tabStop());
  EXPECT_EQ(w->txtfn.text(), "0.1");
  EXPECT_EQ(w->txthm.text(), "");

  w->txthm.setFocus();
  EXPECT_EQ(w->feedInput(), 3);
  w->txtla.setFocus();
  EXPECT_TRUE(w->txtHex.tabStop());
  EXPECT_FALSE(w->txthm.tabStop());
}

TEST_F(CommandsTest, EachHelpIconHasItsPicture) {
  auto w = openWindow();
  const std::vector<std::string> expected = {
      "Turning\\pg1_front.gif", "Turning\\pg1_re.gif", "Turning\\pg1_la.gif",  "Turning\\pg1_fn.gif",
      "Turning\\pg1_fn.gif",    "Turning\\pg1_fn.gif", "Turning\\pg1_path.gif"};
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(w->HelpPicture(i), expected[i]) << i;
  EXPECT_EQ(w->HelpPicture(7), "");

  gsPicPath = (folder() / "Help").string();
  fs::create_directories(folder() / "Help" / "Turning");
  std::ofstream(folder() / "Help" / "Turning" / "pg1_fn.gif", std::ios::binary)
      << std::string("GIF89a\x10\x00\x10\x00\x80\x00\x00", 13);
  std::string shown;
  services.onModal("frmImage", [&](forms::Form& f) {
    shown = f.find<forms::Image>("Image1")->picture().file;
    f.unload();
  });
  w->imgHelp(4).click();
  EXPECT_EQ(shown, (folder() / "Help" / "Turning" / "pg1_fn.gif").string());
  EXPECT_EQ(w->txtla.text(), "4.0");  // the returning activation applied no defaults

  services.answerMessageBox(forms::MsgResult::OK);
  w->imgHelp(0).click();  // not in the folder
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0].substr(0, 4), "53\r\n");
  EXPECT_TRUE(w->isLoaded());
}

TEST_F(CommandsTest, OnlyTheGroupAndHardnessLabelsOpenAPickList) {
  auto w = openWindow();
  for (int i : {3, 4, 5}) w->lblLabel(i).dblClick();
  EXPECT_TRUE(services.modalShows().empty());
  services.onModal("frmHardness", [](forms::Form& f) { f.unload(); });
  w->lblLabel(2).dblClick();
  services.onModal("frmQRG", [](forms::Form& f) { f.unload(); });
  w->lblLabel(1).dblClick();
  EXPECT_EQ(services.modalShows(), (std::vector<std::string>{"frmHardness", "frmQRG"}));
  EXPECT_EQ(w->txtla.text(), "4.0");
}

// A language change expands the header again and writes the unit captions; the caption is the
// window's own text again, without a host's product names.
TEST_F(CommandsTest, ALanguageChangeTranslatesHeaderUnitsAndCaption) {
  auto w = openWindow(true);
  w->sHeaderText = "\u00A41072  \u00A41163";
  w->setCaption(w->caption() + "  Holder A");
  services.pickFromPopup("mnuGER");
  w->Image1.dblClick();
  EXPECT_EQ(gsLanguage, "GER");
  EXPECT_TRUE(w->mnuGER.checked());
  EXPECT_EQ(w->lblHeader.caption(), text(1072) + "  " + text(1163) + " ");
  EXPECT_EQ(w->caption(), text(1020));
  EXPECT_EQ(w->lblParam(13).caption(), text(1046));
  EXPECT_EQ(w->lblParam(1).caption(), text(1046) + "/" + text(1263));
  EXPECT_EQ(w->lblParam(9).caption(), "\u00B0");
  EXPECT_EQ(w->Label1(3).caption(), text(1162));
  EXPECT_NE(text(1162), "Insert Grade");
}

TEST_F(CommandsTest, TheRightButtonOverFramesBannerAndWindowOpensThePopUpMenu) {
  auto w = openWindow();
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &w->fraFrame(0), &w->fraFrame(2), &w->fraFrame(4), &w->Image1, &w->lblHeader}) {
    services.pickFromPopup("");
    c->mouseUp(2);
  }
  services.pickFromPopup("");
  w->mouseUp(2);
  EXPECT_EQ(services.popups().size(), 6u);
  w->fraFrame(1).mouseUp(1);
  EXPECT_EQ(services.popups().size(), 6u);
}

}  // namespace
}  // namespace partgroovtest

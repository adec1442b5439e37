// SPDX-License-Identifier: MIT
// The box families of the skeleton: the tool life a grade brings (and a host's that it keeps), the
// tool-life check, and the feed box that empties the other two.
#include <gtest/gtest.h>

#include "SkeletonTest.h"
#include "app/core/modQuorix.h"

namespace skeletontest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

class BoxesTest : public SkeletonTest {};

// Fault mended: a host's tool life (or number of passes) written before any grade was chosen was
// overwritten by the first grade choice.
TEST_F(BoxesTest, AGradeBringsItsToolLifeOrKeepsTheHosts) {
  struct Case {
    const char* name;
    const char* hostToolLife;  // nullptr: the host wrote none
    const char* hostPasses;
    int grade;  // entry of G1's list: 0 TA (no TLIFE), 1 and 2 TC20 (15 and 20 in some order), 3 TZ (0)
    int32_t lowest, highest;
    const char* toolLife;
    const char* passes;
  } cases[] = {
      {"a grade without any tool life (Null)", nullptr, nullptr, 0, 0, 0, "0", ""},
      {"TLIFE 0", nullptr, nullptr, 3, 0, 0, "0", ""},
      {"the host's tool life within the limits", "30", nullptr, 1, -1, -1, "30", ""},
      {"the host's tool life outside the limits", "99", nullptr, 1, -1, -1, "grade", ""},
      {"the host's tool life on a grade without one", "30", nullptr, 3, 0, 0, "0", ""},
      {"the host's passes without a tool life", nullptr, "3", 1, -1, -1, "", "3"},
      // The window's own change handlers decide what "0" does to the passes; this one has none.
      {"the host's passes on a grade without tool life", nullptr, "3", 3, 0, 0, "0", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = open();
    if (c.hostToolLife) w->presetBox(w->txtt, c.hostToolLife);
    if (c.hostPasses) w->presetBox(w->txtnap, c.hostPasses);
    w->cboQRG.choose("G1");
    w->cboGrade.choose(c.grade);
    const double tlife = w->rsGrade.fields("TLIFE").isNull() ? 0 : w->rsGrade.fields("TLIFE").toDouble();
    const int32_t lowest = c.lowest >= 0 ? c.lowest : static_cast<int32_t>(tlife == 15 ? 5 : 7);
    const int32_t highest = c.highest >= 0 ? c.highest : static_cast<int32_t>(3 * tlife);
    EXPECT_EQ(w->toolLifeMin(), lowest) << "TLIFE / 3, halves to even";
    EXPECT_EQ(w->toolLifeMax(), highest);
    const std::string gradeText = tlife == 15 ? "15" : "20";
    EXPECT_EQ(w->txtt.text(), std::string(c.toolLife) == "grade" ? gradeText : c.toolLife);
    EXPECT_EQ(w->txtnap.text(), c.passes);
    dismiss(*w);
  }
}

TEST_F(BoxesTest, TheToolLifeBoxAcceptsAThirdToThreeTimesTheGradesToolLife) {
  auto w = open();
  w->cboQRG.choose("G1");
  w->cboGrade.choose(1);
  const std::string low = std::to_string(w->toolLifeMin()), high = std::to_string(w->toolLifeMax());
  struct Case {
    std::string typed;
    std::string message;
  } cases[] = {
      {low, ""},  {std::to_string(w->toolLifeMin() - 1) + ".4", "You can't enter a value lower than " + low},
      {high, ""}, {high + ",6", "You can't enter a value higher than " + high},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    w->txtt.setFocus();
    w->txtt.setText(c.typed);
    const bool refused = !c.message.empty();
    if (refused) services.answerMessageBox(MsgResult::OK);
    EXPECT_EQ(w->txtfz.setFocus(), !refused);
    if (refused) {
      EXPECT_EQ(services.messages().back().prompt, c.message);
      EXPECT_EQ(w->txtt.text(), c.typed) << "the text stays";
      w->txtt.setText("");
      w->txtfz.setFocus();
    }
  }
}

TEST_F(BoxesTest, AFeedBoxLeftWithAValueEmptiesTheOtherTwo) {
  auto w = open();
  for (forms::TextBox* box : {&w->txtfz, &w->txtHex, &w->txthm}) {
    SCOPED_TRACE(box->displayName());
    w->txtfz.setText("0.1");
    w->txtHex.setText("0.2");
    w->txthm.setText("0.3");
    const std::string kept = box->text();
    box->setFocus();
    w->txtHB.setFocus();
    EXPECT_EQ(box->text(), kept);
    for (forms::TextBox* other : {&w->txtfz, &w->txtHex, &w->txthm}) {
      if (other == box) continue;
      EXPECT_EQ(other->text(), "") << other->displayName();
      EXPECT_FALSE(other->tabStop()) << other->displayName();
    }
    EXPECT_TRUE(box->tabStop());
    EXPECT_EQ(w->feedInput(), box == &w->txtfz ? 1 : box == &w->txtHex ? 2 : 3);
  }
  w->txtfz.setText("");
  w->txtHex.setText("0.2");
  w->txtfz.setFocus();
  w->txtHB.setFocus();
  EXPECT_EQ(w->txtHex.text(), "0.2") << "leaving an empty feed box changes nothing";
}

}  // namespace
}  // namespace skeletontest

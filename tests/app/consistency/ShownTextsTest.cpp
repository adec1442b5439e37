// SPDX-License-Identifier: MIT
#include "tests/app/consistency/ShownTexts.h"

#include <gtest/gtest.h>

#include "platform/forms/ControlArray.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/testing/FormsTest.h"

namespace {

// A window with one control for each rule the snapshot is checked for: a label, a box, a control
// array, a grid, and a label that is hidden only through its container. The constructor body runs
// after all the members below are built, so it can already link and fill them.
class ResultsForm : public forms::Form {
 public:
  ResultsForm() : Form("frmResults") {
    lblHidden.setContainer(fraHidden);
    lblVc.setCaption("935");
    txtDc.setText("12");
    lblHidden.setCaption("7145");
    // Only the frame is hidden; the label's own visibility is left alone, so the snapshot must
    // take the container into account to drop it.
    fraHidden.setVisible(false);
    optUnit(1).setValue(true);
    // The size comes first: cells count from 0, so cell (1,1) needs two rows and two columns.
    grdInfeed.setRows(2);
    grdInfeed.setCols(2);
    grdInfeed.setTextMatrix(1, 1, "0.25");
  }
  forms::Label lblVc{*this, "lblVc"};
  forms::TextBox txtDc{*this, "txtDc"};
  forms::Frame fraHidden{*this, "fraHidden"};
  forms::Label lblHidden{*this, "lblHidden"};
  forms::ControlArray<forms::OptionButton> optUnit{*this, "optUnit", 0, 1};
  forms::Grid grdInfeed{*this, "grdInfeed"};
};

class ShownTextsTest : public forms::testing::FormsTest {};

TEST_F(ShownTextsTest, TakesWhatTheUserSeesAndOnlyThat) {
  auto form = app.create<ResultsForm>();
  form->load();
  const consistency::ShownTexts shown = consistency::shownTexts(*form);
  // at() throws on a missing key, so a control that was not taken fails the test too.
  EXPECT_EQ(shown.at("lblVc"), "935");
  EXPECT_EQ(shown.at("txtDc"), "12");
  EXPECT_EQ(shown.at("optUnit(0)"), "0");
  EXPECT_EQ(shown.at("optUnit(1)"), "1");
  EXPECT_EQ(shown.at("grdInfeed[1,1]"), "0.25");
  EXPECT_EQ(shown.count("lblHidden"), 0u) << "a label inside a hidden frame is not seen";
}

// The expected lines stand in key order, lblPc before lblVc, and lblN, equal on both sides, has
// none.
TEST_F(ShownTextsTest, DifferencesNameEachControlAndAMissingOne) {
  const consistency::ShownTexts expected{{"lblVc", "935"}, {"lblN", "7145"}, {"lblPc", "5.4"}};
  const consistency::ShownTexts actual{{"lblVc", "285"}, {"lblN", "7145"}};
  EXPECT_EQ(consistency::differences(expected, actual),
            "lblPc: '5.4' != (not shown)\nlblVc: '935' != '285'\n");
  // The filter keeps only the key that agrees, so both the changed and the missing control drop
  // out of the report.
  EXPECT_EQ(consistency::differences(expected, actual, [](const std::string& key) { return key == "lblN"; }),
            "");
}

}  // namespace

// SPDX-License-Identifier: MIT
// Tab follows a window as it is read, whatever order its controls were declared in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/testing/FormsTest.h"

namespace {

using Names = std::vector<std::string>;

// Declared as a window grows: buttons first, the right-hand frame before the left one, the boxes of a
// frame from the bottom up. Laid out: two frames side by side, the buttons below them.
class ScatteredForm : public forms::Form {
 public:
  ScatteredForm() : Form("frmScattered") {
    move(0, 0, 9000, 6000);
    fraRight.move(4600, 120, 4200, 3000);
    fraLeft.move(120, 150, 4200, 4000);
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&txtLower, &txtBeside, &cboUpper, &txtHidden})
      c->setContainer(fraLeft);
    txtResult.setContainer(fraRight);
    cmdBack.move(7200, 4400, 1500, 375);
    cmdCalc.move(4600, 4400, 1500, 375);
    txtLower.move(120, 1400, 1200, 285);
    // A few twips lower than the list beside it: the same row.
    txtBeside.move(2400, 400, 1200, 285);
    cboUpper.move(120, 360, 2000, 315);
    txtHidden.move(120, 900, 1200, 285);
    txtHidden.setVisible(false);
    txtResult.move(120, 360, 1200, 285);
  }
  forms::CommandButton cmdBack{*this, "cmdBack"};
  forms::CommandButton cmdCalc{*this, "cmdCalc"};
  forms::Frame fraRight{*this, "fraRight"};
  forms::TextBox txtResult{*this, "txtResult"};
  forms::Frame fraLeft{*this, "fraLeft"};
  forms::TextBox txtLower{*this, "txtLower"};
  forms::TextBox txtBeside{*this, "txtBeside"};
  forms::ComboBox cboUpper{*this, "cboUpper"};
  forms::TextBox txtHidden{*this, "txtHidden"};
};

class TabOrderTest : public forms::testing::FormsTest {
 protected:
  void SetUp() override {
    form = app.create<ScatteredForm>();
    form->show();
  }
  // Where the focus goes from the first control on, one key at a time.
  Names walk(int shift, size_t steps) {
    Names names;
    for (size_t i = 0; i < steps; ++i) {
      form->pressKey(forms::key::Tab, shift);
      names.push_back(form->activeControl()->displayName());
    }
    return names;
  }
  std::shared_ptr<ScatteredForm> form;
};

TEST_F(TabOrderTest, TabReadsFrameByFrameTopToBottomLeftToRight) {
  EXPECT_EQ(form->activeControl(), &form->cboUpper) << "the window opens on the first control read";
  EXPECT_EQ(walk(0, 6), (Names{"txtBeside", "txtLower", "txtResult", "cmdCalc", "cmdBack", "cboUpper"}));
  EXPECT_EQ(walk(forms::shift::Shift, 2), (Names{"cmdBack", "cmdCalc"}));
}

TEST_F(TabOrderTest, TheOrderFollowsWhatIsShownWhereItIsNow) {
  form->txtHidden.setVisible(true);
  form->txtBeside.setEnabled(false);
  form->txtLower.setTabStop(false);
  form->fraRight.move(4600, 4800, 4200, 1000);  // below the buttons now
  form->cboUpper.setFocus();
  EXPECT_EQ(walk(0, 5), (Names{"txtHidden", "cmdCalc", "cmdBack", "txtResult", "cboUpper"}));
}

TEST_F(TabOrderTest, AWindowThatNumbersItsControlsKeepsItsNumbers) {
  form->cmdBack.setTabIndex(0);
  form->txtLower.setTabIndex(1);
  form->cmdCalc.setTabIndex(2);
  form->cboUpper.setFocus();
  EXPECT_EQ(walk(0, 3), (Names{"cmdBack", "txtLower", "cmdCalc"}));
}

}  // namespace

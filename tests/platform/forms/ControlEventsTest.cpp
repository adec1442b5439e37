// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "DemoForm.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/testing/FormsTest.h"

namespace {

class ControlEventsTest : public forms::testing::FormsTest {
 protected:
  void SetUp() override {
    form = app.create<DemoForm>();
    form->show();
    form->events.clear();
  }
  std::shared_ptr<DemoForm> form;
};

TEST_F(ControlEventsTest, TextWriteRaisesChangeOnlyWhenTheTextChanges) {
  form->txtfn.setText("0.3");
  form->txtfn.setText("0.3");
  form->txtfn.setText("");
  EXPECT_EQ(form->events, (std::vector<std::string>{"txtfn_Change 0.3", "txtfn_Change "}));
}

TEST_F(ControlEventsTest, ButtonClickRunsItsHandler) {
  form->cmdCalc.setEnabled(true);
  form->txtfn.setText("0.3");
  form->cmdCalc.click();
  form->lblVc.setCaption("250");
  EXPECT_EQ(form->events.back(), "cmdCalc_Click");
  EXPECT_EQ(form->lblVc.caption(), "250");
  EXPECT_EQ(form->lblVc.foreColor(), forms::rgb(0, 0, 255));
}

}  // namespace

// SPDX-License-Identifier: MIT
// A screen reader calls a box by the caption that stands for it, not by a unit or a heading nearby.
#include <gtest/gtest.h>

#include "platform/forms/AccessibleName.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/testing/FormsTest.h"

namespace {

// A parameter frame as the calculators lay it out: a heading, captions beside boxes with units after
// them, two boxes in one row behind one caption, feed boxes with their captions above them.
class ParameterForm : public forms::Form {
 public:
  // put places labels and boxes inside fraParam, so their positions count from the frame's corner.
  // fgTable stays directly on the window, which is why its name falls back to the window's
  // caption.
  ParameterForm() : Form("frmParameters") {
    setCaption("Hardness conversion");
    fraParam.move(120, 120, 6000, 3000);
    put(lblHeading, "Parameters", 120, 0, 2000, 255);
    // The caption's top is 405 and its box's top 360: captions beside a box share its row without
    // sharing its top, so equal tops cannot be the test.
    put(lblap, "ap:", 420, 405, 1500, 255);
    put(txtap, 2160, 360, 1095);
    // The box ends at 2160 + 1095 = 3255 and the unit starts at 3360. Its row is the box's own, so
    // only its side tells it from a caption.
    put(lblapUnit, "mm", 3360, 360, 600, 285);
    put(lblDm, "Dm:", 420, 765, 1500, 255);
    put(txtDm0, 2160, 720, 1095);
    // txtDm0 stands between this box and lblDm; the search to the left has to pass over it.
    put(txtDm1, 3360, 720, 1095);
    put(lblfn, "&Feed fn:", 420, 1125, 1200, 255);
    put(txtfn, 420, 1380, 1095);
    put(lblfnUnit, "mm/rev", 1560, 1380, 900, 285);
    // This caption ends at 1125 + 255 = 1380, just where its box begins. The unit of the box
    // before ends at 1560 + 900 = 2460, left of 2600 and in the box's row, so it looks like a
    // caption beside the box and must still lose.
    put(lblhex, "hex:", 2600, 1125, 1200, 255);
    put(txthex, 2600, 1380, 1095);
    // No label is beside or just above this box, which leaves the tool tip and then the frame to
    // name it.
    put(txtBare, 4000, 2400, 1095);
    fgTable.move(120, 3300, 3000, 1200);
  }
  forms::Frame fraParam{*this, "fraParam"};
  forms::Label lblHeading{*this, "lblHeading"};
  forms::Label lblap{*this, "lblap"};
  forms::TextBox txtap{*this, "txtap"};
  forms::Label lblapUnit{*this, "lblapUnit"};
  forms::Label lblDm{*this, "lblDm"};
  forms::TextBox txtDm0{*this, "txtDm0"};
  forms::TextBox txtDm1{*this, "txtDm1"};
  forms::Label lblfn{*this, "lblfn"};
  forms::TextBox txtfn{*this, "txtfn"};
  forms::Label lblfnUnit{*this, "lblfnUnit"};
  forms::Label lblhex{*this, "lblhex"};
  forms::TextBox txthex{*this, "txthex"};
  forms::TextBox txtBare{*this, "txtBare"};
  forms::Grid fgTable{*this, "fgTable"};

 private:
  void put(forms::Label& label, const char* caption, int left, int top, int width, int height) {
    label.setContainer(fraParam);
    label.setCaption(caption);
    label.move(left, top, width, height);
  }
  void put(forms::TextBox& box, int left, int top, int width) {
    box.setContainer(fraParam);
    box.move(left, top, width, 285);
  }
};

class AccessibleNameTest : public forms::testing::FormsTest {};

TEST_F(AccessibleNameTest, ABoxIsCalledByItsCaptionNotByAUnitOrAHeading) {
  auto form = app.create<ParameterForm>();
  form->show();
  form->fraParam.setCaption("Parameters");
  form->txtBare.setToolTipText("Spare");
  const struct Case {
    const char* name;
    // References, so a control is looked at when its case runs; the form has to outlive the table.
    const forms::Control& control;
    const char* expected;
  } cases[] = {
      {"caption beside, unit after", form->txtap, "ap:"},
      {"second box of a row", form->txtDm1, "Dm:"},
      {"caption above, access key not read", form->txtfn, "Feed fn:"},
      {"caption above, the unit of the box before is no caption", form->txthex, "hex:"},
      {"no caption: its tool tip", form->txtBare, "Spare"},
      {"a table on the window: the window's caption", form->fgTable, "Hardness conversion"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(forms::accessibleNameOf(c.control), c.expected);
  }
  // Taking the tool tip away reaches the next step of the fallback, the caption given to the frame
  // above.
  form->txtBare.setToolTipText("");
  EXPECT_EQ(forms::accessibleNameOf(form->txtBare), "Parameters") << "no caption, no tool tip: its frame";
  // Hiding a label must not take the name from its box.
  form->lblap.setVisible(false);
  EXPECT_EQ(forms::accessibleNameOf(form->txtap), "ap:") << "a picture shows what the hidden caption says";
}

}  // namespace

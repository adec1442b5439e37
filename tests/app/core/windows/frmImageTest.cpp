// SPDX-License-Identifier: MIT
// The picture window and ShowPicture, and the hidden-values window: windows fitted to their content.
#include <gtest/gtest.h>

#include "AuxWindowsTest.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmImage.h"
#include "app/core/windows/frmValues.h"
#include "platform/automation/AutomationError.h"

namespace {

using namespace modQuorix;
using auxtest::AuxWindowsTest;
namespace fs = std::filesystem;

// Opens pictures through ShowPicture and texts through frmValues, and checks that each window
// takes the size of its content. The fixture points gsPicPath at a Help folder inside the test's
// folder, and the names given to ShowPicture are relative to it. The picture window is modal, so
// its checks run in an onModal handler. The values window stays open beside the calculator, and
// the shared pointer passed to Open holds it.
class frmImageTest : public AuxWindowsTest {
 protected:
  frmImageTest() { gsPicPath = (folder() / "Help").string(); }

  bool loaded(const std::string& name) const {
    for (const forms::Form* form : app.forms())
      if (form->name() == name) return true;
    return false;
  }
};

TEST_F(frmImageTest, TheWindowFitsThePictureAndAClickClosesIt) {
  // writePicture puts PNG bytes under this .gif name, so the size has to come from the content and
  // not from the extension.
  writePicture(folder() / "Help" / "Turning" / "t1_Kr.gif", 200, 120);
  FakeCalculator& caller = openCalculator();
  services.onModal("frmImage", [&](forms::Form& window) {
    auto& image = dynamic_cast<frmImage&>(window);
    // Sizes are in twips, 15 to a pixel here: 200 pixels give 3000 and 120 give 1800.
    EXPECT_EQ(window.scaleWidth(), 3000);
    EXPECT_EQ(window.scaleHeight(), 1800);
    EXPECT_EQ(image.Image1.toolTipText(), GetText(1091));
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
    image.Image1.click();
  });
  ShowPicture(&caller, "Turning\\t1_Kr.gif");
  EXPECT_TRUE(caller.bNoDefault);
  EXPECT_FALSE(loaded("frmImage"));
}

TEST_F(frmImageTest, AWindowWithoutCallerAlsoShowsIt) {
  writePicture(folder() / "Help" / "Milling" / "round.gif", 40, 30);
  services.onModal("frmImage", [](forms::Form& window) { window.close(); });
  // There is no caller whose bNoDefault could be set, and closing has to cope with that.
  ShowPicture(nullptr, "Milling\\round.gif");
  EXPECT_EQ(services.modalShows().size(), 1u);
}

TEST_F(frmImageTest, PicturesThatCannotBeShownRaiseBeforeAnyWindow) {
  // Lies one level above gsPicPath, so the climbing names and the absolute one lead to a picture
  // that exists, and their error comes from the path and not from a missing file.
  writePicture(folder() / "secret.png", 10, 10);
  // The case table keeps only a pointer to this text, so the string has to outlive the loop.
  const std::string absolute = (folder() / "secret.png").string();
  struct Case {
    const char* name;
    const char* file;
    int32_t error;
  } cases[] = {
      {"missing file", "Turning\\none.gif", automation::err::FileNotFound},
      {"climbs out of the folder", "..\\secret.png", automation::err::PathFileAccess},
      {"climbs out through a subfolder", "Turning/../../secret.png", automation::err::PathFileAccess},
      {"absolute path", absolute.c_str(), automation::err::PathFileAccess},
      {"drive letter", "C:\\secret.png", automation::err::PathFileAccess},
  };
  FakeCalculator& caller = openCalculator();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ShowPicture(&caller, c.file);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), c.error);
    }
    EXPECT_FALSE(loaded("frmImage"));
    EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
  }
  // The flag is set when a picture window closes, and none was opened here.
  EXPECT_FALSE(caller.bNoDefault);
}

TEST_F(frmImageTest, HiddenValuesFitTheTextAndASecondOpeningReplacesTheFirst) {
  FakeCalculator& caller = openCalculator();
  std::shared_ptr<frmValues> values;
  frmValues::Open(values, caller, "Kc = 1500\r\nmc = 0.25");
  // A second reference keeps the first window object alive after Open puts another one into
  // values, so that its state can still be read.
  const std::shared_ptr<frmValues> first = values;
  EXPECT_TRUE(first->visible());
  EXPECT_EQ(first->caption(), GetText(1084));
  EXPECT_EQ(first->scaleWidth(), first->Label1.width());
  EXPECT_EQ(first->scaleHeight(), first->Label1.height());
  frmValues::Open(values, caller, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nKc = 1600");
  EXPECT_FALSE(first->isLoaded());
  EXPECT_NE(values, first);
  const forms::TextExtent line = services.textExtent(values->Label1.font(), "Kc = 1600");
  // The text has eight lines, and its last is the widest, so that line alone gives the width.
  EXPECT_EQ(values->Label1.height(), 8 * line.height);
  EXPECT_EQ(values->Label1.width(), line.width);
  EXPECT_EQ(values->scaleHeight(), values->Label1.height());
  EXPECT_EQ(values->scaleWidth(), values->Label1.width());
  // Cleared because replacing the first window may already have set it; the check below then
  // speaks for this close alone.
  caller.bNoDefault = false;
  values->close();
  EXPECT_TRUE(caller.bNoDefault);
}

TEST_F(frmImageTest, HiddenValuesOutliveTheirCalculatorHarmlessly) {
  std::shared_ptr<frmValues> values;
  {
    auto gone = app.create<FakeCalculator>();
    gone->show();
    frmValues::Open(values, *gone, "Kc = 1500");
    // The calculator is unloaded and its last reference here ends with the block, while the values
    // window stays open. Closing that window later must not reach for the caller that is gone.
    gone->unload();
  }
  calculator.reset();
  EXPECT_TRUE(values->close());
}

}  // namespace

// SPDX-License-Identifier: MIT
// The About, introduction and credits windows.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "AuxWindowsTest.h"
#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmAbout.h"
#include "app/core/windows/frmIntro.h"
#include "app/core/windows/frmMadeBy.h"
#include "platform/sysinfo/SystemInformation.h"

namespace {

using namespace modQuorix;
using auxtest::AuxWindowsTest;
namespace fs = std::filesystem;

// Drives the windows as a user would and checks what they show and what they leave behind in
// settings, globals, messages and started programs. The windows are modal, so the user's steps are
// registered with services.onModal before Open is called and run while the window is up; each set
// of steps ends by dismissing its window. The fixture adds a settings file in the test's folder
// and a fixed program version, while the introduction and credits tests use the shared fixture as
// it is.
class frmAboutTest : public AuxWindowsTest {
 protected:
  frmAboutTest() {
    gIni.CreateIni(folder());
    app.setVersion({1, 6, 5});
  }
  // The search folders are process-wide and would outlast the test that set them; the destructor
  // resets them even when an assertion ended that test early.
  ~frmAboutTest() override { sysinfo::setSearchFoldersForTests({}); }

  // The handler holds `user` by reference, which works because it runs inside Open, before this
  // method returns.
  void about(forms::Form& caller, const std::function<void(frmAbout&)>& user) {
    services.onModal("frmAbout", [&](forms::Form& window) { user(dynamic_cast<frmAbout&>(window)); });
    frmAbout::Open(caller);
  }
};

TEST_F(frmAboutTest, ShowsTheProgramAndDatabaseVersions) {
  // The cases differ in what the version lookup finds: a value, no row, no table, no database. The
  // last three must show the bare "DB Version " and raise no message.
  struct Case {
    const char* name;
    std::function<void()> database;
    const char* dbVersion;
  } cases[] = {
      {"a version row", [this] { materialDatabase("INSERT INTO DBVersion VALUES ('2024.1');"); },
       "DB Version 2024.1"},
      {"an empty version table", [this] { materialDatabase(""); }, "DB Version "},
      {"no version table", [this] { materialDatabase("DROP TABLE DBVersion;"); }, "DB Version "},
      {"no material database", [] { gdbData = {}; }, "DB Version "},
  };
  FakeCalculator& caller = openCalculator();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs before the window opens, so that each opening meets its own database state.
    c.database();
    about(caller, [&](frmAbout& window) {
      EXPECT_EQ(window.lblVersion.caption(), "Version 1.6.5");
      EXPECT_EQ(window.lblDBVersion.caption(), c.dbVersion);
      EXPECT_EQ(window.lblDescription.caption(), GetText(1017));
      EXPECT_EQ(window.lblDisclaimer.caption(), frmAbout::Disclaimer);
      EXPECT_EQ(window.caption(), "About Veltrane Module");
      window.cmdOK.click();
    });
  }
  EXPECT_TRUE(services.messages().empty());
}

TEST_F(frmAboutTest, TheIntroBoxWritesTheSettingAtOnce) {
  FakeCalculator& caller = openCalculator();
  about(caller, [&](frmAbout& window) {
    EXPECT_EQ(window.chkIntro.value(), forms::CheckBox::Checked);
    window.chkIntro.click();
    // Read while the window is still open, so the write has to come from the click and not from
    // closing. Three clicks on a ticked box give False, True, False, and the second opening must
    // start from that stored False.
    EXPECT_EQ(gIni.GetFile("Settings", "ShowIntro", ""), "False");
    window.chkIntro.click();
    EXPECT_EQ(gIni.GetFile("Settings", "ShowIntro", ""), "True");
    window.chkIntro.click();
    window.close();
  });
  about(caller, [&](frmAbout& window) {
    EXPECT_EQ(window.chkIntro.value(), forms::CheckBox::Unchecked);
    window.close();
  });
  EXPECT_EQ(gIni.GetFile("Settings", "ShowIntro", ""), "False");
}

TEST_F(frmAboutTest, ClosingSetsTheCallersNoDefaultWhereItHasOne) {
  FakeCalculator& calculatorCaller = openCalculator();
  about(calculatorCaller, [](frmAbout& window) { window.close(); });
  EXPECT_TRUE(calculatorCaller.bNoDefault);
  // FakeMenu has no bNoDefault, so closing has to pass over it without an error message.
  auto menu = app.create<FakeMenu>();
  menu->show();
  about(*menu, [](frmAbout& window) { window.cmdOK.click(); });
  EXPECT_TRUE(services.messages().empty());
}

TEST_F(frmAboutTest, SystemInfoStartsAProgramOfTheListOrSaysThereIsNone) {
  const fs::path programs = folder() / "programs";
  const fs::path marker = folder() / "started";
  // Limits the search to one folder of the test, so that no program installed on the machine is
  // found. It is still empty at the first click, which brings the message.
  sysinfo::setSearchFoldersForTests({programs});
  fs::create_directories(programs);
  FakeCalculator& caller = openCalculator();
  services.answerMessageBox(forms::MsgResult::OK);
  about(caller, [](frmAbout& window) {
    window.cmdSysInfo.click();
    window.close();
  });
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "System Information Is Unavailable At This Time");

  // The script takes the last name in the list, and no other listed name exists in the folder, so
  // the search has to run to the end of the list.
  const fs::path program = programs / sysinfo::knownPrograms().back();
  std::ofstream(program) << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
  // Includes the execute permission, without which the script could not be started.
  fs::permissions(program, fs::perms::owner_all);
  about(caller, [](frmAbout& window) {
    window.cmdSysInfo.click();
    window.close();
  });
  // The program runs on its own, so the marker may appear after the click has returned. The wait
  // ends as soon as it exists, or after 2000 times 10 ms, which is 20 seconds of sleep.
  for (int i = 0; i < 2000 && !fs::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(marker));
  EXPECT_EQ(services.messages().size(), 1u);
}

TEST_F(frmAboutTest, ADoubleClickOnThePictureShowsTheCredits) {
  FakeCalculator& caller = openCalculator();
  // Registered in advance, because the credits open from inside the About window's own steps.
  services.onModal("frmMadeBy", [](forms::Form& credits) { credits.click(); });
  about(caller, [](frmAbout& window) {
    window.Image1.dblClick();
    window.close();
  });
  EXPECT_EQ(services.modalShows(), (std::vector<std::string>{"frmAbout", "frmMadeBy"}));
}

using frmIntroTest = AuxWindowsTest;

TEST_F(frmIntroTest, TheBoxsFinalStateDecidesWhetherTheIntroductionComesAgain) {
  // A tick means that the introduction is not shown again, so an odd number of clicks must give
  // false and an even number true.
  struct Case {
    const char* name;
    int clicks;
    bool showIntro;
  } cases[] = {
      {"untouched", 0, true},
      {"ticked", 1, false},
      {"ticked and unticked", 2, true},
      {"ticked, unticked, ticked", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, as the one before may have left it false.
    gbShowIntro = true;
    services.onModal("frmIntro", [&](forms::Form& window) {
      auto& intro = dynamic_cast<frmIntro&>(window);
      EXPECT_EQ(intro.Label2.caption(), GetText(1018) + ":");
      EXPECT_EQ(intro.chkShow.caption(), GetText(1257));
      for (int i = 0; i < c.clicks; ++i) intro.chkShow.click();
      intro.cmdClose.click();
    });
    frmIntro::Open(app);
    EXPECT_EQ(gbShowIntro, c.showIntro);
  }
}

using frmMadeByTest = AuxWindowsTest;

TEST_F(frmMadeByTest, RowsScrollDownAndStartAgainAtTheTop) {
  services.onModal("frmMadeBy", [&](forms::Form& window) {
    auto& credits = dynamic_cast<frmMadeBy&>(window);
    EXPECT_EQ(services.runningTimers().size(), 1u);
    forms::Label& row = credits.lblRad(0);
    forms::Label& spacer = credits.lblRad(2);
    services.tickTimers();
    // One tick moves a row by 30: this row now stands one step below 120, the position to which it
    // returns at the end.
    EXPECT_EQ(row.top(), 150);
    EXPECT_EQ(spacer.top(), 630);
    // Bottom edge exactly on the inner height: one more step; below it: back to the top.
    row.setTop(credits.scaleHeight() - row.height());
    services.tickTimers();
    EXPECT_EQ(row.top(), credits.scaleHeight() - row.height() + 30);
    services.tickTimers();
    // The bottom edge was 30 past the inner height, so this tick sends the row back to the top
    // instead of moving it another step.
    EXPECT_EQ(row.top(), 120);
    credits.lblRad(4).click();
  });
  frmMadeBy::Open(app);
  // The timer has to end with the window, or it would go on moving rows of a closed one.
  EXPECT_TRUE(services.runningTimers().empty());
}

}  // namespace

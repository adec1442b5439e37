// SPDX-License-Identifier: MIT
// The help viewer on the program's compiled books: contents, keyword index, one window for every call,
// and the errors a window reports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <fstream>

#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Form.h"
#include "platform/help/HelpViewer.h"
#include "platform/help/InstallHelpViewer.h"
#include "platform/qtview/QtServices.h"
#include "support/TemporaryFolder.h"
#include "tests/platform/qtview/QtTest.h"

namespace {

namespace fs = std::filesystem;

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

const fs::path ProgramFolder = PROGRAM_FOLDER_FOR_TESTS;

automation::AutomationError errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const automation::AutomationError& e) {
    return e;
  }
  ADD_FAILURE() << "no error was raised";
  return automation::AutomationError(0);
}

std::vector<help::HelpViewer*> viewers() {
  std::vector<help::HelpViewer*> found;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* viewer = qobject_cast<help::HelpViewer*>(widget)) found.push_back(viewer);
  return found;
}

class HelpViewerTest : public ::testing::Test {
 protected:
  help::HelpViewer viewer;
};

TEST_F(HelpViewerTest, ContentsOpenTheBookOnItsFirstPage) {
  viewer.showContents(ProgramFolder / "QuorixT.qch");
  viewer.waitUntilReady();
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_FALSE(viewer.indexShown());
  EXPECT_EQ(viewer.bookTitle(), "Turning, parting and grooving");
  EXPECT_EQ(viewer.windowTitle(), "Turning, parting and grooving");
  EXPECT_EQ(viewer.page().toString(), "qthelp://quorix.turning/turning/index.html");
}

TEST_F(HelpViewerTest, AKeywordSearchOpensTheIndexWithTheSearchFieldFocused) {
  viewer.showIndex(ProgramFolder / "QuorixT.qch", "feed");
  viewer.waitUntilReady();
  EXPECT_TRUE(viewer.indexShown());
  EXPECT_EQ(viewer.focusWidget(), &viewer.searchField());
  EXPECT_EQ(viewer.searchField().text(), "feed");
  const QStringList listed = viewer.listedKeywords();
  EXPECT_TRUE(listed.contains("feed per revolution (fn), turning")) << listed.join(" | ").toStdString();
  EXPECT_TRUE(listed.contains("feed per revolution (fn), parting"));
  for (const QString& keyword : listed)
    EXPECT_TRUE(keyword.contains("feed", Qt::CaseInsensitive)) << keyword.toStdString();

  viewer.searchField().setText("");
  viewer.waitUntilReady();
  EXPECT_GT(viewer.listedKeywords().size(), listed.size());
}

TEST_F(HelpViewerTest, AnotherBookReplacesContentsAndIndexInTheSameWindow) {
  viewer.showContents(ProgramFolder / "QuorixT.qch");
  viewer.waitUntilReady();
  viewer.showIndex(ProgramFolder / "QuorixM.qch", "");
  viewer.waitUntilReady();
  EXPECT_EQ(viewer.bookTitle().toStdString().find("Turning"), std::string::npos);
  for (const QString& keyword : viewer.listedKeywords())
    EXPECT_FALSE(keyword.endsWith(", turning")) << keyword.toStdString();
}

TEST_F(HelpViewerTest, ABookThatCannotBeShownIsReportedClearly) {
  testsupport::TemporaryFolder folder("help-viewer-test");
  const fs::path missing = folder / "QuorixX.qch";
  const auto notFound = errorOf([&] { viewer.showContents(missing); });
  EXPECT_EQ(notFound.number(), 53);
  EXPECT_EQ(notFound.description(), "The help file " + missing.string() + " was not found.");

  const fs::path broken = folder / "QuorixY.qch";
  std::ofstream(broken) << "no compiled book";
  const auto unreadable = errorOf([&] { viewer.showIndex(broken, ""); });
  EXPECT_EQ(unreadable.number(), 75);
  EXPECT_NE(unreadable.description().find(broken.string()), std::string::npos);
  EXPECT_FALSE(viewer.isVisible());
}

// The program's road: a window asks the runtime for help by its help file name; the Qt view's help
// service shows the compiled book in the one viewer, again and again.
class ProgramHelpTest : public QtTest {
 protected:
  ProgramHelpTest() {
    automation::setProgramFolderForTests(ProgramFolder);
    help::installHelpViewer();
    app.setServices(desktop);
    form = app.create<forms::Form>("frmTurning");
    form->load();
  }
  ~ProgramHelpTest() override {
    for (help::HelpViewer* viewer : viewers())
      delete viewer;  // the program's viewer lives until the end otherwise
    qtview::setHelpViewer({});
    automation::setProgramFolderForTests({});
  }
  qtview::QtServices desktop{view};
  std::shared_ptr<forms::Form> form;
};

TEST_F(ProgramHelpTest, EveryCallRaisesTheSameViewerWithTheWindowsBook) {
  app.setHelpFile("QuorixT.HLP");
  app.showHelp(*form, forms::HelpCommand::Contents);
  app.showHelp(*form, forms::HelpCommand::PartialKey);
  app.setHelpFile("QuorixTH.HLP");
  app.showHelp(*form, forms::HelpCommand::Contents);
  ASSERT_EQ(viewers().size(), 1u);
  help::HelpViewer& shown = *viewers().front();
  shown.waitUntilReady();
  EXPECT_TRUE(shown.isVisible());
  EXPECT_EQ(shown.page().host(), "quorix.threading");
  EXPECT_FALSE(shown.indexShown());
}

TEST_F(ProgramHelpTest, AMissingBookIsNamedInTheError) {
  app.setHelpFile("QuorixZ.HLP");
  const auto error = errorOf([&] { app.showHelp(*form, forms::HelpCommand::Contents); });
  EXPECT_EQ(error.number(), 53);
  EXPECT_EQ(error.description(),
            "The help file " + (ProgramFolder / "QuorixZ.qch").string() + " was not found.");
}

}  // namespace

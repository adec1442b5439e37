// SPDX-License-Identifier: MIT
// The help viewer on the program's compiled books: contents, keyword index, one window for every call,
// and the errors a window reports.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <fstream>

#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/Form.h"
#include "platform/help/HelpViewer.h"
#include "platform/help/InstallHelpViewer.h"
#include "platform/help/ShowHelp.h"
#include "platform/qtview/QtServices.h"
#include "support/TemporaryFolder.h"
#include "tests/platform/qtview/QtTest.h"

namespace {

namespace fs = std::filesystem;

// Exercises the help viewer at two levels: first as a window driven directly with book paths, then
// through the program's road, where an application asks for help by help file name and one shared
// viewer answers. Pages, titles and keywords are read only after waitUntilReady has let the viewer
// settle. Errors are caught as values so that number and text can be compared. The Qt environment
// registered here is set up by the test framework before the first test runs, and the framework
// deletes it.
const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

const fs::path ProgramFolder = PROGRAM_FOLDER_FOR_TESTS;

automation::AutomationError errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const automation::AutomationError& e) {
    return e;
  }
  // A missing error fails the test at once but does not end it; the callers then compare against
  // number 0.
  ADD_FAILURE() << "no error was raised";
  return automation::AutomationError(0);
}

// The program's viewer is created out of the tests' sight, so it is looked up among the
// application's top-level windows; the cast yields null for widgets of other classes.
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
  // focusWidget names the child that would get the keyboard, so this holds even when the test
  // window is not the active one.
  EXPECT_EQ(viewer.focusWidget(), &viewer.searchField());
  EXPECT_EQ(viewer.searchField().text(), "feed");
  const QStringList listed = viewer.listedKeywords();
  EXPECT_TRUE(listed.contains("feed per revolution (fn), turning")) << listed.join(" | ").toStdString();
  EXPECT_TRUE(listed.contains("feed per revolution (fn), parting"));
  for (const QString& keyword : listed)
    EXPECT_TRUE(keyword.contains("feed", Qt::CaseInsensitive)) << keyword.toStdString();

  viewer.searchField().setText("");
  viewer.waitUntilReady();
  // A longer list after the change shows that "feed" had narrowed the index and that editing the
  // field refreshes it.
  EXPECT_GT(viewer.listedKeywords().size(), listed.size());
}

TEST_F(HelpViewerTest, AnotherBookReplacesContentsAndIndexInTheSameWindow) {
  viewer.showContents(ProgramFolder / "QuorixT.qch");
  viewer.waitUntilReady();
  viewer.showIndex(ProgramFolder / "QuorixM.qch", "");
  viewer.waitUntilReady();
  // Title and keywords must both have left the turning book; a viewer that merely added the second
  // book would still list entries ending in ", turning".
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
  // 75 tells a file that exists but cannot be opened as a book from 53, a file that is not there.
  EXPECT_EQ(unreadable.number(), 75);
  EXPECT_NE(unreadable.description().find(broken.string()), std::string::npos);
  EXPECT_FALSE(viewer.isVisible());
}

// Fault mended: a damaged work file of the viewer blamed the book, and help stayed unusable until the
// program restarted.
TEST_F(HelpViewerTest, ADamagedWorkFileIsMadeAnewAndHelpGoesOn) {
  viewer.showContents(ProgramFolder / "QuorixT.qch");
  viewer.waitUntilReady();
  const QString damaged = viewer.collectionFile();
  // The viewer is still open while its collection file is overwritten with 8192 question marks, so
  // the damage is met by the next show call, not at start-up.
  std::ofstream(damaged.toStdString(), std::ios::trunc) << std::string(8192, '?');
  // First another book, then the one registered before the damage: both have to work in the new
  // collection.
  for (const char* book : {"QuorixM.qch", "QuorixT.qch"}) {
    SCOPED_TRACE(book);
    viewer.showContents(ProgramFolder / book);
    viewer.waitUntilReady();
    EXPECT_EQ(viewer.page().host().toStdString(), book[6] == 'M' ? "quorix.milling" : "quorix.turning");
  }
  EXPECT_NE(viewer.collectionFile(), damaged);
}

// The viewer's own controls in the program's language, from Qt's translations (Debian's
// qt6-translations-l10n) where they have the text, in English otherwise.
TEST(HelpViewerLanguageTest, TheViewersOwnControlsFollowTheProgramsLanguage) {
  struct Case {
    const char* language;
    const char* back;
    const char* contents;
    const char* index;
    const char* lookFor;
  };
  const Case cases[] = {
      {"ENG", "Back", "Contents", "Index", "&Look for:"},
      {"GER", "Rückwärts", "Inhalt", "Index", "Suchen &nach:"},
      {"POL", "Wstecz", "Spis treści", "Indeks", "Wy&szukaj:"},
      {"FRE", "Précédent", "Sommaire", "Index", "&Rechercher\u00a0:"},
      {"FIN", "Takaisin", "Contents", "Index", "&Look for:"},  // Qt has the buttons only
      {"XYZ", "Back", "Contents", "Index", "&Look for:"},
  };
  // One viewer goes through all languages, so each switch has to replace the texts of the one
  // before, also on the way back to English.
  help::HelpViewer viewer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    viewer.setLanguage(c.language);
    const auto tabs = viewer.findChild<QTabWidget*>();
    EXPECT_EQ(tabs->tabText(0).toStdString(), c.contents);
    EXPECT_EQ(tabs->tabText(1).toStdString(), c.index);
    bool backShown = false;
    // Unless it is set on its own, an action's iconText is its text without the mnemonic's
    // ampersand, hence the plain words in the table.
    for (const QAction* action : viewer.findChild<QToolBar*>()->actions())
      backShown = backShown || action->iconText().toStdString() == c.back;
    EXPECT_TRUE(backShown) << c.back;
    const auto label = viewer.findChild<QLabel*>();
    EXPECT_EQ(label->text().toStdString(), c.lookFor);
  }

  // The program's help requests carry its language.
  help::showHelpRequest(viewer,
                        {ProgramFolder / "QuorixT.qch", forms::HelpCommand::Contents, {}, nullptr, "POL"});
  // The last case left English tabs, so the Polish text can only come from the language in the
  // request.
  EXPECT_EQ(viewer.findChild<QTabWidget*>()->tabText(0).toStdString(), "Spis treści");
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
    // viewers() returns a list of its own, so deleting a window does not disturb the loop.
    for (help::HelpViewer* viewer : viewers())
      delete viewer;  // the program's viewer lives until the end otherwise
    // Hook and program folder are settings of the whole process; both are put back so that later
    // tests start without them.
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
  // The index was opened by the second call; the third must leave it again.
  EXPECT_FALSE(shown.indexShown());
}

// Help -> Contents from one window, then from another, each time after the viewer has settled: each
// call shows the calling window's book on its first page, whatever book came before.
TEST_F(ProgramHelpTest, ContentsFromWindowsInTurnShowEachWindowsBook) {
  struct Window {
    const char* name;
    const char* helpFile;  // made the program's help file when the window loads
    const char* pageHost;
  };
  const Window turning{"frmTurning", "QuorixT.HLP", "quorix.turning"};
  const Window milling{"frmMilling", "QuorixM.HLP", "quorix.milling"};
  const Window boring{"frmBoringFine", "QuorixB.HLP", "quorix.boring"};
  const Window threading{"frmThreading", "QuorixTH.HLP", "quorix.threading"};
  // Milling and turning come twice, with another book in between, so a return to a book shown
  // before is tried as well as a first visit.
  for (const Window& window : {turning, milling, boring, milling, threading, turning}) {
    SCOPED_TRACE(window.name);
    auto shownFrom = app.create<forms::Form>(window.name);
    shownFrom->load();
    app.setHelpFile(window.helpFile);
    app.showHelp(*shownFrom, forms::HelpCommand::Contents);
    ASSERT_EQ(viewers().size(), 1u);
    help::HelpViewer& shown = *viewers().front();
    shown.waitUntilReady();
    EXPECT_EQ(shown.page().host().toStdString(), window.pageHost);
    EXPECT_EQ(shown.page().fileName().toStdString(), "index.html");
    shownFrom->unload();
  }
}

TEST_F(ProgramHelpTest, AMissingBookIsNamedInTheError) {
  app.setHelpFile("QuorixZ.HLP");
  const auto error = errorOf([&] { app.showHelp(*form, forms::HelpCommand::Contents); });
  EXPECT_EQ(error.number(), 53);
  // The message names the compiled book that was looked for, not the .HLP name the program set.
  EXPECT_EQ(error.description(),
            "The help file " + (ProgramFolder / "QuorixZ.qch").string() + " was not found.");
}

}  // namespace

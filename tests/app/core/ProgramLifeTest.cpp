// SPDX-License-Identifier: MIT
// The program's life: the stand-alone start, its settings, the main window, the shutdown sequence, the
// end of the process and errors that no handler traps.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "CoreTest.h"
#include "HostWindowFakes.h"
#include "app/core/HostEntry.h"
#include "app/core/ProgramLife.h"
#include "app/core/ProgramLifetime.h"
#include "app/core/ProgramServices.h"
#include "app/core/WindowRegistry.h"
#include "app/core/clsQuorix.h"
#include "app/core/frmMainPlaceholder.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/CommandButton.h"

namespace {

using namespace modQuorix;
using automation::Variant;
using coretest::CoreTest;
using forms::MsgResult;
namespace fs = std::filesystem;

// Another window of the program: counts its unloads; its button fails after setting the hourglass.
class frmOther : public forms::Form {
 public:
  frmOther() : Form("frmOther") {
    cmdFail.Click = [this] {
      // The pointer is changed before the error, so the handling of an untrapped error has to set
      // it back; the click itself never gets that far.
      app().setMousePointer(forms::MousePointer::Hourglass);
      automation::raise(automation::err::DivisionByZero);
    };
  }
  forms::CommandButton cmdFail{*this, "cmdFail"};
  int unloads = 0;

 protected:
  void Form_Unload(bool&) override { ++unloads; }
};

class ProgramLifeTest : public CoreTest {
 protected:
  // Usable only after a start has filled gfrmMain with the placeholder. The cast to a reference
  // throws std::bad_cast for another window type, such as the one a different main form factory
  // creates.
  frmMainPlaceholder& mainWindow() const { return dynamic_cast<frmMainPlaceholder&>(*gfrmMain); }
  // A plain search in the settings text, so upper and lower case count and a short key also
  // matches inside a longer one.
  bool contains(const std::string& text) const { return settingsText().find(text) != std::string::npos; }
};

TEST_F(ProgramLifeTest, TheFirstStartReadsDefaultsAndShowsTheMainWindow) {
  installDatabases();
  clsQuorix calculator;
  calculator.let("Metric", true);
  calculator.call("ShowMainForm");

  ASSERT_TRUE(gfrmMain);
  EXPECT_TRUE(gfrmMain->isLoaded());
  EXPECT_TRUE(gfrmMain->visible());
  EXPECT_EQ(app.activeForm(), gfrmMain.get());
  EXPECT_EQ(gfrmMain->caption(), "Veltrane Module");
  EXPECT_EQ(mainWindow().Label1.caption(), "Get your recommendations from our calculator!");
  EXPECT_TRUE(mainWindow().find<forms::Menu>("mnuENG")->checked());
  // From here on closing the main window runs the shutdown sequence; a test that wants a plain
  // close has to clear this flag after the start.
  EXPECT_TRUE(gbQuitOnUnload);
  EXPECT_FALSE(gbFromHost);
  EXPECT_FALSE(gbShowTooltip);
  EXPECT_TRUE(gbShowIntro);
  EXPECT_FALSE(gbShowDefault);
  EXPECT_EQ(gsLanguage, "ENG");
  EXPECT_TRUE(gdbData);
  EXPECT_TRUE(gdbLang);
  EXPECT_EQ(gsPicPath, (folder() / "Help").string());
  EXPECT_TRUE(contains("DataDB=" + (folder() / "Calculate.db").string()));
  EXPECT_TRUE(contains("LangDB=" + (folder() / "Lang.db").string()));
  EXPECT_TRUE(contains("ShowDefault=False"));
  EXPECT_FALSE(contains("Metric")) << "the first call writes before the store names its file";
  // The sign belongs to 'Lang=' because 'Lang' alone would be found in the LangDB entry that the
  // start has just written.
  for (const char* key : {"PicPath", "InfoIcon", "Lang=", "ShowIntro", "ShowTooltip"})
    EXPECT_FALSE(contains(key)) << key;
}

TEST_F(ProgramLifeTest, TheSettingsChooseLanguageAndFlags) {
  installDatabases();
  // The section and the language key are in lower case and are found all the same. The words 'yes'
  // and 'maybe' are no readable flags, so ShowIntro falls back to true and ShowDefault to false.
  writeSettings("[settings]\nlang=GER\nShowTooltip=True\nShowIntro=yes\nShowDefault=maybe\nMetric=True\n");
  clsQuorix calculator;
  calculator.call("ShowMainForm");
  EXPECT_EQ(gfrmMain->caption(), "Veltrane Modul");
  EXPECT_TRUE(mainWindow().find<forms::Menu>("mnuGER")->checked());
  EXPECT_TRUE(gbShowTooltip);
  EXPECT_TRUE(gbShowIntro) << "unreadable: the default";
  EXPECT_FALSE(gbShowDefault) << "unreadable: the default";
  // The start writes this flag back, so the unreadable 'maybe' is replaced by the default that was
  // used.
  EXPECT_TRUE(contains("ShowDefault=False"));
  EXPECT_TRUE(contains("Metric=True")) << "the stored unit setting stays";
}

TEST_F(ProgramLifeTest, AStartAfterAHostEntryStoresTheUnitSettingAndKeepsTheDatabases) {
  installDatabases();
  RegisterWindow("frmFakeCalculator", [this] { return app.create<coretest::FakeCalculatorWindow>(); });
  ASSERT_TRUE(
      HostEntry::Run([](HostEntry& entry) { entry.Create("frmFakeCalculator", gfrmTurningFamily).show(); }));
  RegisterWindow("frmFakeCalculator", nullptr);
  ASSERT_TRUE(gbFromHost);
  // With the files gone, a start that opened the databases afresh would fail, so a start that
  // works shows that the open ones are used.
  std::filesystem::remove(folder() / "Calculate.db");
  std::filesystem::remove(folder() / "Lang.db");

  clsQuorix starter;
  starter.ShowMainForm();
  // The host entry has already given the settings store its file, so the unit setting of this
  // start arrives there; on a first start the same write comes too early and is not kept.
  EXPECT_TRUE(contains("Metric=False"));
  EXPECT_TRUE(gbFromHost) << "a stand-alone start does not leave host mode";
  EXPECT_EQ(gfrmMain->caption(), "Veltrane Module") << "the open language database serves";
  // Holding the first window keeps its address in use, so the second cannot compare equal by
  // chance.
  auto first = gfrmMain;
  starter.ShowMainForm();
  EXPECT_NE(gfrmMain, first) << "a new main window each call";
}

TEST_F(ProgramLifeTest, AFailingStartReachesTheCaller) {
  // Only the material database is written. The start therefore fails at the language database,
  // before a main window appears.
  coretest::writeMaterialDatabase(folder() / "Calculate.db");
  clsQuorix calculator;
  // EXPECT_THROW cannot look into the error, so the number is compared in a handler, and FAIL
  // catches a start that returns normally.
  try {
    calculator.call("ShowMainForm");
    FAIL() << "no error";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), automation::err::FileNotFoundDb);
  }
  EXPECT_TRUE(services.messages().empty());
  EXPECT_FALSE(app.ended());
  EXPECT_TRUE(app.forms().empty()) << "a main window that never appeared is not left loaded";
}

TEST_F(ProgramLifeTest, AFailedStartLeavesTheProcessToEndWhenTheCallerLetsGo) {
  int ends = 0;
  ProgramLifetime lifetime(app, [&] { ++ends; });
  // The count stands for the caller's hold on its instance and keeps the process going through the
  // failed start.
  lifetime.setHeldInstances(clsQuorix::ProgId, 1);
  clsQuorix calculator;
  // No databases are installed in this test, which is what makes the start raise.
  EXPECT_THROW(calculator.ShowMainForm(), automation::AutomationError);
  lifetime.setHeldInstances(clsQuorix::ProgId, 0);
  // The failed start left no window loaded, so the drop of the count from 1 to 0 finds the process
  // idle. A window left behind would keep this at 0.
  EXPECT_EQ(ends, 1);
}

// A 0-byte file opens as an empty database: without the check it fails later, in every query of
// every window (one error box per text of the language database).
TEST_F(ProgramLifeTest, ADatabaseWithoutTheProgramsTablesGivesOneMessageNamingIt) {
  struct Case {
    const char* name;
    const char* file;
    void (*write)(const fs::path&);
  } cases[] = {
      {"0-byte language database", "Lang.db",
       [](const fs::path& f) {
         std::ofstream{f, std::ios::trunc};
       }},
      {"0-byte material database", "Calculate.db",
       [](const fs::path& f) {
         std::ofstream{f, std::ios::trunc};
       }},
      {"material database as the language database", "Lang.db", coretest::writeMaterialDatabase},
      {"language database as the material database", "Calculate.db",
       [](const fs::path& f) { coretest::writeLanguageDatabase(f, coretest::standardTexts()); }},
      // Fault mended: these were taken, and every text then showed its own box "Label NNNN missing!".
      {"the language table without rows", "Lang.db",
       [](const fs::path& f) { coretest::writeLanguageDatabase(f, {}); }},
      {"the language table of Null texts", "Lang.db",
       [](const fs::path& f) {
         coretest::writeLanguageDatabase(f, {{1026, std::nullopt, std::nullopt, std::nullopt},
                                             {1017, std::nullopt, std::nullopt, std::nullopt}});
       }},
      {"the language table of other ids", "Lang.db",
       [](const fs::path& f) {
         coretest::writeLanguageDatabase(f, {{9000, "junk", "junk", "junk"}});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An open database serves later starts too. Without the reset a case could run on a good
    // database from the case before instead of on its own file.
    ResetModuleState();
    installDatabases();
    // The good file is removed first, so nothing of it can remain in the one the case writes.
    fs::remove(folder() / c.file);
    c.write(folder() / c.file);
    const std::string message =
        "3343\r\nUnrecognized database format '" + (folder() / c.file).string() + "'.";
    const size_t boxes = services.messages().size();
    try {
      clsQuorix().ShowMainForm();
      ADD_FAILURE() << "started";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(std::to_string(e.number()) + "\r\n" + e.description(), message);
    }
    EXPECT_EQ(services.messages().size(), boxes) << "the stand-alone start leaves the message to its caller";
    EXPECT_TRUE(app.forms().empty());
    services.answerMessageBox(MsgResult::OK);
    // The same file now goes through a host entry. There the error does not reach the caller: it
    // ends in one box with the text compared above and a false answer.
    EXPECT_FALSE(clsQuorix().ShowFormTurning());
    ASSERT_EQ(services.messages().size(), boxes + 1);
    EXPECT_EQ(services.messages().back().prompt, message);
  }
}

// The chosen language decides: a database whose texts of that language are empty holds none for this
// user, whatever the other columns hold.
TEST_F(ProgramLifeTest, ALanguageDatabaseWithoutTextsInTheChosenLanguageIsRefused) {
  std::vector<coretest::TextRow> texts = coretest::standardTexts();
  // Only the German column is emptied. Both cases use this same file, so the language in the
  // settings alone decides whether it is accepted.
  for (coretest::TextRow& row : texts) row.GER = std::nullopt;
  installDatabases(texts);
  const std::string message = "3343 Unrecognized database format '" + (folder() / "Lang.db").string() + "'.";
  struct Case {
    const char* name;
    const char* language;
    bool starts;
  } cases[] = {{"German", "GER", false}, {"English", "ENG", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This clears the language and the open databases of the case before, so the start reads the
    // settings written next.
    ResetModuleState();
    writeSettings(std::string("[Settings]\nLang=") + c.language + "\n");
    try {
      clsQuorix().ShowMainForm();
      // Reached only when the start did not raise, while the handler expects the opposite, so each
      // case can pass on one path only.
      EXPECT_TRUE(c.starts);
      EXPECT_EQ(gfrmMain->caption(), "Veltrane Module");
    } catch (const automation::AutomationError& e) {
      EXPECT_FALSE(c.starts);
      EXPECT_EQ(std::to_string(e.number()) + " " + e.description(), message);
      EXPECT_FALSE(gdbLang) << "refused, not kept";
    }
  }
  EXPECT_TRUE(services.messages().empty());
}

// The databases opened ahead at the program's start are the main window's only when the settings still
// name them then; an opening's error reaches the window's start as the window's own opening gives it.
TEST_F(ProgramLifeTest, DatabasesOpenedAheadServeTheFirstWindowAsItsOwnOpeningWould) {
  const fs::path standard = folder() / "Calculate.db";
  const fs::path other = folder() / "Other.db";
  struct Case {
    const char* name;
    std::function<void()> beforeTheStart;   // before the databases are opened ahead
    std::function<void()> beforeTheWindow;  // after that, before the main window opens them
    std::string refusedFile;                // empty: the window starts
  } cases[] = {
      {"a 0-byte file opened ahead",
       [&] {
         std::ofstream{standard, std::ios::trunc};
       },
       [] {}, standard.string()},
      {"another file named before the window", [] {},
       [&] {
         // The empty file would be refused if opened. An error that names it shows that the start
         // followed the changed settings and did not keep the good database opened ahead.
         std::ofstream{other, std::ios::trunc};
         clsIniFile settings;
         settings.setINIFile(settingsFilePath(folder()).string());
         settings.WriteFile("Settings", "DataDB", other.string());
       },
       other.string()},
      {"the files of the settings", [] {}, [] {}, ""},  // last: its main window stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModuleState();
    // One case stores another file name in the settings; left there, it would send the next case
    // to the wrong database.
    fs::remove(settingsFilePath(folder()));
    installDatabases();
    c.beforeTheStart();
    // This call stands outside the try block: opening ahead must not raise, not even for the
    // 0-byte file, whose error is expected only from ShowMainForm.
    OpenDatabasesAhead();
    c.beforeTheWindow();
    try {
      clsQuorix().ShowMainForm();
      EXPECT_TRUE(c.refusedFile.empty()) << "started";
      EXPECT_EQ(gdbData.name(), standard.string());
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(std::to_string(e.number()) + " " + e.description(),
                "3343 Unrecognized database format '" + c.refusedFile + "'.");
    }
  }
}

TEST_F(ProgramLifeTest, ClosingTheMainWindowWithTheQuitFlagEndsTheProgram) {
  installDatabases();
  // The order of creation matters here. This window is number one, the main window number two and
  // the last one number three; the shutdown unloads from the last down to the second and leaves
  // the first out.
  auto first = app.create<frmOther>();
  first->show();
  clsQuorix calculator;
  calculator.ShowMainForm();
  auto last = app.create<frmOther>();
  last->show();
  // The variable is changed without a language procedure, so FRE in the settings can only come
  // from the writing at the close.
  gsLanguage = "FRE";

  gfrmMain->close();
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(last->unloads, 1) << "the windows after the first are unloaded";
  EXPECT_EQ(first->unloads, 0) << "the first window goes without its unload";
  EXPECT_FALSE(gdbData) << "the material database is closed";
  EXPECT_TRUE(gdbLang) << "the language database stays open";
  EXPECT_TRUE(contains("Lang=FRE"));
  EXPECT_TRUE(contains("PicPath=" + (folder() / "Help").string()));
}

// A window that ends the program as the calculators do: its activation sets the quit flag, its unload
// runs the shutdown sequence while the flag is set. It writes when its unload begins and ends.
class frmQuitting : public forms::Form {
 public:
  frmQuitting(std::string name, std::vector<std::string>& log) : Form(std::move(name)), log_(log) {}

 protected:
  void Form_Activate() override { gbQuitOnUnload = true; }
  void Form_Unload(bool&) override {
    log_.push_back(name() + " unloads");
    // When the sequence unloads the other windows, they pass this line while it is still running.
    // Such an inner call has to leave the running sequence alone, or windows would be unloaded
    // twice and out of order.
    if (gbQuitOnUnload) QuitProgram(*this);
    // The window that was closed by hand does not get here: QuitProgram ends the program and does
    // not return to it, so its log holds the first entry alone.
    log_.push_back(name() + " unloaded");
  }

 private:
  std::vector<std::string>& log_;
};

// Fault mended: with three windows or more, each unload that the sequence ran started the sequence
// again, until the stack overflowed.
TEST_F(ProgramLifeTest, TheShutdownSequenceUnloadsEachWindowOnceOneAfterTheOther) {
  for (int count = 1; count <= 5; ++count) {
    // Each number of windows is run with each of them as the closing one, 1 + 2 + 3 + 4 + 5 = 15
    // runs, because the closing window may be the first, the last or one between.
    for (int closing = 0; closing < count; ++closing) {
      SCOPED_TRACE(std::to_string(count) + " windows, closing number " + std::to_string(closing + 1));
      forms::TestServices ownServices;
      // A run ends its application for good, so each gets its own and the fixture's stays usable.
      forms::Application ownApp(ownServices);
      std::vector<std::string> log;
      std::vector<std::shared_ptr<frmQuitting>> windows;
      for (int i = 0; i < count; ++i) {
        windows.push_back(ownApp.create<frmQuitting>("w" + std::to_string(i + 1), log));
        windows.back()->show();
      }
      windows[closing]->close();

      EXPECT_TRUE(ownApp.ended());
      std::vector<std::string> expected;
      auto unloaded = [&](int i) {
        expected.push_back(windows[i]->name() + " unloads");
        expected.push_back(windows[i]->name() + " unloaded");
      };
      // The closing window's own unload runs the sequence: the others go inside it, from the last down to
      // the second; the first goes with the program's end.
      expected.push_back(windows[closing]->name() + " unloads");
      // With three windows and the second closing, the log is 'w2 unloads', 'w3 unloads', 'w3
      // unloaded'. With the first closing it is 'w1 unloads', then both entries of w3, then both
      // of w2.
      for (int i = count - 1; i >= 1; --i)
        if (i != closing) unloaded(i);
      EXPECT_EQ(log, expected);
    }
  }
}

TEST_F(ProgramLifeTest, ClosingTheMainWindowWithoutTheQuitFlagOnlyClosesIt) {
  installDatabases();
  clsQuorix calculator;
  calculator.ShowMainForm();
  auto other = app.create<frmOther>();
  other->show();
  // The start has set the flag, so it is cleared after ShowMainForm and before the close.
  gbQuitOnUnload = false;
  gfrmMain->close();
  EXPECT_FALSE(app.ended());
  EXPECT_FALSE(gfrmMain->isLoaded());
  EXPECT_TRUE(other->isLoaded());
  EXPECT_TRUE(gdbData);
  // The settings are written at each close of the main window, whether or not the program ends
  // with it.
  EXPECT_TRUE(contains("Lang=ENG"));
}

TEST_F(ProgramLifeTest, TheLanguageListOfTheMainWindowSwitchesItsTexts) {
  installDatabases();
  clsQuorix calculator;
  calculator.ShowMainForm();
  // The choice is queued before the click, because the popup opens and is answered inside mouseUp.
  services.pickFromPopup("mnuGER");
  mainWindow().Label1.mouseUp(forms::mouse::Right);
  EXPECT_EQ(gsLanguage, "GER");
  EXPECT_EQ(mainWindow().Label1.caption(), "Holen Sie sich Ihre Empfehlungen!");
  EXPECT_EQ(gfrmMain->caption(), "Veltrane Modul");
}

TEST_F(ProgramLifeTest, AnotherMainWindowTakesThePlaceholdersPlace) {
  installDatabases();
  SetMainFormFactory([this] { return app.create<frmOther>(); });
  clsQuorix calculator;
  calculator.ShowMainForm();
  EXPECT_EQ(gfrmMain->name(), "frmOther");
  EXPECT_TRUE(gfrmMain->visible());
}

TEST_F(ProgramLifeTest, AnUntrappedErrorShowsTheErrorBoxAndTheWindowStays) {
  // The program's services wrap the desktop's. The application talks to the wrapper, while the
  // messages and the pointer can still be read from the inner object.
  ProgramServices program(services);
  bool ended = false;
  program.onProgramEnded = [&] { ended = true; };
  app.setServices(program);
  auto form = app.create<frmOther>();
  form->show();
  services.answerMessageBox(MsgResult::OK);
  // The error is raised inside the click and must not come out of it; otherwise the test would
  // stop here.
  form->cmdFail.click();
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "11\r\nDivision by zero");
  EXPECT_EQ(services.messages()[0].style, forms::msgbox::OKOnly);
  EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
  EXPECT_EQ(services.mousePointer(), forms::MousePointer::Default);
  EXPECT_TRUE(form->isLoaded());
  EXPECT_FALSE(ended);
  // The wrapper has turned the error into the box, so nothing is passed on to the desktop as
  // unhandled.
  EXPECT_TRUE(services.unhandledErrors().empty());
  // The callback does work when the program really ends, so its silence after the error above
  // means something.
  app.dispatch([&] { app.End(); });
  EXPECT_TRUE(ended);
  // The wrapper is a local of this test, so the application is given the fixture's services again
  // before it goes.
  app.setServices(services);
}

// The buttons of a message box, a file or a printer dialog are the desktop's: they speak the language
// the program speaks when they show, however it came to speak it.
TEST_F(ProgramLifeTest, WhatTheDesktopDrawsSpeaksTheProgramsLanguage) {
  ProgramServices program(services);
  app.setServices(program);
  const struct Case {
    const char* language;
    std::vector<std::string> told;  // to the desktop before the box showed
  } cases[] = {{"GER", {"de"}}, {"GER", {}}, {"POR", {"pt_PT"}}, {"ENG", {""}}, {"CZE", {"cs"}}};
  // The order of the cases matters: the desktop is told only when the language differs from the
  // one last told. The second GER therefore expects nothing, and English is told as an empty name
  // after Portuguese.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const size_t before = services.desktopLocales().size();
    gsLanguage = c.language;
    services.answerMessageBox(MsgResult::Yes);
    app.msgBox("Replace?", forms::msgbox::YesNo);
    EXPECT_EQ(
        std::vector<std::string>(services.desktopLocales().begin() + static_cast<std::ptrdiff_t>(before),
                                 services.desktopLocales().end()),
        c.told);
  }
  gsLanguage = "SPA";
  services.cancelFileDialog();
  // The language was last CZE, so the new name at the end of the list comes from this dialog: file
  // dialogs pass the language on just as message boxes do.
  program.fileDialog({});
  EXPECT_EQ(services.desktopLocales().back(), "es");
  app.setServices(services);
}

TEST_F(ProgramLifeTest, ErrorReportsGiveTheirNumber) {
  struct Case {
    const char* message;
    int32_t number;
    const char* text;
  } cases[] = {
      {"Run-time error '13':\n\nType mismatch", 13, "Type mismatch"},
      {"Run-time error '-2147221499':\n\nFeed out of range", -2147221499, "Feed out of range"},
      {"Run-time error:\n\nbad_alloc", 51, "Run-time error:\n\nbad_alloc"},
      {"Run-time error 'x':\n\ntext", 51, "Run-time error 'x':\n\ntext"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The number stands between quotes in the first line and the text follows an empty line. A
    // report without a readable number gets 51 and keeps its whole message as the text, so nothing
    // of it is lost.
    const ReportedError error = ParseErrorReport(c.message);
    EXPECT_EQ(error.number, c.number);
    EXPECT_EQ(error.text, c.text);
  }
}

TEST_F(ProgramLifeTest, TheProcessEndsWhenNoWindowIsLoadedAndNoHostHoldsAnInstance) {
  int ends = 0;
  // Loaded windows and held instances each keep the process alive, and instances are counted by
  // their ProgId. The steps below take these away one at a time, and only the last may end the
  // process.
  ProgramLifetime lifetime(app, [&] { ++ends; });
  auto form = app.create<frmOther>();
  form->show();
  lifetime.setHeldInstances(clsQuorix::ProgId, 1);
  lifetime.setHeldInstances(clsQuorix::ProgId, 0);
  EXPECT_EQ(ends, 0) << "a window is loaded";
  lifetime.setHeldInstances("COMQuorix.clsPropertys", 1);
  form->close();
  EXPECT_EQ(ends, 0) << "a host holds a bag";
  lifetime.setHeldInstances("COMQuorix.clsPropertys", 0);
  EXPECT_EQ(ends, 1);
  // The process is idle here as well, so a second question would call the end again if the first
  // end were not remembered.
  lifetime.endWhenIdle();
  EXPECT_EQ(ends, 1) << "once";
}

// Fault mended: the idle calculator took its objects down while it still owned its bus names, so that a
// host creating an instance at once reached objects that were going.
TEST_F(ProgramLifeTest, AnIdleProcessGivesUpItsNamesAndEndsUnlessACallThatCameBeforeBringsAHostBack) {
  struct Case {
    const char* name;
    std::function<void(ProgramLifetime&)> arrivedBefore;  // the calls answered after the names went
    std::vector<std::string> steps;
  } cases[] = {
      {"no call", [](ProgramLifetime&) {}, {"release names", "end"}},
      {"a host's new instance",
       [](ProgramLifetime& lifetime) { lifetime.setHeldInstances(clsQuorix::ProgId, 1); },
       {"release names", "take names back"}},
      {"an instance created and released again",
       [](ProgramLifetime& lifetime) {
         // The count rises and falls while the process waits for its answer. That must not give up
         // the names a second time; the check after the waiting finds it idle and ends it.
         lifetime.setHeldInstances(clsQuorix::ProgId, 1);
         lifetime.setHeldInstances(clsQuorix::ProgId, 0);
       },
       {"release names", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> steps;
    // Holds the rest of the ending until the test runs it, which opens the gap in which calls that
    // had already arrived are answered.
    std::function<void()> answerArrivedCalls;
    ProgramLifetime lifetime(
        app, {.releaseNames = [&] { steps.push_back("release names"); },
              .afterArrivedCalls = [&](std::function<void()> then) { answerArrivedCalls = std::move(then); },
              .takeNamesBack = [&] { steps.push_back("take names back"); },
              .endProcess = [&] { steps.push_back("end"); }});
    lifetime.setHeldInstances(clsQuorix::ProgId, 1);
    lifetime.setHeldInstances(clsQuorix::ProgId, 0);
    ASSERT_TRUE(answerArrivedCalls);
    EXPECT_EQ(steps, std::vector<std::string>{"release names"}) << "the names go before anything else";
    c.arrivedBefore(lifetime);
    // The stored function is moved out before it runs, so the variable is free should the call
    // hand over another one.
    std::exchange(answerArrivedCalls, nullptr)();
    EXPECT_EQ(steps, c.steps);
  }
}

TEST_F(ProgramLifeTest, AProcessThatTookItsNamesBackEndsWhenIdleAgain) {
  std::vector<std::string> steps;
  ProgramLifetime lifetime(app, {.releaseNames = [&] { steps.push_back("release names"); },
                                 .afterArrivedCalls =
                                     [&](const std::function<void()>& then) {
                                       // The list has one entry only in the first round, so a host
                                       // comes back once. In the second round it already has three
                                       // entries and the process may end.
                                       if (steps.size() == 1) lifetime.setHeldInstances(clsQuorix::ProgId, 1);
                                       then();
                                     },
                                 .takeNamesBack = [&] { steps.push_back("take names back"); },
                                 .endProcess = [&] { steps.push_back("end"); }});
  lifetime.endWhenIdle();
  // The instance that came during the first round is let go, which makes the process idle again
  // and starts the whole sequence anew.
  lifetime.setHeldInstances(clsQuorix::ProgId, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"release names", "take names back", "release names", "end"}));
}

TEST_F(ProgramLifeTest, AProcessThatNoHostUsesEndsWhenAskedWhetherIdle) {
  int ends = 0;
  ProgramLifetime lifetime(app, [&] { ++ends; });
  // No instance was ever counted, so no count can drop to zero and start the check. A process
  // started without any user ends only through this question.
  lifetime.endWhenIdle();
  EXPECT_EQ(ends, 1);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DemoForm.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/testing/FormsTest.h"
#include "support/TemporaryFolder.h"

namespace {

namespace cdl = forms::cdl;
using forms::MsgResult;
using Events = std::vector<std::string>;

// Runs the forms runtime against scripted services: a test queues the answers a user would give,
// makes the call, then reads what the services recorded about it. Answers are taken in the order
// they were queued, so they have to be in place before the call that asks for them. The records
// grow over a whole test, which is why loops look at the newest entries or count from a mark taken
// before the call. An automation error is turned into a value here, and number 0 stands for a call
// that raised none.
automation::AutomationError errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const automation::AutomationError& e) {
    return e;
  }
  // With no error the number is 0, so a comparison with 32755 or 53 fails as an ordinary
  // expectation. Other exception types are not caught and reach the test framework.
  return automation::AutomationError(0, "", "none");
}

class ServicesTest : public forms::testing::FormsTest {
 protected:
  void SetUp() override {
    form = app.create<DemoForm>();
    form->show();
    // Loading and showing may log events of their own; tests compare the whole list, so it starts
    // empty here.
    form->events.clear();
  }
  std::shared_ptr<DemoForm> form;
};

TEST_F(ServicesTest, MessageBoxCarriesTheProgramTitleWhenNoneIsGiven) {
  services.answerMessageBox(MsgResult::No);
  services.answerMessageBox(MsgResult::OK);
  EXPECT_EQ(app.msgBox("Save?", forms::msgbox::YesNo | forms::msgbox::Question), MsgResult::No);
  forms::msgBox("Value too low", forms::msgbox::Exclamation, "Tool life");
  ASSERT_EQ(services.messages().size(), 2u);
  EXPECT_EQ(services.messages()[0].title, "TestProgram");
  // Buttons and icon travel in one flags value, YesNo | Question here, and the record takes them
  // apart again.
  EXPECT_EQ(services.messages()[0].buttons(), forms::msgbox::YesNo);
  EXPECT_EQ(services.messages()[0].icon(), forms::msgbox::Question);
  EXPECT_EQ(services.messages()[1].title, "Tool life");
  EXPECT_EQ(services.messages()[1].prompt, "Value too low");
}

// Fault mended: a host's grade of a million characters, quoted whole, took 75 s to show its box (and
// every other host waited meanwhile).
TEST_F(ServicesTest, AMessageBoxShowsTheStartOfALongTextOnly) {
  constexpr size_t most = forms::Application::MostCharactersInABox;
  const std::string ellipsis = "\u2026";
  // An empty shown means that the text must appear unchanged. In the long case the five characters
  // of "1192 " count towards the limit, so only most - 5 of the x's remain before the ellipsis,
  // which itself comes on top of the limit.
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"short", "Grade P25", "Grade P25"},
      {"as long as the limit", std::string(most, 'g'), std::string(most, 'g')},
      {"one character more", std::string(most + 1, 'g'), std::string(most, 'g') + ellipsis},
      {"ten million characters", "1192 " + std::string(10'000'000, 'x'),
       "1192 " + std::string(most - 5, 'x') + ellipsis},
      // Characters, not bytes: a character is never split.
      {"two-byte characters", std::string(most, 'g') + "\u00E4\u00E4", std::string(most, 'g') + ellipsis},
      {"two-byte characters within the limit",
       std::string(most / 2, 'g') +
           [] {
             std::string umlauts;
             // Half the limit in one-byte letters and half in two-byte ones: for a limit of 100
             // that is 100 characters but 150 bytes, so a limit counted in bytes would cut this
             // text.
             for (size_t i = 0; i < most / 2; ++i) umlauts += "\u00E4";
             return umlauts;
           }(),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.answerMessageBox(MsgResult::OK);
    services.answerMessageBox(MsgResult::OK);
    app.msgBox(c.text);
    app.msgBox("Error", forms::msgbox::OKOnly, c.text);
    const std::string expected = c.shown.empty() ? c.text : c.shown;
    // The record still holds the boxes of earlier cases; the last two belong to this one, first
    // the prompt's box and then the title's.
    EXPECT_EQ(services.messages()[services.messages().size() - 2].prompt, expected);
    EXPECT_EQ(services.messages().back().title, expected) << "the title as well";
  }
}

TEST_F(ServicesTest, UnscriptedInteractionsAreAnsweredNeutrallyAndRecordedAsFailures) {
  // Own services and an own application keep the failures provoked here out of the fixture's
  // record.
  forms::TestServices quiet;
  forms::Application other(quiet);
  auto demo = other.create<DemoForm>();
  demo->show();
  // With nothing queued, a YesNoCancel box is answered Yes and the call returns instead of
  // waiting.
  EXPECT_EQ(other.msgBox("Really?", forms::msgbox::YesNoCancel), MsgResult::Yes);
  demo->dlgCommonDialog.showSave();
  demo->popupMenu(demo->mnuPopUp);
  EXPECT_EQ(quiet.failures(),
            (std::vector<std::string>{"unexpected message box: \"Really?\" ()",
                                      "unexpected file dialog: ", "unexpected pop-up menu: mnuPopUp"}));
  quiet.answerMessageBox(MsgResult::OK);
  EXPECT_EQ(quiet.unusedScripts(), (std::vector<std::string>{"scripted message box answers left unused"}));
  quiet.answerMessageBox(MsgResult::OK);
  other.msgBox("x");
  other.msgBox("y");
}

TEST_F(ServicesTest, SaveDialogReturnsTheFileOrRaises32755OnCancel) {
  forms::CommonDialog& dlg = form->dlgCommonDialog;
  dlg.setDialogTitle("Save as ...");
  dlg.setFilter("RichTextFormat (*.rtf)|*.rtf");
  dlg.setCancelError(true);
  services.answerFileDialog("/tmp/report.rtf");
  dlg.showSave();
  EXPECT_EQ(dlg.fileName(), "/tmp/report.rtf");
  ASSERT_EQ(services.fileDialogs().size(), 1u);
  EXPECT_EQ(services.fileDialogs()[0].filter, "RichTextFormat (*.rtf)|*.rtf");
  EXPECT_EQ(services.fileDialogs()[0].kind, forms::FileDialogKind::Save);
  EXPECT_EQ(services.fileDialogs()[0].owner, form.get());

  // A cancel raises 32755 and leaves the file name of the last successful call in place.
  services.cancelFileDialog();
  EXPECT_EQ(errorOf([&] { dlg.showSave(); }).number(), 32755);
  EXPECT_EQ(dlg.fileName(), "/tmp/report.rtf");

  // Without CancelError a cancelled dialog returns normally and the old name stays, so the name
  // alone does not tell the caller that the user cancelled.
  dlg.setCancelError(false);
  services.cancelFileDialog();
  dlg.showOpen();
  EXPECT_EQ(dlg.fileName(), "/tmp/report.rtf");
}

// Save with a default extension and OverwritePrompt: a name typed without that extension gets it (a dot
// in the name is no extension), and an existing file is taken only after "Yes"; "No" brings the dialog
// back with that name.
TEST_F(ServicesTest, SaveAddsTheDefaultExtensionAndAsksBeforeReplacingAFile) {
  testsupport::TemporaryFolder folder("forms-save-test");
  // The temporary stream closes at the end of the statement, so the four bytes are on disk before
  // the first dialog looks for the file.
  std::ofstream(folder / "old.rtf") << "kept";
  std::filesystem::create_directory(folder / "folder.rtf");
  // One row describes a whole showSave call, which may open several dialogs. In the "No" row the
  // user enters old, it becomes old.rtf, that file exists, No brings the dialog back offering
  // old.rtf, and new.rtf ends the loop: two dialogs, one question, one offered name.
  struct Case {
    const char* name;
    const char* defaultExt;
    int flags;
    std::vector<std::string> answers;       // of the file dialog, in turn
    std::vector<MsgResult> replaceAnswers;  // of the question, in turn
    std::string chosen;
    std::vector<std::string> offered;  // the names each dialog was opened with after the first
  };
  const std::string old = (folder / "old.rtf").string();
  const std::string fresh = (folder / "new.rtf").string();
  const Case cases[] = {
      {"no extension typed", "rtf", cdl::OverwritePrompt, {(folder / "new").string()}, {}, fresh, {}},
      {"a default extension with its dot", ".rtf", 0, {(folder / "new").string()}, {}, fresh, {}},
      {"the default extension typed stays", "rtf", 0, {fresh}, {}, fresh, {}},
      {"the default extension typed in capitals stays",
       "rtf",
       0,
       {(folder / "NEW.RTF").string()},
       {},
       (folder / "NEW.RTF").string(),
       {}},
      {"a name with a dot gets the extension",
       "xlsx",
       0,
       {(folder / "turning ap2.5 fn0.3").string()},
       {},
       (folder / "turning ap2.5 fn0.3.xlsx").string(),
       {}},
      {"another extension typed gets the default one",
       "rtf",
       0,
       {(folder / "new.txt").string()},
       {},
       (folder / "new.txt.rtf").string(),
       {}},
      {"no default extension", "", 0, {(folder / "new").string()}, {}, (folder / "new").string(), {}},
      {"existing file, replace: Yes", "rtf", cdl::OverwritePrompt, {old}, {MsgResult::Yes}, old, {}},
      {"existing file typed without extension, No, then another name",
       "rtf",
       cdl::OverwritePrompt,
       {(folder / "old").string(), fresh},
       {MsgResult::No},
       fresh,
       {old}},
      {"existing file without OverwritePrompt: no question", "rtf", 0, {old}, {}, old, {}},
      {"a folder is no file to replace",
       "rtf",
       cdl::OverwritePrompt,
       {(folder / "folder.rtf").string()},
       {},
       (folder / "folder.rtf").string(),
       {}},
  };
  forms::CommonDialog& dlg = form->dlgCommonDialog;
  dlg.setDialogTitle("Save as ...");
  dlg.setCancelError(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The services' records run on through all cases, so the counts taken here mark where this
    // case's entries begin.
    const size_t dialogsBefore = services.fileDialogs().size();
    const size_t messagesBefore = services.messages().size();
    dlg.setDefaultExt(c.defaultExt);
    dlg.setFlags(c.flags);
    // showSave goes through all its dialogs and questions before it returns, so every answer must
    // be queued first.
    for (const std::string& answer : c.answers) services.answerFileDialog(answer);
    for (MsgResult answer : c.replaceAnswers) services.answerMessageBox(answer);
    dlg.showSave();
    EXPECT_EQ(dlg.fileName(), c.chosen);
    // An exact count also catches a dialog too many, and stopping here keeps the index below
    // within the record.
    ASSERT_EQ(services.fileDialogs().size() - dialogsBefore, c.answers.size());
    for (size_t i = 0; i < c.offered.size(); ++i)
      EXPECT_EQ(services.fileDialogs()[dialogsBefore + 1 + i].fileName, c.offered[i]);
    ASSERT_EQ(services.messages().size() - messagesBefore, c.replaceAnswers.size());
    if (!c.replaceAnswers.empty()) {
      const auto& question = services.messages()[messagesBefore];
      EXPECT_EQ(question.prompt, "old.rtf already exists.\nDo you want to replace it?");
      EXPECT_EQ(question.title, "Save as ...");
      EXPECT_EQ(question.buttons(), forms::msgbox::YesNo);
    }
  }
  // Answering Yes only returns the name: the file still has the four bytes of "kept", as the
  // dialog itself writes nothing.
  EXPECT_EQ(std::filesystem::file_size(folder / "old.rtf"), 4u);

  // Cancelling the dialog that came back after "No" is a cancel.
  dlg.setFlags(cdl::OverwritePrompt);
  services.answerFileDialog(old);
  services.answerMessageBox(MsgResult::No);
  services.cancelFileDialog();
  EXPECT_EQ(errorOf([&] { dlg.showSave(); }).number(), 32755);

  // The program's own question, after the file's name.
  dlg.setReplaceQuestion("existe déjà.\nVoulez-vous le remplacer ?");
  services.answerFileDialog(old);
  services.answerMessageBox(MsgResult::Yes);
  dlg.showSave();
  // The name and one blank are put before the given text, so the text starts in the middle of a
  // sentence.
  EXPECT_EQ(services.messages().back().prompt, "old.rtf existe déjà.\nVoulez-vous le remplacer ?");
}

TEST_F(ServicesTest, PrinterAndPageSetupDialogs) {
  form->dlgCommonDialog.setCancelError(true);
  // Page setup and printer dialogs draw on one queue: the first is accepted, the second cancelled.
  services.answerPrinterDialog(true);
  services.answerPrinterDialog(false);
  form->dlgCommonDialog.showPageSetup();
  EXPECT_EQ(errorOf([&] { form->dlgCommonDialog.showPrinter(); }).number(), 32755);
  EXPECT_EQ(services.printerDialogs(),
            (std::vector<forms::PrinterDialogKind>{forms::PrinterDialogKind::PageSetup,
                                                   forms::PrinterDialogKind::Print}));
}

TEST_F(ServicesTest, PopUpMenuRunsTheChosenItemBeforeItReturns) {
  // One pick for each right click below; the left click opens no menu and takes none.
  services.pickFromPopup("mnuPopUpClose");
  services.pickFromPopup("");
  form->lblRes(0).MouseUp = nullptr;
  form->lblRes.MouseUp = [&](int, int button, int, double, double) {
    if (button & forms::mouse::Right) {
      form->popupMenu(form->mnuPopUp);
      // Logged after popupMenu returns, so a click event ahead of it proves that the chosen item
      // ran inside the call.
      form->events.push_back("after popup");
    }
  };
  form->lblRes(0).mouseUp(forms::mouse::Left);
  form->lblRes(0).mouseUp(forms::mouse::Right);
  form->lblRes(1).mouseUp(forms::mouse::Right);
  EXPECT_EQ(form->events, (Events{"mnuPopUpClose_Click", "after popup", "after popup"}));
  EXPECT_EQ(services.popups(), (std::vector<std::string>{"mnuPopUp", "mnuPopUp"}));
}

TEST_F(ServicesTest, TheScreenHasOneMousePointer) {
  app.setMousePointer(forms::MousePointer::Hourglass);
  EXPECT_EQ(services.mousePointer(), forms::MousePointer::Hourglass);
  app.setMousePointer(forms::MousePointer::Default);
  EXPECT_EQ(app.mousePointer(), forms::MousePointer::Default);
  EXPECT_EQ(services.pointerHistory().size(), 2u);
}

TEST_F(ServicesTest, TimersTickOnlyWhileRunning) {
  services.tickTimers();
  form->Timer1.setEnabled(true);
  services.tickTimers();
  services.tickTimers();
  form->Timer1.setInterval(0);
  services.tickTimers();
  // The interval is restored so that the unload alone has to stop the timer.
  form->Timer1.setInterval(50);
  form->unload();
  EXPECT_TRUE(services.runningTimers().empty());
  services.tickTimers();
  // Of the five ticks only the second and third count: the timer is not yet enabled at the first,
  // has interval 0 at the fourth and belongs to an unloaded form at the fifth.
  EXPECT_EQ(std::count(form->events.begin(), form->events.end(), "Timer1_Timer"), 2);
}

TEST_F(ServicesTest, HelpNeedsAHelpFileInTheProgramFolder) {
  auto folder = std::filesystem::temp_directory_path() / "forms_help_test";
  std::filesystem::create_directories(folder);
  automation::setProgramFolderForTests(folder);
  app.setHelpFile("");
  EXPECT_EQ(errorOf([&] { app.showHelp(*form, forms::HelpCommand::Contents); }).description(),
            "No help file is associated with this program.");
  // A help file name of the old platform stands for the compiled book of its stem.
  app.setHelpFile("QuorixT.HLP");
  auto missing = errorOf([&] { app.showHelp(*form, forms::HelpCommand::Contents); });
  EXPECT_EQ(missing.number(), 53);
  EXPECT_EQ(missing.description(), "The help file " + (folder / "QuorixT.qch").string() + " was not found.");

  std::ofstream(folder / "QuorixT.HLP") << "an old help file is no book";
  EXPECT_EQ(errorOf([&] { app.showHelp(*form, forms::HelpCommand::Contents); }).number(), 53);
  std::ofstream(folder / "QuorixT.qch") << "help";
  app.showHelp(*form, forms::HelpCommand::PartialKey);
  ASSERT_EQ(services.helpCalls().size(), 1u);
  EXPECT_EQ(services.helpCalls()[0].file, folder / "QuorixT.qch");
  EXPECT_EQ(services.helpCalls()[0].command, forms::HelpCommand::PartialKey);
  // A failure in the viewer comes back to the caller as an error with the viewer's own text.
  services.failHelp("The help viewer is not installed.");
  EXPECT_EQ(errorOf([&] { app.showHelp(*form, forms::HelpCommand::Contents); }).description(),
            "The help viewer is not installed.");
  // The program folder is a setting of the whole process, so later tests must not inherit this
  // one.
  automation::setProgramFolderForTests({});
  std::filesystem::remove_all(folder);
}

TEST_F(ServicesTest, BeepsAreCounted) {
  app.beep();
  app.beep();
  EXPECT_EQ(services.beeps(), 2);
}

}  // namespace

// SPDX-License-Identifier: MIT
// The hidden report holder and Save as: the written rich-text file, and the holder gone on every path.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "AuxWindowsTest.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmUtskr.h"
#include "platform/automation/AutomationError.h"
#include "support/FullDisk.h"

namespace {

using namespace modQuorix;
using auxtest::AuxWindowsTest;
namespace fs = std::filesystem;

// Drives Save as from a calculator with scripted answers to the file dialog and message boxes. The
// answers must be queued before saveReport, which runs the whole exchange in one call.
class frmUtskrTest : public AuxWindowsTest {
 protected:
  frmUtskrTest() { openCalculator(); }

  // A Save as whose report is a bold title and one line.
  void saveReport() {
    // The callback fills the holder, and it runs even when the dialog is cancelled afterwards. It
    // is also the one place where a test can look at the holder while it is loaded.
    frmUtskr::SaveReportAs(*calculator, [this](frmUtskr& holder) {
      lengthsAtStart.push_back(holder.rtxtPrint.length());
      EXPECT_TRUE(holder.isLoaded());
      EXPECT_FALSE(holder.visible());
      holder.setScaleMode(richtext::ScaleMode::Millimetres);
      holder.rtxtPrint.append("REPORT\r\nvc {m/min}");
      // Selects the first six characters, exactly the word REPORT, so bold applies to the title
      // and not to the line below it.
      holder.rtxtPrint.setSelStart(0);
      holder.rtxtPrint.setSelLength(6);
      holder.rtxtPrint.setSelBold(true);
    });
  }

  // Searches the application's list of forms by name, because the holder is created inside
  // SaveReportAs and the test has no pointer to it.
  bool holderLoaded() const {
    return std::any_of(app.forms().begin(), app.forms().end(),
                       [](const forms::Form* form) { return form->name() == "frmUtskr"; });
  }

  // Text length of the holder before anything is appended, one entry for each saveReport call.
  std::vector<long> lengthsAtStart;
};

TEST_F(frmUtskrTest, SaveAsWritesTheRichTextAndALineBreak) {
  const fs::path file = folder() / "report.rtf";
  std::ofstream(file) << "older and longer content that the report replaces";
  services.answerFileDialog(file.string());
  services.answerMessageBox(forms::MsgResult::Yes);  // replace it
  saveReport();
  const std::string text = fileText(file);
  EXPECT_EQ(text.substr(0, 6), "{\\rtf1");
  EXPECT_NE(text.find("\\b REPORT"), std::string::npos) << text;
  // Braces delimit groups in rich text, so those of the unit must be written with a backslash or a
  // reader would take them as markup.
  EXPECT_NE(text.find("vc \\{m/min\\}"), std::string::npos) << text;
  // The closing brace of the document is followed by one line break, which makes the last three
  // characters.
  EXPECT_EQ(text.substr(text.size() - 3), "}\r\n");
  EXPECT_EQ(text.find("older"), std::string::npos);
  ASSERT_EQ(services.fileDialogs().size(), 1u);
  EXPECT_EQ(services.fileDialogs()[0].title, "Save as ...");
  EXPECT_EQ(services.fileDialogs()[0].filter, "RichTextFormat (*.rtf)|*.rtf");
  EXPECT_FALSE(holderLoaded());
  EXPECT_TRUE(calculator->bNoDefault);
}

// A name typed without an extension gets ".rtf"; an existing report is never replaced unasked; the
// dialog opens with the last report's name as a text report.
TEST_F(frmUtskrTest, SaveAsAddsTheExtensionAndAsksBeforeReplacingAReport) {
  const fs::path kept = folder() / "kept.rtf";
  std::ofstream(kept) << "an older report";

  services.answerFileDialog((folder() / "report").string());
  saveReport();
  EXPECT_EQ(fileText(folder() / "report.rtf").substr(0, 6), "{\\rtf1");
  EXPECT_FALSE(fs::exists(folder() / "report"));

  // Refusing the replacement brings the file dialog back, so a second dialog answer is needed.
  // Cancelling it ends the call with the old report untouched.
  services.answerFileDialog((folder() / "kept").string());
  services.answerMessageBox(forms::MsgResult::No);
  services.cancelFileDialog();
  saveReport();
  EXPECT_EQ(fileText(kept), "an older report");
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "kept.rtf already exists.\nDo you want to replace it?");

  // Leaves a workbook name in the shared dialog, to show that the proposed name keeps folder and
  // stem but changes its extension: book.xlsx becomes book.rtf.
  calculator->commonDialog().setFileName((folder() / "book.xlsx").string());
  services.cancelFileDialog();
  saveReport();
  // Four dialogs: one for the first save, two for the second because of the refusal, and one for
  // the third. Index 2 is the reopened dialog, which proposes the refused name.
  ASSERT_EQ(services.fileDialogs().size(), 4u);
  EXPECT_EQ(services.fileDialogs()[1].fileName, (folder() / "report.rtf").string());
  EXPECT_EQ(services.fileDialogs()[2].fileName, (folder() / "kept.rtf").string());
  EXPECT_EQ(services.fileDialogs()[3].fileName, (folder() / "book.rtf").string());
}

// Fault mended: the question was English in every language.
TEST_F(frmUtskrTest, TheReplaceQuestionIsInTheProgramsLanguage) {
  struct Case {
    const char* language;
    const char* prompt;
  } cases[] = {
      {"ENG", "kept.rtf already exists.\nDo you want to replace it?"},
      {"GER", "kept.rtf ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?"},
      {"FIN", "kept.rtf on jo olemassa.\nHaluatko korvata sen?"},
  };
  const fs::path kept = folder() / "kept.rtf";
  std::ofstream(kept) << "an older report";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    gsLanguage = c.language;
    services.answerFileDialog(kept.string());
    services.answerMessageBox(forms::MsgResult::No);
    services.cancelFileDialog();
    // Each round answers No and then cancels, so the same file survives and raises the question
    // again in the next language.
    saveReport();
    EXPECT_EQ(services.messages().back().prompt, c.prompt);
  }
  EXPECT_EQ(fileText(kept), "an older report");
}

TEST_F(frmUtskrTest, TheHolderIsUnloadedOnEveryPath) {
  struct Case {
    const char* name;
    std::function<void()> script;
    size_t messages;
  } cases[] = {
      {"cancelled: silent", [this] { services.cancelFileDialog(); }, 0},
      {"file cannot be written: reported",
       [this] {
         // The parent folder does not exist, so the file cannot be created. The save must report
         // that and not create the folder.
         services.answerFileDialog((folder() / "missing" / "report.rtf").string());
         services.answerMessageBox(forms::MsgResult::OK);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages add up over the cases, so each case compares the difference with its own expected
    // number.
    const size_t before = services.messages().size();
    // The flag is reset because the case before has already set it. Otherwise the check below
    // would pass without this call doing anything.
    calculator->bNoDefault = false;
    c.script();
    saveReport();
    EXPECT_FALSE(holderLoaded());
    EXPECT_TRUE(calculator->bNoDefault);
    EXPECT_EQ(services.messages().size() - before, c.messages);
  }
  EXPECT_EQ(services.messages().back().prompt.substr(0, 4), "75\r\n");
  EXPECT_TRUE(fs::is_directory(folder()));
  EXPECT_FALSE(fs::exists(folder() / "missing"));
}

TEST_F(frmUtskrTest, EverySaveAsStartsWithAFreshHolder) {
  services.cancelFileDialog();
  saveReport();
  const fs::path file = folder() / "second.rtf";
  services.answerFileDialog(file.string());
  saveReport();
  // The first call was cancelled after its report had been appended. A length of 0 in the second
  // call shows that none of that text was carried over.
  EXPECT_EQ(lengthsAtStart, (std::vector<long>{0, 0}));
  const std::string text = fileText(file);
  // The first and the last occurrence coincide, so the title is not in the file twice.
  EXPECT_EQ(text.find("REPORT"), text.rfind("REPORT"));
}

// The disk fills up while the report is written: the report it replaces stays as it was, a new one is
// not left behind empty, and the box names the file and the cause.
TEST_F(frmUtskrTest, AReportThatTheDiskCannotHoldLeavesTheOldFile) {
  const fs::path file = folder() / "report.rtf";
  const std::string old = "older and longer content that the report replaces";
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "replacing a report" : "a new report");
    fs::remove(file);
    if (existing) std::ofstream(file) << old;
    services.answerFileDialog(file.string());
    // The question comes only when a file is there to be replaced. The answer is queued in that
    // round alone, ahead of the OK for the error box.
    if (existing) services.answerMessageBox(forms::MsgResult::Yes);  // replace it
    services.answerMessageBox(forms::MsgResult::OK);
    {
      // The inner block confines the limit to the save, so it has ended before the checks read the
      // files back.
      testsupport::FullDisk full(16);
      saveReport();
    }
    const std::string& box = services.messages().back().prompt;
    EXPECT_EQ(box.substr(0, 4), "75\r\n") << box;
    EXPECT_NE(box.find(file.string() + ": File too large"), std::string::npos) << box;
    EXPECT_EQ(fs::exists(file), existing);
    if (existing) {
      EXPECT_EQ(fileText(file), old);
    }
    // No partly written file may stay in the folder under a longer name. The leading dot in the
    // search text keeps report.rtf itself from matching.
    for (const auto& entry : fs::directory_iterator(folder()))
      EXPECT_EQ(entry.path().filename().string().find(".report.rtf"), std::string::npos) << entry.path();
  }
}

}  // namespace

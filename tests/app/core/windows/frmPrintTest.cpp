// SPDX-License-Identifier: MIT
// The print preview: its layout on resizing, Print (also without a printer) and Save as an Excel
// workbook named after the calculator's caption.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "AuxWindowsTest.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmPrint.h"
#include "platform/automation/AutomationError.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace modQuorix;
using auxtest::AuxWindowsTest;
namespace fs = std::filesystem;

using sheetpreview::PrinterError;

// The sheet names and the text of cell C10, as openpyxl reads the workbook.
std::string readWorkbook(const fs::path& file) {
  const std::string command =
      "/usr/bin/python3 -c \"import openpyxl, sys; wb = openpyxl.load_workbook(sys.argv[1]); "
      "print('|'.join(wb.sheetnames)); print(wb.worksheets[0]['C10'].value)\" '" +
      file.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  pclose(pipe);
  return output;
}

class frmPrintTest : public AuxWindowsTest {
 protected:
  frmPrintTest() {
    openCalculator();
    sheetpreview::setSheetPrinter([this](const sheet::SheetDocument& document, const std::string& pdfFile) {
      printed.push_back({document.text(3, 10), pdfFile});
      if (printerError && (pdfFile.empty() || failWithFile)) automation::raise(PrinterError, "printer");
    });
  }
  ~frmPrintTest() override { sheetpreview::setSheetPrinter(nullptr); }

  // Opens the preview of a report with the title "TURNING" in C10 and runs `user` in it.
  void preview(const std::function<void(frmPrint&)>& user) {
    services.onModal("frmPrint", [&](forms::Form& window) { user(dynamic_cast<frmPrint&>(window)); });
    frmPrint::Open(*calculator, [](frmPrint& window) { window.sprDocument.setText(3, 10, "TURNING"); });
  }

  struct Printed {
    std::string title;
    std::string pdfFile;
  };
  std::vector<Printed> printed;
  bool printerError = false;
  bool failWithFile = false;
};

TEST_F(frmPrintTest, ResizingKeepsTheButtonsAtTheRightEdge) {
  preview([&](frmPrint& window) {
    EXPECT_EQ(window.caption(), "Print Preview");
    window.resizeInner(6000, 5000);
    for (forms::CommandButton* button : {&window.cmdPrint, &window.cmdSaveAs, &window.cmdClose})
      EXPECT_EQ(button->left(), 4500) << button->name();
    EXPECT_EQ(window.cmdSaveAs.top(), 840);
    EXPECT_EQ(window.sprPrint.width(), 4395);
    EXPECT_EQ(window.sprPrint.height(), 5000);
    window.resizeInner(900, 400);
    EXPECT_EQ(window.cmdClose.left(), 0);
    EXPECT_EQ(window.sprPrint.width(), 0);
    window.cmdClose.click();
  });
  EXPECT_TRUE(calculator->bNoDefault);
}

// The preview opens wide enough for a page's width (8.5 in, 12240 twips) beside its buttons, and as
// tall as a page; the buttons stand at its right edge.
TEST_F(frmPrintTest, ThePreviewOpensWideEnoughForAWholePageWidth) {
  preview([&](frmPrint& window) {
    EXPECT_GE(window.sprPrint.width(), 12240 + 600);
    EXPECT_GE(window.sprPrint.height(), 15000);
    EXPECT_EQ(window.cmdPrint.left() + window.cmdPrint.width() + 60, window.scaleWidth());
    window.cmdClose.click();
  });
}

TEST_F(frmPrintTest, SaveAsWritesAWorkbookNamedAfterTheCallersCaption) {
  struct Case {
    const char* name;
    const char* caption;
    const char* sheet;
  } cases[] = {
      {"caption as it stands", "Turning - General turning", "Turning - General turning"},
      {"too long, with forbidden characters", "Turning [Host A/B]: General turning, round inserts",
       "Turning _Host A_B__ General tur"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calculator->setCaption(c.caption);
    const fs::path file = folder() / (std::string(c.name) + ".xlsx");
    services.answerFileDialog(file.string());
    preview([&](frmPrint& window) {
      window.cmdSaveAs.click();
      EXPECT_TRUE(window.isLoaded());
      window.close();
    });
    EXPECT_EQ(readWorkbook(file), std::string(c.sheet) + "\nTURNING\n");
  }
  ASSERT_EQ(services.fileDialogs().size(), 2u);
  EXPECT_EQ(services.fileDialogs()[0].title, "Save as ...");
  EXPECT_EQ(services.fileDialogs()[0].filter, "Excel (*.xlsx)|*.xlsx");
  EXPECT_TRUE(services.messages().empty());
}

// After a report text was saved, the workbook dialog offers that name as a workbook; a name typed
// without an extension gets ".xlsx"; an existing workbook is replaced only after "Yes".
TEST_F(frmPrintTest, SaveAsNamesAWorkbookAndNeverReplacesAFileUnasked) {
  calculator->setCaption("Turning: General turning");
  const fs::path report = folder() / "report.rtf";
  std::ofstream(report) << "the report text";
  calculator->commonDialog().setFileName(report.string());
  const fs::path book = folder() / "report.xlsx";

  services.answerFileDialog((folder() / "report").string());  // as offered, the extension removed
  services.answerFileDialog((folder() / "report").string());  // again: the workbook exists now
  services.answerMessageBox(forms::MsgResult::No);
  services.cancelFileDialog();
  preview([&](frmPrint& window) {
    window.cmdSaveAs.click();
    EXPECT_EQ(readWorkbook(book), "Turning_ General turning\nTURNING\n");
    fs::last_write_time(book, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto written = fs::last_write_time(book);
    window.cmdSaveAs.click();
    EXPECT_EQ(fs::last_write_time(book), written);
    window.close();
  });
  EXPECT_EQ(fileText(report), "the report text");
  ASSERT_EQ(services.fileDialogs().size(), 3u);
  EXPECT_EQ(services.fileDialogs()[0].fileName, book.string());
  EXPECT_EQ(services.fileDialogs()[2].fileName, book.string());
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt, "report.xlsx already exists.\nDo you want to replace it?");

  // With no report saved before, the dialog offers the sheet's name.
  calculator->commonDialog().setFileName({});
  services.cancelFileDialog();
  preview([&](frmPrint& window) {
    window.cmdSaveAs.click();
    window.close();
  });
  EXPECT_EQ(services.fileDialogs().back().fileName, "Turning_ General turning.xlsx");
}

// A dot in a name is no extension: the workbook gets its own, and the next proposal made from a report's
// name replaces only the report's extension.
TEST_F(frmPrintTest, ANameWithADotGetsTheWorkbookExtension) {
  struct Case {
    const char* name;
    std::string lastName;  // the name the dialog holds from the last report
    std::string answer;
    std::string offered;
    std::string written;
  };
  const fs::path saved = folder() / "saved";
  const std::string base = (saved / "turning ap2.5 fn0.3").string();
  const Case cases[] = {
      {"typed with a dot", "", base, "Turning.xlsx", base + ".xlsx"},
      {"typed with the extension in capitals", "", base + ".XLSX", "Turning.xlsx", base + ".XLSX"},
      {"after the report text", base + ".rtf", base + ".xlsx", base + ".xlsx", base + ".xlsx"},
      {"after a name saved without an extension", base, base + ".xlsx", base + ".xlsx", base + ".xlsx"},
      {"after a PDF file", base + ".pdf", base + ".xlsx", base + ".xlsx", base + ".xlsx"},
  };
  calculator->setCaption("Turning");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(saved);
    fs::create_directories(saved);
    calculator->commonDialog().setFileName(c.lastName);
    services.answerFileDialog(c.answer);
    preview([&](frmPrint& window) {
      window.cmdSaveAs.click();
      window.close();
    });
    EXPECT_EQ(services.fileDialogs().back().fileName, c.offered);
    EXPECT_TRUE(fs::exists(c.written));
    EXPECT_FALSE(fs::exists(base));
  }
}

// A home of its own for the dialogs: its documents folder comes from the desktop's user folders.
class UserHome {
 public:
  UserHome() {
    fs::create_directories(home_.path() / ".config");
    fs::create_directories(home_.path() / "Papers");
    std::ofstream(home_.path() / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    ::setenv("HOME", home_.path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
  }
  ~UserHome() {
    ::unsetenv("HOME");
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
  }
  fs::path documents() const { return home_.path() / "Papers"; }

 private:
  testsupport::TemporaryFolder home_{"user-home"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

// The first dialog opens in the user's documents folder, never the program's; every later one, of any
// window and for any report, where the user last saved.
TEST_F(frmPrintTest, SaveDialogsOpenInTheDocumentsFolderThenWhereTheUserLastSaved) {
  const UserHome home;
  const fs::path chosen = folder() / "chosen";
  fs::create_directories(chosen);
  services.answerFileDialog((chosen / "first").string());
  services.cancelFileDialog();
  printerError = true;
  services.cancelFileDialog();
  preview([&](frmPrint& window) {
    window.cmdSaveAs.click();
    calculator->commonDialog().setFileName({});  // as another window's dialog
    window.cmdSaveAs.click();
    window.cmdPrint.click();
    window.close();
  });
  ASSERT_EQ(services.fileDialogs().size(), 3u);
  EXPECT_EQ(services.fileDialogs()[0].initDir, home.documents().string());
  EXPECT_TRUE(fs::exists(chosen / "first.xlsx"));
  EXPECT_EQ(services.fileDialogs()[1].initDir, chosen.string());
  EXPECT_EQ(services.fileDialogs()[2].initDir, chosen.string());
}

TEST_F(frmPrintTest, CancelledSaveAsWritesAndShowsNothing) {
  services.cancelFileDialog();
  preview([&](frmPrint& window) {
    window.cmdSaveAs.click();
    EXPECT_TRUE(window.isLoaded());
    window.close();
  });
  EXPECT_TRUE(services.messages().empty());
  for (const auto& entry : fs::directory_iterator(folder())) EXPECT_NE(entry.path().extension(), ".xlsx");
}

TEST_F(frmPrintTest, AFailedExportIsReported) {
  services.answerFileDialog((folder() / "no such folder" / "report.xlsx").string());
  services.answerMessageBox(forms::MsgResult::OK);
  preview([&](frmPrint& window) {
    window.cmdSaveAs.click();
    EXPECT_TRUE(window.isLoaded());
    window.close();
  });
  ASSERT_EQ(services.messages().size(), 1u);
  EXPECT_EQ(services.messages()[0].prompt.substr(0, 4), "75\r\n");
}

TEST_F(frmPrintTest, PrintGoesToThePrinterOrToAPdfFileTheUserNames) {
  struct Case {
    const char* name;
    bool noPrinter;
    std::optional<std::string> pdfAnswer;
    bool failWithFile;
    std::vector<std::string> pdfFiles;
    int messages;
  } cases[] = {
      {"default printer", false, std::nullopt, false, {""}, 0},
      {"no printer: the named PDF file", true, "report.pdf", false, {"", "report.pdf"}, 0},
      {"no printer: .pdf added to a bare name", true, "report", false, {"", "report.pdf"}, 0},
      {"no printer, dialog cancelled: nothing more", true, std::string(), false, {""}, 0},
      {"no printer and the file fails too: reported", true, "report.pdf", true, {"", "report.pdf"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    printed.clear();
    printerError = c.noPrinter;
    failWithFile = c.failWithFile;
    const size_t messagesBefore = services.messages().size();
    if (c.pdfAnswer && c.pdfAnswer->empty()) services.cancelFileDialog();
    if (c.pdfAnswer && !c.pdfAnswer->empty()) services.answerFileDialog(*c.pdfAnswer);
    if (c.messages) services.answerMessageBox(forms::MsgResult::OK);
    preview([&](frmPrint& window) {
      window.cmdPrint.click();
      EXPECT_TRUE(window.isLoaded());
      window.close();
    });
    std::vector<std::string> files;
    for (const Printed& p : printed) {
      EXPECT_EQ(p.title, "TURNING");
      files.push_back(p.pdfFile);
    }
    EXPECT_EQ(files, c.pdfFiles);
    EXPECT_EQ(services.messages().size() - messagesBefore, static_cast<size_t>(c.messages));
  }
  EXPECT_EQ(services.fileDialogs().front().filter, "PDF (*.pdf)|*.pdf");
  // The dialog says why a print asks for a file.
  EXPECT_EQ(services.fileDialogs().front().title,
            "Print: no printer is installed, the sheet is saved as a PDF file");
  EXPECT_EQ(services.messages().back().prompt.substr(0, 5), "482\r\n");
}

// Fault mended: a fill that raised left the hidden preview loaded, where nobody could close it.
TEST_F(frmPrintTest, AFillThatRaisesLeavesNoPreviewLoaded) {
  try {
    frmPrint::Open(*calculator, [](frmPrint&) { automation::raise(automation::err::DivisionByZero); });
    FAIL() << "the fill's error reaches the caller";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), automation::err::DivisionByZero);
  }
  for (forms::Form* window : app.forms()) EXPECT_NE(window->name(), "frmPrint");
  EXPECT_TRUE(calculator->bNoDefault) << "its unload went the usual way";
}

}  // namespace

// SPDX-License-Identifier: MIT
// The help viewer as a user sees it, for looking at:
//   help_viewer render BOOK OUT.png [index=KEY | page=FILE] [lang=GER]   (BOOK: QuorixT, QuorixM, ... in
//   the program folder)
#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBrowser>
#include <iostream>
#include <string>

#include "platform/automation/AutomationError.h"
#include "platform/help/HelpViewer.h"

// Draws the help viewer for one book into an image file, opened on its contents, on the index for
// a key, or on a given page. It exits with 2 for a wrong call and 1 when the book or the image
// fails.
int main(int argc, char** argv) {
  if (argc < 4 || std::string(argv[1]) != "render") {
    std::cerr << "usage: help_viewer render BOOK OUT.png [index=KEY | page=FILE [SCROLL]]\n";
    return 2;
  }
  QApplication qt(argc, argv);
  const std::filesystem::path book =
      std::filesystem::path(PROGRAM_FOLDER_FOR_TESTS) / (std::string(argv[2]) + ".qch");
  std::string index = argc > 4 ? std::string(argv[4]) : std::string();
  std::string language;
  if (std::string last = argv[argc - 1]; argc > 4 && last.rfind("lang=", 0) == 0) {
    language = last.substr(5);
    // With "render QuorixT out.png lang=GER" the language is also the fourth argument, so it must
    // not be taken for a page or index request.
    if (index == last) index.clear();
  }
  try {
    help::HelpViewer viewer;
    viewer.setLanguage(language);
    if (index.rfind("index=", 0) == 0)
      viewer.showIndex(book, QString::fromStdString(index.substr(6)));
    else
      viewer.showContents(book);
    viewer.waitUntilReady();
    if (index.rfind("page=", 0) == 0) {
      auto* pages = viewer.findChild<QTextBrowser*>();
      // A page name is resolved against the contents page, so the book must have finished loading
      // first.
      pages->setSource(viewer.page().resolved(QUrl(QString::fromStdString(index.substr(5)))));
      if (argc > 5) pages->verticalScrollBar()->setValue(std::stoi(argv[5]));
    }
    if (!viewer.grab().save(QString::fromLocal8Bit(argv[3]))) {
      std::cerr << "cannot write " << argv[3] << "\n";
      return 1;
    }
  } catch (const automation::AutomationError& e) {
    std::cerr << e.description() << "\n";
    return 1;
  }
  return 0;
}

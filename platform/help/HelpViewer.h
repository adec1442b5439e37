// SPDX-License-Identifier: MIT
// The program's one help window: a compiled book's contents and keyword index beside its pages. Each
// call shows the book asked for in the same window and raises it.
#pragma once

#include <QHelpLink>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/help/ViewerTexts.h"

class QAction;
class QHelpContentItem;
class QHelpEngine;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace help {

class HelpBrowser;

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);
  ~HelpViewer() override;

  // The viewer's own texts in the program's language ("GER"), where Qt's translations have them.
  void setLanguage(std::string_view language);

  // Shows `book` (a compiled .qch) on its first page, with its contents beside it. Raises
  // automation::AutomationError 53 when the book is missing and 75 when it cannot be read.
  void showContents(const std::filesystem::path& book);
  // Shows `book` on its keyword index: the search field focused, holding `key`, the index narrowed to
  // the keywords that contain it. The same errors as showContents.
  void showIndex(const std::filesystem::path& book, const QString& key);

  // What the window shows (tests, the render tool).
  QString bookTitle() const { return bookTitle_; }
  QUrl page() const;
  QStringList listedKeywords() const;
  bool indexShown() const;
  QLineEdit& searchField() { return *search_; }
  // The viewer's own work file, where it registers the books it shows (tests).
  QString collectionFile() const;
  // Processes events until the engine has built the book's contents and index in the background.
  void waitUntilReady();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* designContentsTab();
  void showTexts();
  QWidget* designIndexTab();
  void openBook(const std::filesystem::path& book);
  QString registerBook(const std::filesystem::path& book);  // its namespace
  bool renewCollection();
  void registerBooksBeside(const std::filesystem::path& book);
  void showBookOf(const QString& ns);
  QHelpContentItem* contentsOfTheBook() const;
  void contentsReady();
  void openKeyword(const QList<QHelpLink>& pages, const QString& keyword);
  void pageShown(const QUrl& url);
  void bringToFront();

  QTemporaryDir collectionFolder_;
  QHelpEngine* engine_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel* lookFor_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QAction* home_ = nullptr;
  HelpBrowser* browser_ = nullptr;
  QString component_;  // the book shown: its virtual folder
  QString namespace_;  // and its namespace, the host of its pages' addresses
  QString bookTitle_;
  std::string language_;
  ViewerTexts texts_;
  bool firstPagePending_ = false;
  int collections_ = 0;  // work files made so far
};

}  // namespace help

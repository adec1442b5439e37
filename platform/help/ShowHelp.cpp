// SPDX-License-Identifier: MIT
#include "platform/help/ShowHelp.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/help/HelpBooks.h"
#include "platform/help/HelpViewer.h"

namespace help {

namespace {
QPointer<HelpViewer>& programViewer() {
  static QPointer<HelpViewer> viewer;
  return viewer;
}

HelpViewer& theViewer() {
  QPointer<HelpViewer>& viewer = programViewer();
  if (!viewer) {
    viewer = new HelpViewer();
    // Gone with the event loop, before the application object that its widgets need.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { delete programViewer().data(); });
  }
  return *viewer;
}
}  // namespace

void showHelpRequest(HelpViewer& viewer, const forms::HelpRequest& request) {
  const std::filesystem::path book = bookInLanguage(request.file, request.language);
  viewer.setLanguage(request.language);
  if (request.command == forms::HelpCommand::PartialKey)
    viewer.showIndex(book, QString::fromStdString(request.key));
  else
    viewer.showContents(book);
}

}  // namespace help

// The entry that installHelpViewer looks up by name: the request shown in the program's one viewer.
extern "C" void quorixShowHelp(const forms::HelpRequest& request) {
  help::showHelpRequest(help::theViewer(), request);
}

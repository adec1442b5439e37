// SPDX-License-Identifier: MIT
#include "platform/help/HelpBrowser.h"

#include <QHelpEngineCore>

namespace help {

HelpBrowser::HelpBrowser(QHelpEngineCore& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
  // Links between books stay inside the viewer; a book never opens another program.
  setOpenLinks(true);
  setOpenExternalLinks(false);
  setFrameShape(QFrame::NoFrame);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  // Only the books' own files are shown: no file of the computer, no address of a network.
  if (name.scheme() == QLatin1String("qthelp")) return engine_.fileData(name);
  (void)type;
  return {};
}

}  // namespace help

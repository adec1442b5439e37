// SPDX-License-Identifier: MIT
// The page pane of the help viewer: shows the pages, style sheets and pictures of the registered books.
#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace help {

class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  HelpBrowser(QHelpEngineCore& engine, QWidget* parent);

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QHelpEngineCore& engine_;
};

}  // namespace help

// SPDX-License-Identifier: MIT
// The desktop's services for the runtime with Qt: message boxes, file, printer and page-setup dialogs,
// pop-up menus, the override cursor, timers, help, nested modal loops and the end of the program.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/Services.h"

class QPrinter;

namespace qtview {

class QtView;

// The program's help viewer (platform/help installs it); until one is installed, a help file opens with
// the desktop's viewer for its kind.
using HelpViewer = std::function<void(const forms::HelpRequest&)>;
void setHelpViewer(HelpViewer viewer);

class QtServices : public forms::Services {
 public:
  explicit QtServices(QtView& view);
  ~QtServices() override;
  QtServices(const QtServices&) = delete;
  QtServices& operator=(const QtServices&) = delete;

  // The printer that the page-setup and printer dialogs set up; reports print on it. Made at the first
  // use, by the printing module (Printing.h).
  QPrinter& printer();

  forms::MsgResult messageBox(const forms::MessageBoxRequest& request) override;
  void beep() override;
  std::optional<std::string> fileDialog(const forms::FileDialogRequest& request) override;
  bool printerDialog(forms::PrinterDialogKind kind, forms::Form* owner) override;
  forms::Menu* popupMenu(forms::Form& form, forms::Menu& menu) override;
  void mousePointerChanged(forms::MousePointer pointer) override;
  void timerChanged(forms::Timer& timer) override;
  void showHelp(const forms::HelpRequest& request) override;
  void runModal(forms::Form& form) override;
  // Qt's own translations follow the program's language (QtTranslations.h).
  void languageChanged(const std::string& locale) override;
  void programEnded() override;
  void unhandledError(const std::string& message) override;
  forms::TextExtent textExtent(const forms::Font& font, std::string_view text) override;

 private:
  QWidget* parentFor(forms::Form* form) const;
  void formGone(forms::Form& form);

  QtView& view_;
  std::shared_ptr<QPrinter> printer_;
  std::map<forms::Timer*, std::unique_ptr<QTimer>> timers_;
  struct ModalLoop {
    forms::Form* form;
    QEventLoop* loop;
  };
  std::vector<ModalLoop> loops_;
  bool overrideCursor_ = false;
};

// The platform's "Description|pattern|..." filter as Qt's "Description (pattern);;...".
QString qtFilter(const std::string& filter);

}  // namespace qtview

// SPDX-License-Identifier: MIT
// What the runtime asks of the desktop: message boxes, dialogs, pop-up menus, the mouse pointer, timers,
// help, modal loops and the end of the program. The Qt view gives the real ones; tests give doubles.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/forms/Types.h"

namespace forms {

class Form;
class Menu;
class Timer;

struct MessageBoxRequest {
  std::string prompt;
  int style = msgbox::OKOnly;  // buttons + icon + default button
  std::string title;           // the program's title when the caller gave none
  Form* owner = nullptr;       // the active form, if any
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Save;
  std::string title;
  std::string filter;  // "Description|pattern|..."
  int filterIndex = 1;
  std::string fileName;
  std::string initDir;
  std::string defaultExt;
  Form* owner = nullptr;
};

enum class PrinterDialogKind { Print, PageSetup };

struct HelpRequest {
  std::filesystem::path file;  // the compiled book, resolved in the program folder, known to exist
  HelpCommand command = HelpCommand::Contents;
  std::string key;
  Form* form = nullptr;
  std::string language;  // the program's language code ("GER"): a translated book is preferred
};

// Width and height of a text in a font, in twips.
struct TextExtent {
  int width = 0;
  int height = 0;
};

class Services {
 public:
  virtual ~Services() = default;

  virtual MsgResult messageBox(const MessageBoxRequest& request) = 0;
  virtual void beep() = 0;
  // The chosen file, or nullopt when the user cancelled.
  virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
  // True when the user confirmed.
  virtual bool printerDialog(PrinterDialogKind kind, Form* owner) = 0;
  // Shows a menu's items at the mouse; the chosen item, or nullptr when the user chose none.
  virtual Menu* popupMenu(Form& form, Menu& menu) = 0;
  virtual void mousePointerChanged(MousePointer pointer) = 0;
  // A timer started or stopped (Timer::running tells which).
  virtual void timerChanged(Timer& timer) = 0;
  // Shows help; raises automation::AutomationError with a clear description when it cannot.
  virtual void showHelp(const HelpRequest& request) = 0;
  // Runs until `form` is hidden or unloaded, or the program ended.
  virtual void runModal(Form& form) = 0;
  // The program ended (End): every form is gone.
  virtual void programEnded() = 0;
  // An error that no handler trapped reached the end of its event chain.
  virtual void unhandledError(const std::string& message) = 0;
  virtual TextExtent textExtent(const Font& font, std::string_view text) = 0;
  // The program speaks another language now: the locale name ("de", "pt_PT", "" for English) in which
  // the desktop draws its own parts (dialog buttons, standard texts).
  virtual void languageChanged(const std::string& locale) { (void)locale; }
};

}  // namespace forms

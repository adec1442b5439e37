// SPDX-License-Identifier: MIT
// Every look of every window of the program: each window the program registers by name, in each of
// its kinds and unit systems (DesignKinds), opened as its opener leaves it and in each state a user
// brings it into (LookStates: after a calculation, ...), in one language, on the program's databases
// and pictures, with a settings file of its own, on the Qt view.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LookStates.h"
#include "app/core/DesignKinds.h"
#include "platform/forms/Application.h"
#include "platform/qtview/QtView.h"
#include "platform/qtview/RenderWindow.h"
#include "platform/sheet/SheetDocument.h"
#include "support/TemporaryFolder.h"

namespace looks {

struct Look {
  std::string window;  // the registered name
  DesignKind kind;
  bool unitSystems = false;  // the window has a metric and an inch look
  bool inch = false;
  const LookState* state = nullptr;  // as opened when none
  // "frmTurning (round inserts, inch)", "frmThreading (threading, metric, 8 passes)", "frmAbout"
  std::string title() const;
};

// Registers the program's windows as COMQuorix does, and lists the looks of each window as its opener
// leaves it, in the registry's order.
std::vector<Look> ProgramLooks();
// The same, each window followed by its looks in the states of LookStates.
std::vector<Look> ProgramLooksAndStates();

// The language database the program ships.
std::filesystem::path ProgramLanguageDatabase();

// A print sheet as its preview holds it: "print preview", "calculation formulas".
struct PrintedSheet {
  std::string name;
  sheet::SheetDocument document;
};

// One look opened: a runtime of its own with the Qt view at 96 dpi, whose services measure texts in the
// view's fonts; the window shown as a user first sees it. Everything is unloaded at the end.
class OpenedLook {
 public:
  OpenedLook(const Look& look, std::string_view language,
             const std::filesystem::path& languageDatabase = ProgramLanguageDatabase());
  ~OpenedLook();
  OpenedLook(const OpenedLook&) = delete;
  OpenedLook& operator=(const OpenedLook&) = delete;

  // Null when the window could not be created.
  forms::Form* window() const { return window_.get(); }
  qtview::QtView& view() { return view_; }
  // What went wrong while it opened: errors raised, message boxes and dialogs nobody expects.
  std::vector<std::string> failures() const;
  // The sheets the window prints, as a user asks for them: its print preview and the print of the
  // calculation-formulas window the milling window opens. None for a window without a preview.
  std::vector<PrintedSheet> printSheets();

 private:
  testsupport::TemporaryFolder settings_{"window-look"};
  qtview::RenderServices services_;
  forms::Application app_{services_};
  qtview::QtView view_{app_, 96};
  std::shared_ptr<forms::Form> window_;
  std::vector<std::string> failures_;
};

}  // namespace looks

// SPDX-License-Identifier: MIT
#include "ProgramLooks.h"

#include <algorithm>

#include "app/ProgramWindows.h"
#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/ProgramLife.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "app/core/windows/frmPrint.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/CommandButton.h"
#include "platform/runtime/NumberLocale.h"

namespace looks {

namespace fs = std::filesystem;
using namespace modQuorix;

namespace {

// The build defines the macro. Calculate.db and Lang.db are both looked up in this folder.
const fs::path ProgramFolder = PROGRAM_FOLDER_FOR_TESTS;

// The module as the program's start leaves it, in `language`, with the settings file in `settings`.
void prepareModule(std::string_view language, const fs::path& settings, const fs::path& languageDatabase) {
  // The reset comes first, so nothing an earlier look left in the module's globals survives into
  // the values set below.
  ResetModuleState();
  automation::setProgramFolderForTests(ProgramFolder);
  // A fixed number locale keeps the texts of a look the same on every machine.
  runtime::setCurrentLocale(runtime::NumberLocale{'.', ','});
  gIni.CreateIni(settings);
  // Both paths have to be in place before OpenDatabases, which takes no arguments. Only the
  // language database can be swapped by the caller; the calculations run on the program's own.
  gsDataDB = (ProgramFolder / "Calculate.db").string();
  gsLangDB = languageDatabase.string();
  OpenDatabases();
  ReadPicturePaths();
  gsLanguage = language;
  // The introduction is a window of its own here; the main window would show it first.
  gbShowIntro = false;
}

// An empty list of kinds means the first kind only, not all of them. Otherwise the kind's name
// must match an entry exactly, so a misspelt name in a state yields no look at all.
bool SeenIn(const LookState& state, const DesignKind& kind, const DesignKind& first) {
  if (state.kinds.empty()) return kind.name == first.name;
  return std::find(state.kinds.begin(), state.kinds.end(), kind.name) != state.kinds.end();
}

// The looks of every registered window, and with `withStates` those of its states.
std::vector<Look> Looks(bool withStates) {
  RegisterProgramWindows();
  // The windows' constructors create their controls in the current application; a window may take
  // its kinds from the program's databases.
  forms::TestServices services;
  forms::Application app(services);
  const testsupport::TemporaryFolder settings("window-kinds");
  prepareModule("ENG", settings.path(), ProgramLanguageDatabase());
  std::vector<Look> looks;
  // The windows are only constructed here, neither loaded nor shown: their kinds and unit systems
  // are all that is asked of them.
  for (const std::string& name : RegisteredWindows()) {
    std::shared_ptr<forms::Form> window = CreateWindow(name);
    const auto* designed = dynamic_cast<const DesignKinds*>(window.get());
    // A window without DesignKinds gets a single look with an empty kind, so its title is the bare
    // window name. The continue also passes over any states it may have.
    if (!designed) {
      looks.push_back({name, {}, false, false});
      continue;
    }
    const std::vector<DesignKind> kinds = designed->Kinds();
    // Two kinds with unit systems give four looks: metric and inch of the first, then of the
    // second. A state seen in one of those kinds adds two more after them.
    for (const DesignKind& kind : kinds) {
      looks.push_back({name, kind, designed->HasUnitSystems(), false});
      if (designed->HasUnitSystems()) looks.push_back({name, kind, true, true});
    }
    if (!withStates) continue;
    // A look keeps the state's pointer, not a copy, so the states have to outlive the returned
    // list.
    for (const LookState* state : StatesOf(name))
      for (const DesignKind& kind : kinds) {
        if (!SeenIn(*state, kind, kinds.front())) continue;
        looks.push_back({name, kind, designed->HasUnitSystems(), false, state});
        if (designed->HasUnitSystems()) looks.push_back({name, kind, true, true, state});
      }
  }
  ResetModuleState();
  return looks;
}

}  // namespace

// Tests find looks by this text and require it to be unique, so a change to the order or the
// separators breaks them. Kind "threading", metric and state "8 passes" build up as "threading",
// "threading, metric", "threading, metric, 8 passes".
std::string Look::title() const {
  std::string details = kind.name;
  if (unitSystems) details += std::string(details.empty() ? "" : ", ") + (inch ? "inch" : "metric");
  if (state) details += std::string(details.empty() ? "" : ", ") + state->name;
  return details.empty() ? window : window + " (" + details + ")";
}

fs::path ProgramLanguageDatabase() {
  return ProgramFolder / "Lang.db";
}

std::vector<Look> ProgramLooks() {
  return Looks(false);
}

std::vector<Look> ProgramLooksAndStates() {
  return Looks(true);
}

// What goes wrong from the window's creation on is collected as a failure instead of thrown, so
// the caller can still report it. An error in prepareModule does leave the constructor.
OpenedLook::OpenedLook(const Look& look, std::string_view language, const fs::path& languageDatabase) {
  // The view is built on the application and the application on the services, so the services can
  // get their view only now.
  services_.setView(view_);
  prepareModule(language, settings_.path(), languageDatabase);
  // Set after prepareModule, because that begins by resetting the module.
  gbShowDefault = look.state != nullptr;
  try {
    window_ = CreateWindow(look.window);
    if (auto* designed = dynamic_cast<DesignKinds*>(window_.get())) {
      if (look.state) {
        // The opener hands its choices over between the window's load and its first showing.
        gsArea = look.kind.area;
        // HandOver needs a loaded window, so the load is done here ahead of ShowKind. The order is
        // load, hand-over, showing, then the user's steps; the steps are skipped when the window
        // is no longer loaded.
        window_->load();
        if (window_->isLoaded()) HandOver(*window_, *look.state);
      }
      designed->ShowKind(look.kind, look.inch);
      if (look.state && window_->isLoaded()) BringInto(*window_, *look.state, look.inch);
    } else {
      window_->load();
      window_->show(forms::ShowMode::Modeless);
    }
  } catch (const std::exception& e) {
    failures_.push_back(std::string("raised: ") + e.what());
  } catch (const forms::ProgramEnd&) {
    failures_.push_back("the program ended");
  }
}

// The constructor's own failures come first and do not grow later, so new ones from the services
// land at the end. SheetMisfitsOf relies on this to tell printing failures from earlier ones.
std::vector<std::string> OpenedLook::failures() const {
  std::vector<std::string> all = failures_;
  all.insert(all.end(), services_.failures().begin(), services_.failures().end());
  return all;
}

std::vector<PrintedSheet> OpenedLook::printSheets() {
  auto* calculator = dynamic_cast<CalculatorForm*>(window_.get());
  if (!calculator || !calculator->isLoaded()) return {};
  std::vector<PrintedSheet> sheets;
  // Must run before the click that opens the preview, since the handler answers the modal window
  // during that click. The name is captured by value because the handler runs after this call has
  // returned; the sheet goes into the list before the preview is unloaded.
  auto capture = [&](const std::string& name) {
    services_.onModal("frmPrint", [&sheets, name](forms::Form& preview) {
      sheets.push_back({name, dynamic_cast<frmPrint&>(preview).sprDocument});
      preview.unload();
    });
  };
  capture("print preview");
  calculator->mnuFilePrintPreview.click();
  if (auto* formulas = calculator->find<forms::Menu>("mnuCalculationformulas")) {
    // Two modal windows are nested here: the formulas window's handler prepares the next preview,
    // clicks Print, and closes its window once the preview has been captured.
    services_.onModal("frmCalculations", [&](forms::Form& window) {
      capture("calculation formulas");
      window.require<forms::CommandButton>("cmdPrint").click();
      window.unload();
    });
    formulas->click();
  }
  return sheets;
}

// Neither navigation flag set: each window only closes, the latest first.
OpenedLook::~OpenedLook() {
  // The limit of 100 rounds ends the loop when a window refuses to unload. The flags are cleared
  // in every round because an unload may set them, and errors are swallowed since a destructor
  // must not throw.
  for (int guard = 0; !app_.forms().empty() && guard < 100; ++guard) {
    gbQuitOnUnload = gbBackToMenu = false;
    try {
      app_.forms().back()->unload();
    } catch (...) {
    }
  }
  window_.reset();
  ResetModuleState();
}

}  // namespace looks

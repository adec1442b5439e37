// SPDX-License-Identifier: MIT
// COMQuorix: the calculator program. An automation server on the user's session bus: hosts and the
// start-up program create COMQuorix.clsQuorix (and COMQuorix.clsPropertys) and open its windows. The
// process lives while a window is loaded or a host holds an instance.
//   COMQuorix [--regserver | --unregserver]
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/ProgramWindows.h"
#include "app/core/ProgramLife.h"
#include "app/core/ProgramLifetime.h"
#include "app/core/ProgramServices.h"
#include "app/core/clsPropertys.h"
#include "app/core/clsQuorix.h"
#include "app/core/modQuorix.h"
#include "platform/bus/AutomationServer.h"
#include "platform/bus/NameHandOver.h"
#include "platform/bus/ServiceFile.h"
#include "platform/forms/Application.h"
#include "platform/help/InstallHelpViewer.h"
#include "platform/qtview/QtServices.h"
#include "platform/qtview/QtView.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/sheetpreview/SheetPreviewView.h"

namespace {

// A start that no host follows up (activation without a call) ends after this long.
constexpr int UnusedStartMilliseconds = 30000;
// A calculator that waited for its names while another one ended was started for a host that the other
// one served: it ends when no host follows up this soon after it has them.
constexpr int UnusedNamesMilliseconds = 2000;
constexpr int BusLostExitStatus = 3;
constexpr int BusLostGraceMilliseconds = 2000;
constexpr int ServerFailedExitStatus = 2;

// --regserver / --unregserver for both classes; nothing when neither is given.
std::optional<int> handleRegistration(int argc, char** argv) {
  std::optional<int> status;
  for (const char* name : {clsQuorix::ProgId, clsPropertys::ProgId})
    if (auto result = bus::handleRegistrationArguments(argc, argv, name, std::cerr))
      status = std::max(status.value_or(0), *result);
  return status;
}

// The user's decimal and group separators for the program's conversions; the C library itself keeps the
// "C" numeric locale, which Qt's start changed.
void takeNumberFormatFromTheLocale() {
  std::setlocale(LC_NUMERIC, "C");
  runtime::setCurrentLocale(runtime::localeFromEnvironment());
}

template <class T>
std::unique_ptr<bus::AutomationServer> publish(modQuorix::ProgramLifetime& lifetime) {
  auto server = std::make_unique<bus::AutomationServer>(T::ProgId, [] { return std::make_shared<T>(); });
  server->setInstanceCountChanged([&lifetime](int count) { lifetime.setHeldInstances(T::ProgId, count); });
  server->setBusyMessage("busy: a window of the calculator is waiting for the user");
  server->setConnectionLost([] {
    QCoreApplication::exit(BusLostExitStatus);
    // A modal loop (a message box nobody can answer any more) would hold that exit for ever: the session
    // is gone, so end the process anyway. Settings are written atomically, so nothing is left half done.
    QTimer::singleShot(BusLostGraceMilliseconds, [] { std::_Exit(BusLostExitStatus); });
  });
  return server;
}

// An idle calculator gives up its bus names before it ends; a call that reached it before may bring a
// host back, and then it takes them back, all or none (else the call goes on to the names' new owner).
modQuorix::ProgramLifetime::Ending ending(std::optional<bus::NameHandOver>& names) {
  return {.releaseNames = [&names] { names->releaseNames(); },
          // The bus library has queued the calls that came before the names went, ahead of this.
          .afterArrivedCalls = [](std::function<void()> then) { QTimer::singleShot(0, qApp, std::move(then)); },
          .takeNamesBack = [&names] { names->takeNamesBack(); },
          .endProcess = [] { QCoreApplication::exit(0); }};
}

}  // namespace

int main(int argc, char** argv) {
  if (auto status = handleRegistration(argc, argv)) return *status;

  // The font configuration takes the longest part of showing the first window; it loads while the
  // toolkit connects to the display and the bus, and Qt finds it loaded.
  std::thread fonts([] { FcInit(); });
  // Every window opens both databases first; they open while the toolkit starts.
  modQuorix::OpenDatabasesAhead();
  QApplication qt(argc, argv);
  // The process ends by the program's own rule (ProgramLifetime) or by End, never because Qt saw its
  // last window close: an error box answered while no window is open is no reason to leave a host.
  QApplication::setQuitOnLastWindowClosed(false);
  takeNumberFormatFromTheLocale();

  forms::Application app;
  app.setTitle(modQuorix::ProgramTitle);
  qtview::QtView view(app);
  sheetpreview::installSheetPreviewView();
  help::installHelpViewer();
  qtview::QtServices desktop(view);
  modQuorix::ProgramServices services(desktop);
  app.setServices(services);
  RegisterProgramWindows();

  // The bag's name goes with the calculator's: a new calculator waits for both while an ending one
  // still has them.
  std::unique_ptr<bus::AutomationServer> calculators, bags;
  std::optional<bus::NameHandOver> names;
  modQuorix::ProgramLifetime lifetime(app, ending(names));
  calculators = publish<clsQuorix>(lifetime);
  bags = publish<clsPropertys>(lifetime);
  names.emplace(std::vector<bus::AutomationServer*>{calculators.get(), bags.get()});
  names->setWon([&lifetime] {
    QTimer::singleShot(UnusedNamesMilliseconds, qApp, [&lifetime] { lifetime.endWhenIdle(); });
  });
  names->setFailed([](const std::string& error) {
    std::cerr << "COMQuorix: " << error << "\n";
    QCoreApplication::exit(ServerFailedExitStatus);
  });
  if (std::string error; !names->start(error)) {
    std::cerr << "COMQuorix: " << error << "\n";
    fonts.join();
    return ServerFailedExitStatus;
  }
  QTimer::singleShot(UnusedStartMilliseconds, &qt, [&lifetime] { lifetime.endWhenIdle(); });
  fonts.join();
  const int status = QApplication::exec();
  modQuorix::ResetModuleState();
  return status;
}

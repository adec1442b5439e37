// SPDX-License-Identifier: MIT
// VeltraneModule: has the calculator COMQuorix show its main window, then ends. The calculator is
// started by the session bus, or from this program's own folder, and lives on after this program.
#include <dlfcn.h>

#include <QCoreApplication>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"
#include "platform/bus/AutomationClient.h"
#include "platform/bus/BusNames.h"

namespace {

constexpr const char* CalculatorClass = "COMQuorix.clsQuorix";
constexpr const char* CalculatorProgram = "COMQuorix";

bool displayAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

void showMainForm() {
  bus::AutomationClient client(CalculatorClass);
  client.ensureRunning({automation::programFolder(), CalculatorProgram});
  bus::RemoteObject calculator = client.createInstance();
  calculator.call("ShowMainForm");
  calculator.release();
}

// The message box lives in a module of the program folder, loaded only here: linked in, the window
// toolkit would be loaded at every start.
void showMessageBox(int argc, char** argv, const std::string& text) {
  const std::string module = (automation::programFolder() / "libVeltraneErrorBox.so").string();
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  using Show = void (*)(int, char**, const char*);
  auto show = handle ? reinterpret_cast<Show>(dlsym(handle, "showStartError")) : nullptr;
  if (!show) {
    std::cerr << "VeltraneModule: no message box (" << module << " cannot be loaded).\n";
    return;
  }
  show(argc, argv, text.c_str());
}

void report(std::unique_ptr<QCoreApplication>& app, int argc, char** argv,
            const automation::AutomationError& error) {
  const std::string text = "The calculator could not be started.\n\nError " + std::to_string(error.number()) +
                           ": " + error.description();
  std::cerr << "VeltraneModule: " << text << "\n";
  if (!displayAvailable()) return;
  app.reset();  // the message box's module makes an application of its own
  showMessageBox(argc, argv, text);
}

}  // namespace

int main(int argc, char** argv) {
  auto app = std::make_unique<QCoreApplication>(argc, argv);
  try {
    showMainForm();
    return EXIT_SUCCESS;
  } catch (const automation::AutomationError& error) {
    report(app, argc, argv, error);
  } catch (const std::exception& error) {
    report(app, argc, argv,
           automation::AutomationError(bus::AutomationFailure, CalculatorClass, error.what()));
  }
  return EXIT_FAILURE;
}

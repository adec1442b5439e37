// SPDX-License-Identifier: MIT
// VeltraneModule: has the calculator COMQuorix show its main window, then ends. The calculator is
// started by the session bus, or from this program's own folder, and lives on after this program.
// No Qt here: the user waits for this program's start and the calculator's one after the other, and
// the bus library alone loads in a fraction of the time of Qt's core and bus modules.
#include <dlfcn.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/automation/AutomationError.h"
#include "platform/automation/CreateObject.h"
#include "platform/bus/BusNames.h"
#include "platform/bus/DirectClient.h"

namespace {

constexpr const char* CalculatorClass = "COMQuorix.clsQuorix";
constexpr const char* CalculatorProgram = "COMQuorix";

bool displayAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

std::string createCalculator(bus::DirectClient& client) {
  const bus::StartOptions start{automation::programFolder(), CalculatorProgram};
  client.ensureRunning(start);
  try {
    return client.createInstance();
  } catch (const automation::AutomationError&) {
    // A calculator that is ending (its last window has just closed) still owns the name for a moment
    // and leaves without an answer: the next one is started and asked once more.
    if (client.nameHasOwner()) throw;
    client.ensureRunning(start);
    return client.createInstance();
  }
}

void showMainForm() {
  bus::DirectClient client(CalculatorClass);
  const std::string calculator = createCalculator(client);
  client.call(calculator, "ShowMainForm");
  client.release(calculator);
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

void report(int argc, char** argv, const automation::AutomationError& error) {
  const std::string text = "The calculator could not be started.\n\nError " + std::to_string(error.number()) +
                           ": " + error.description();
  std::cerr << "VeltraneModule: " << text << "\n";
  if (!displayAvailable()) return;
  showMessageBox(argc, argv, text);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    showMainForm();
    return EXIT_SUCCESS;
  } catch (const automation::AutomationError& error) {
    report(argc, argv, error);
  } catch (const std::exception& error) {
    report(argc, argv, automation::AutomationError(bus::AutomationFailure, CalculatorClass, error.what()));
  }
  return EXIT_FAILURE;
}

// SPDX-License-Identifier: MIT
// VeltraneModule: has the calculator COMQuorix show its main window, then ends. The calculator is
// started by the session bus, or from this program's own folder, and lives on after this program.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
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

void report(const automation::AutomationError& error) {
  const std::string text = "The calculator could not be started.\n\nError " + std::to_string(error.number()) +
                           ": " + error.description();
  std::cerr << "VeltraneModule: " << text << "\n";
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QMessageBox::critical(nullptr, QStringLiteral("VeltraneModule"), QString::fromStdString(text));
}

}  // namespace

int main(int argc, char** argv) {
  // A window toolkit only where a message box can be shown.
  std::unique_ptr<QCoreApplication> app = displayAvailable() ? std::make_unique<QApplication>(argc, argv)
                                                             : std::make_unique<QCoreApplication>(argc, argv);
  try {
    showMainForm();
    return EXIT_SUCCESS;
  } catch (const automation::AutomationError& error) {
    report(error);
  } catch (const std::exception& error) {
    report(automation::AutomationError(bus::AutomationFailure, CalculatorClass, error.what()));
  }
  return EXIT_FAILURE;
}

// SPDX-License-Identifier: MIT
// A server program for the bus tests: publishes DemoCalculator under a name (default the
// calculator's own), ends when no instance is held and no window is loaded, or when its bus goes.
//   demo_server [--name NAME] [--idle-ms N] [--regserver | --unregserver]
// With DEMO_REFUSE_WINDOW=1 in its environment, ShowMainForm fails (a started server takes no arguments).
#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <iostream>

#include "DemoCalculator.h"
#include "platform/bus/AutomationServer.h"
#include "platform/bus/ServiceFile.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::string name = "COMQuorix.clsQuorix";
  int idleMilliseconds = 30000;
  const QStringList arguments = app.arguments();
  for (int i = 1; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--name")) name = arguments[i + 1].toStdString();
    if (arguments[i] == QLatin1String("--idle-ms")) idleMilliseconds = arguments[i + 1].toInt();
  }
  if (auto status = bus::handleRegistrationArguments(argc, argv, name, std::cerr)) return *status;
  DemoModule::refuseWindow = qEnvironmentVariable("DEMO_REFUSE_WINDOW") == QLatin1String("1");

  bus::AutomationServer server(name, [] { return std::make_shared<DemoCalculator>(); });
  auto endWhenIdle = [&] {
    if (server.instanceCount() == 0 && !DemoModule::windowLoaded) app.quit();
  };
  server.setInstanceCountChanged([&](int) { endWhenIdle(); });
  DemoModule::windowsChanged = endWhenIdle;
  server.setConnectionLost([&] { app.exit(3); });
  std::string error;
  if (!server.start(error)) {
    std::cerr << error << "\n";
    return 2;
  }
  // Started, but no host followed up: do not stay for ever.
  QTimer::singleShot(idleMilliseconds, &app, endWhenIdle);
  return app.exec();
}

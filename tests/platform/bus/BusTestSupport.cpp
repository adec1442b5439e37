// SPDX-License-Identifier: MIT
#include "BusTestSupport.h"

#include <stdexcept>

namespace bustest {

PrivateBus::PrivateBus(const fs::path& dataHome) : dataHome_(dataHome) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataHome.string()));
  daemon_.setProcessEnvironment(environment);
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
  if (!daemon_.waitForStarted(10000)) throw std::runtime_error("dbus-daemon does not start");
  while (!daemon_.canReadLine())
    if (!daemon_.waitForReadyRead(10000)) throw std::runtime_error("dbus-daemon gives no address");
  address_ = daemon_.readLine().trimmed().toStdString();
}

PrivateBus::~PrivateBus() {
  stop();
}

void PrivateBus::stop() {
  if (daemon_.state() == QProcess::NotRunning) return;
  daemon_.terminate();
  if (!daemon_.waitForFinished(5000)) daemon_.kill();
  daemon_.waitForFinished(5000);
}

QProcessEnvironment PrivateBus::environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(address_));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataHome_.string()));
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return environment;
}

void ensureApplication() {
  static int argc = 1;
  static char name[] = "bus_tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeLimit) {
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

ProgramRun runProgram(const fs::path& program, const QStringList& arguments,
                      const QProcessEnvironment& environment, std::chrono::milliseconds timeLimit) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QString::fromStdString(program.string()), arguments);
  ProgramRun run;
  run.finished = process.waitForFinished(static_cast<int>(timeLimit.count()));
  if (!run.finished) {
    process.kill();
    process.waitForFinished();
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.output = process.readAllStandardOutput().toStdString();
  run.errors = process.readAllStandardError().toStdString();
  return run;
}

void copyProgram(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace bustest

// SPDX-License-Identifier: MIT
#include "platform/bus/AutomationClient.h"

#include <signal.h>

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <cerrno>
#include <fstream>
#include <utility>

#include "platform/automation/AutomationError.h"
#include "platform/bus/BusValue.h"
#include "platform/bus/ClientConnection.h"

namespace bus {
namespace {

namespace fs = std::filesystem;
using automation::err::CannotCreateObject;

QString q(const std::string& text) {
  return QString::fromStdString(text);
}

// A started program that has ended (or is left as a zombie) can no longer take the name.
bool processGone(qint64 pid) {
  if (kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

void waitForName(ClientConnection& connection, qint64 pid, const fs::path& program,
                 std::chrono::milliseconds timeLimit) {
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  connection.waitForOwner([&] {
    if (processGone(pid))
      automation::raise(CannotCreateObject, connection.names().service,
                        program.string() + " ended before it reached the session bus.");
    if (std::chrono::steady_clock::now() >= deadline)
      automation::raise(CannotCreateObject, connection.names().service,
                        program.string() + " did not reach the session bus within " +
                            std::to_string(timeLimit.count() / 1000) + " seconds.");
    return true;
  });
}

void startProgram(ClientConnection& connection, const StartOptions& options, const QString& activationError) {
  const std::string& service = connection.names().service;
  const fs::path program = fs::absolute(options.programFolder) / options.programName;
  const std::string why =
      " (the session bus cannot start " + service + ": " + activationError.toStdString() + ")";
  if (!fs::is_regular_file(program))
    automation::raise(CannotCreateObject, service,
                      "The program " + program.string() + " is missing" + why + ".");
  qint64 pid = 0;
  if (!QProcess::startDetached(q(program.string()), {}, q(program.parent_path().string()), &pid))
    automation::raise(CannotCreateObject, service,
                      "The program " + program.string() + " cannot be started" + why + ".");
  waitForName(connection, pid, program, options.timeLimit);
}

}  // namespace

RemoteObject::RemoteObject(std::shared_ptr<ClientConnection> connection, std::string path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

RemoteObject::RemoteObject(RemoteObject&& other) noexcept
    : connection_(std::move(other.connection_)), path_(std::exchange(other.path_, {})) {}

RemoteObject& RemoteObject::operator=(RemoteObject&& other) noexcept {
  if (this != &other) {
    releaseQuietly();
    connection_ = std::move(other.connection_);
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

RemoteObject::~RemoteObject() {
  releaseQuietly();
}

void RemoteObject::releaseQuietly() noexcept {
  try {
    release();
  } catch (const std::exception&) {
    // The server has gone; its instance went with it.
  }
}

automation::Variant RemoteObject::get(const std::string& name) {
  QDBusMessage reply = connection_->callServer(q(path_), q(connection_->names().instanceInterface),
                                               QStringLiteral("Get"), {q(name)});
  return fromBusValue(reply.arguments().value(0));
}

void RemoteObject::let(const std::string& name, const automation::Variant& value) {
  connection_->callServer(q(path_), q(connection_->names().instanceInterface), QStringLiteral("Let"),
                          {q(name), QVariant::fromValue(QDBusVariant(toBusValue(value)))});
}

automation::Variant RemoteObject::call(const std::string& name, automation::Args& args) {
  QDBusMessage reply =
      connection_->callServer(q(path_), q(connection_->names().instanceInterface), QStringLiteral("Call"),
                              {q(name), QVariant::fromValue(toBusList(args))});
  automation::Args byReference = fromBusList(reply.arguments().value(1));
  if (byReference.size() == args.size()) args = std::move(byReference);
  return fromBusValue(reply.arguments().value(0));
}

automation::Variant RemoteObject::call(const std::string& name, automation::Args&& args) {
  automation::Args local = std::move(args);
  return call(name, local);
}

void RemoteObject::release() {
  if (!connection_ || path_.empty()) return;
  std::string path = std::exchange(path_, {});
  connection_->callServer(q(path), q(connection_->names().instanceInterface), QStringLiteral("Release"));
}

AutomationClient::AutomationClient(std::string serviceName, std::string busAddress)
    : connection_(std::make_shared<ClientConnection>(std::move(serviceName), q(busAddress))) {}

AutomationClient::~AutomationClient() = default;

void AutomationClient::ensureRunning(const StartOptions& options) {
  const std::string& service = connection_->names().service;
  if (!connection_->isConnected())
    automation::raise(CannotCreateObject, service,
                      "The session bus cannot be reached: " + connection_->lastError().toStdString());
  if (connection_->nameHasOwner()) return;
  const QString activationError = connection_->startByName(options.timeLimit);
  if (activationError.isEmpty() && connection_->nameHasOwner()) return;
  if (options.programFolder.empty())
    automation::raise(CannotCreateObject, service,
                      "The session bus cannot start " + service + ": " + activationError.toStdString());
  startProgram(*connection_, options, activationError);
}

RemoteObject AutomationClient::createInstance() {
  QDBusMessage reply =
      connection_->callServer(q(connection_->names().factoryPath), q(connection_->names().factoryInterface),
                              QStringLiteral("CreateInstance"));
  return RemoteObject(connection_,
                      qvariant_cast<QDBusObjectPath>(reply.arguments().value(0)).path().toStdString());
}

}  // namespace bus

// SPDX-License-Identifier: MIT
#include "platform/bus/AutomationClient.h"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <utility>

#include "platform/automation/AutomationError.h"
#include "platform/bus/BusValue.h"
#include "platform/bus/ClientConnection.h"
#include "platform/bus/ServerStart.h"

namespace bus {
namespace {

// Turns operations on a server's object into bus calls over one shared ClientConnection.
// AutomationClient gets the server running and creates instances; each RemoteObject then sends its
// calls to its own object path. An empty path marks a RemoteObject with nothing to release, and
// moving, releasing and destroying all rely on that.
QString q(const std::string& text) {
  return QString::fromStdString(text);
}

void startProgram(ClientConnection& connection, const StartOptions& options, const QString& activationError) {
  ServerStart start(connection.names().service, options, activationError.toStdString());
  connection.waitForOwner([&] {
    // The callback never returns false, so from here only an exception can end the wait early.
    start.checkStillComing();
    return true;
  });
}

}  // namespace

RemoteObject::RemoteObject(std::shared_ptr<ClientConnection> connection, std::string path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

RemoteObject::RemoteObject(RemoteObject&& other) noexcept
    : connection_(std::move(other.connection_)), path_(std::exchange(other.path_, {})) {}

RemoteObject& RemoteObject::operator=(RemoteObject&& other) noexcept {
  if (this != &other) {
    // The instance held so far is released while its connection and path are still here. The
    // self-check above keeps a self-move from releasing the instance it should keep.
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
  // The QDBusVariant wrapper sends the value as the bus type v that Let declares, whatever type it
  // holds.
  connection_->callServer(q(path_), q(connection_->names().instanceInterface), QStringLiteral("Let"),
                          {q(name), QVariant::fromValue(QDBusVariant(toBusValue(value)))});
}

automation::Variant RemoteObject::call(const std::string& name, automation::Args& args) {
  QDBusMessage reply =
      connection_->callServer(q(path_), q(connection_->names().instanceInterface), QStringLiteral("Call"),
                              {q(name), QVariant::fromValue(toBusList(args))});
  automation::Args byReference = fromBusList(reply.arguments().value(1));
  // The caller's arguments are replaced only by a list of the same length, so a reply without a
  // matching second result leaves them as they were.
  if (byReference.size() == args.size()) args = std::move(byReference);
  return fromBusValue(reply.arguments().value(0));
}

automation::Variant RemoteObject::call(const std::string& name, automation::Args&& args) {
  automation::Args local = std::move(args);
  return call(name, local);
}

void RemoteObject::release() {
  if (!connection_ || path_.empty()) return;
  // The path is cleared before the call, so a Release that fails is not sent again by the
  // destructor, and a second release() does nothing.
  std::string path = std::exchange(path_, {});
  connection_->callServer(q(path), q(connection_->names().instanceInterface), QStringLiteral("Release"));
}

AutomationClient::AutomationClient(std::string serviceName, std::string busAddress)
    : connection_(std::make_shared<ClientConnection>(std::move(serviceName), q(busAddress))) {}

AutomationClient::~AutomationClient() = default;

void AutomationClient::ensureRunning(const StartOptions& options) {
  const std::string& service = connection_->names().service;
  if (!connection_->isConnected()) raiseBusUnreachable(service, connection_->lastError().toStdString());
  // A running server is used as it is; the start options matter only from here on.
  if (connection_->nameHasOwner()) return;
  const QString activationError = connection_->startByName(options.timeLimit);
  // An empty error text alone is not enough: the name must also have an owner, or the start
  // continues with the program folder.
  if (activationError.isEmpty() && connection_->nameHasOwner()) return;
  if (options.programFolder.empty()) raiseNoActivation(service, activationError.toStdString());
  startProgram(*connection_, options, activationError);
}

RemoteObject AutomationClient::createInstance() {
  QDBusMessage reply =
      connection_->callServer(q(connection_->names().factoryPath), q(connection_->names().factoryInterface),
                              QStringLiteral("CreateInstance"));
  // The new object shares the connection, which therefore stays open until the client and every
  // RemoteObject made from it are gone.
  return RemoteObject(connection_,
                      qvariant_cast<QDBusObjectPath>(reply.arguments().value(0)).path().toStdString());
}

}  // namespace bus

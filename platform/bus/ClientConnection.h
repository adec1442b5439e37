// SPDX-License-Identifier: MIT
// A client's own connection to the bus, with blocking calls that turn bus errors into
// automation errors.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <chrono>
#include <functional>
#include <string>

#include "platform/bus/BusNames.h"

namespace bus {

class ClientConnection {
 public:
  ClientConnection(std::string serviceName, const QString& busAddress);
  ~ClientConnection();
  ClientConnection(const ClientConnection&) = delete;
  ClientConnection& operator=(const ClientConnection&) = delete;

  const BusNames& names() const { return names_; }
  bool isConnected() const { return bus().isConnected(); }
  QString lastError() const { return bus().lastError().message(); }

  // A call to the server, waiting without a time limit. An error reply raises its automation
  // error: the number from the error name, or 440 for errors of the bus.
  QDBusMessage callServer(const QString& path, const QString& interface, const QString& member,
                          const QVariantList& arguments = {});

  bool nameHasOwner();
  // Waits until the server's name has an owner, woken by the bus when it gets one; `keepWaiting` is
  // asked every 50 ms (and raises or answers false to give up). True when the name has an owner.
  bool waitForOwner(const std::function<bool()>& keepWaiting);
  // Asks the bus to start the server by its name; empty when it did, else the bus's reason.
  QString startByName(std::chrono::milliseconds timeLimit);

 private:
  QDBusConnection bus() const { return QDBusConnection(connectionName_); }

  BusNames names_;
  QString connectionName_;
};

}  // namespace bus

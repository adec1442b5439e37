// SPDX-License-Identifier: MIT
// The bus side of AutomationServer: one virtual object that answers the factory path and every
// instance path below it.
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/bus/AutomationServer.h"
#include "platform/bus/BusNames.h"
#include "platform/bus/CallQueue.h"

namespace bus {

// Answers D-Bus calls through the two QDBusVirtualObject overrides, introspect and handleMessage,
// and keeps the objects it serves in one map from id to Instance, where an entry pairs the object
// with the bus name of its host. Ownership of the service name, the map and the passedOn_ count
// are separate state, so a caller can ask about each by itself. Whoever holds the publisher hears
// from it through the public std::function members, which stay empty until they are assigned.
class ServerPublisher : public QDBusVirtualObject {
  Q_OBJECT

 public:
  ServerPublisher(BusNames names, ObjectFactory factory, QString busAddress);
  ~ServerPublisher() override;

  bool start(std::string& error);
  bool publish(std::string& error);
  NameClaim claimName(bool waitInLine, std::string& error);
  bool ownsName() const { return nameOwned_; }
  void releaseName();
  bool takeNameBack();
  int instanceCount() const { return static_cast<int>(instances_.size()); }
  // With two entries in the map and passedOn_ at 1, instanceCount() gives 2 and this gives 3.
  int heldCount() const { return instanceCount() + passedOn_; }

  // Calling an empty std::function throws std::bad_function_call, so each of these needs a test
  // before a call unless it is known to be set.
  std::function<void(int)> instanceCountChanged;
  std::function<void()> nameWon;
  std::function<bool()> takeBack;
  std::function<void()> connectionLost;
  std::string busyMessage = "busy: a window of the program is waiting for the user";

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  struct Instance {
    // Shared, so a copy held during a call keeps the object alive even if its map entry is erased
    // meanwhile.
    std::shared_ptr<automation::Object> object;
    QString host;  // unique bus name of the host that created it
  };

  // Looks the connection up in Qt by its name; a name Qt does not know gives a disconnected
  // object, not an error.
  QDBusConnection connection() const { return QDBusConnection(connectionName_); }
  QDBusReply<QDBusConnectionInterface::RegisterServiceReply> requestName(bool waitInLine);
  bool ownerIsThisServer();
  Q_SLOT void nameAcquired(const QString& name);
  void refuseAsBusy(const QDBusMessage& call);
  void answer(const QDBusMessage& call);
  QDBusMessage dispatch(const QDBusMessage& call);
  static constexpr quint64 NoInstance = 0;  // ids start at 1
  quint64 instanceIdOf(const QString& path) const;
  QDBusMessage createInstance(const QDBusMessage& call, const QString& host);
  QDBusMessage createForHost(const QDBusMessage& call);
  QDBusMessage passOn(const QDBusMessage& call, const QString& host);
  QDBusMessage callInstance(const QDBusMessage& call, quint64 id);
  void watchHost(const QString& host);
  void releaseInstancesOf(const QString& host);
  void notifyCountChange(int countBefore);
  void checkConnection();

  BusNames names_;
  ObjectFactory factory_;
  QString busAddress_;
  QString connectionName_;
  bool published_ = false;
  bool nameOwned_ = false;
  int passedOn_ = 0;
  bool lost_ = false;
  std::map<quint64, Instance> instances_;
  quint64 nextId_ = 1;
  CallQueue queue_;
  bool busy_ = false;
  QDBusServiceWatcher hostWatcher_;
  QTimer connectionCheck_;
};

}  // namespace bus

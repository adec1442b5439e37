// SPDX-License-Identifier: MIT
#include "platform/bus/ClientConnection.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <climits>

#include "platform/automation/AutomationError.h"

namespace bus {
namespace {

// The bus library's "no time limit".
constexpr int NoTimeLimit = INT_MAX;

// Qt finds connections by name across the whole process. With a shared name two clients would get
// the same connection, and the destructor of one would disconnect the other. The atomic counter
// keeps names distinct across threads.
QString nextConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("quorix-bus-client-%1").arg(++counter);
}

QDBusMessage busDaemonCall(const char* member) {
  return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                        QStringLiteral("/org/freedesktop/DBus"),
                                        QStringLiteral("org.freedesktop.DBus"), QString::fromLatin1(member));
}

}  // namespace

// A failed connection raises nothing here; isConnected and lastError tell the caller.
ClientConnection::ClientConnection(std::string serviceName, const QString& busAddress)
    : names_(busNamesOf(serviceName)), connectionName_(nextConnectionName()) {
  if (busAddress.isEmpty())
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
  else
    QDBusConnection::connectToBus(busAddress, connectionName_);
}

ClientConnection::~ClientConnection() {
  QDBusConnection::disconnectFromBus(connectionName_);
}

QDBusMessage ClientConnection::callServer(const QString& path, const QString& interface,
                                          const QString& member, const QVariantList& arguments) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(QString::fromStdString(names_.service), path, interface, member);
  call.setArguments(arguments);
  QDBusMessage reply = bus().call(call, QDBus::Block, NoTimeLimit);
  if (reply.type() != QDBusMessage::ErrorMessage) return reply;
  const std::string errorName = reply.errorName().toStdString();
  // An error name that belongs to the server gives its own number and text. All others come from
  // the bus or the library, and their name goes into the text because the common number would not
  // tell them apart.
  if (auto number = errorNumberOf(names_, errorName))
    throw automation::AutomationError(*number, names_.service, reply.errorMessage().toStdString());
  throw automation::AutomationError(AutomationFailure, names_.service,
                                    errorName + ": " + reply.errorMessage().toStdString());
}

bool ClientConnection::nameHasOwner() {
  QDBusMessage call = busDaemonCall("NameHasOwner");
  call << QString::fromStdString(names_.service);
  QDBusMessage reply = bus().call(call);
  // A failed call also answers false, so false means "not known to be owned". value(0) on an empty
  // reply gives an invalid QVariant, which reads as false too.
  return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

bool ClientConnection::waitForOwner(const std::function<bool()>& keepWaiting) {
  // Watching first, then asking: an owner that arrives in between is not missed.
  QDBusServiceWatcher watcher(QString::fromStdString(names_.service), bus(),
                              QDBusServiceWatcher::WatchForRegistration);
  QEventLoop loop;
  QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
  tick.start(50);
  // Every wake-up only leads to asking again, whether the watcher or the tick caused it. A quit
  // that comes while the loop is not running has no effect, but the repeating tick ends the next
  // exec within about 50 ms. keepWaiting is not asked at all when the name already has an owner.
  while (!nameHasOwner()) {
    if (!keepWaiting()) return false;
    loop.exec();
  }
  return true;
}

QString ClientConnection::startByName(std::chrono::milliseconds timeLimit) {
  QDBusMessage call = busDaemonCall("StartServiceByName");
  // The flags must be unsigned: the bus expects the signature su, and a plain 0 would be sent as a
  // signed i.
  call << QString::fromStdString(names_.service) << 0u;
  QDBusMessage reply = bus().call(call, QDBus::Block, static_cast<int>(timeLimit.count()));
  return reply.type() == QDBusMessage::ErrorMessage ? reply.errorMessage() : QString();
}

}  // namespace bus

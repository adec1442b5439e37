// SPDX-License-Identifier: MIT
#include "platform/bus/ServerPublisher.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <atomic>
#include <new>

#include "platform/automation/AutomationError.h"
#include "platform/bus/BusValue.h"
#include "platform/bus/TypedCalls.h"
#include "platform/bus/TypedInterface.h"

namespace bus {
namespace {

// How often the server looks whether its bus connection is still there.
constexpr int ConnectionCheckMilliseconds = 500;
// How long a host passed on to the name's new owner may wait for it, its start by the bus included.
constexpr int PassOnMilliseconds = 120000;

QString nextConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("quorix-bus-server-%1").arg(++counter);
}

QString q(const std::string& text) {
  return QString::fromStdString(text);
}

// Between servers of one name only; no host sees it in the introspection data.
QString handOverInterface(const BusNames& names) {
  return q(names.typedInterface) + QStringLiteral(".HandOver");
}

}  // namespace

ServerPublisher::ServerPublisher(BusNames names, ObjectFactory factory, QString busAddress)
    : names_(std::move(names)),
      factory_(std::move(factory)),
      busAddress_(std::move(busAddress)),
      connectionName_(nextConnectionName()) {
  connectionCheck_.setInterval(ConnectionCheckMilliseconds);
  QObject::connect(&connectionCheck_, &QTimer::timeout, this, [this] { checkConnection(); });
}

ServerPublisher::~ServerPublisher() {
  if (published_ && !lost_) {
    // The name first: from then on the bus sends a host's calls to a new server rather than to objects
    // that are going. A round trip to the bus: the answers sent before it have left the process.
    releaseName();
    connection().unregisterObject(q(names_.factoryPath), QDBusConnection::UnregisterTree);
  }
  QDBusConnection::disconnectFromBus(connectionName_);
}

void ServerPublisher::releaseName() {
  if (!published_ || lost_) return;
  // Also leaves the line of those waiting for the name.
  connection().interface()->unregisterService(q(names_.service));
  nameOwned_ = false;
}

bool ServerPublisher::takeNameBack() {
  std::string error;
  return claimName(false, error) == NameClaim::Owned;
}

QDBusReply<QDBusConnectionInterface::RegisterServiceReply> ServerPublisher::requestName(bool waitInLine) {
  return connection().interface()->registerService(
      q(names_.service),
      waitInLine ? QDBusConnectionInterface::QueueService : QDBusConnectionInterface::DontQueueService,
      QDBusConnectionInterface::DontAllowReplacement);
}

bool ServerPublisher::ownerIsThisServer() {
  return connection().interface()->serviceOwner(q(names_.service)).value() == connection().baseService();
}

NameClaim ServerPublisher::claimName(bool waitInLine, std::string& error) {
  if (!published_ || lost_) {
    error = "The server is not on the bus.";
    return NameClaim::Failed;
  }
  if (nameOwned_) return NameClaim::Owned;
  auto claimed = requestName(waitInLine);
  if (!claimed.isValid()) {
    error = "The bus name " + names_.service + " cannot be taken: " + claimed.error().message().toStdString();
    return NameClaim::Failed;
  }
  switch (claimed.value()) {
    case QDBusConnectionInterface::ServiceRegistered:
      nameOwned_ = true;
      return NameClaim::Owned;
    case QDBusConnectionInterface::ServiceQueued:
      return NameClaim::InLine;
    default:
      error = "The bus name " + names_.service + " is already owned by another process.";
      return NameClaim::Taken;
  }
}

void ServerPublisher::nameAcquired(const QString& name) {
  if (name != q(names_.service)) return;
  // Out of the bus library's signal delivery before asking the bus anything. The message may also be
  // an old one, of a name given up since, so the bus is asked who owns the name now.
  QTimer::singleShot(0, this, [this] {
    if (nameOwned_ || lost_ || !ownerIsThisServer()) return;
    nameOwned_ = true;
    if (nameWon) nameWon();
  });
}

bool ServerPublisher::publish(std::string& error) {
  QDBusConnection bus = busAddress_.isEmpty()
                            ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_)
                            : QDBusConnection::connectToBus(busAddress_, connectionName_);
  if (!bus.isConnected()) {
    error = "The session bus cannot be reached: " + bus.lastError().message().toStdString();
    return false;
  }
  if (!bus.registerVirtualObject(q(names_.factoryPath), this, QDBusConnection::SubPath)) {
    error = "The object path " + names_.factoryPath + " is already in use.";
    return false;
  }
  bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
              QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameAcquired"), this,
              SLOT(nameAcquired(QString)));
  hostWatcher_.setConnection(bus);
  hostWatcher_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
  QObject::connect(&hostWatcher_, &QDBusServiceWatcher::serviceUnregistered, this,
                   [this](const QString& host) { releaseInstancesOf(host); });
  published_ = true;
  connectionCheck_.start();
  return true;
}

bool ServerPublisher::start(std::string& error) {
  if (!publish(error)) return false;
  if (claimName(false, error) == NameClaim::Owned) return true;
  connection().unregisterObject(q(names_.factoryPath), QDBusConnection::UnregisterTree);
  published_ = false;
  connectionCheck_.stop();
  return false;
}

QString ServerPublisher::introspect(const QString& path) const {
  if (path == q(names_.factoryPath)) {
    // The instances as child nodes, so that a tool can walk from the service name to the members.
    QString children;
    for (const auto& entry : instances_) children += QStringLiteral("<node name=\"%1\"/>").arg(entry.first);
    return QStringLiteral(
               "<interface name=\"%1\">"
               "<method name=\"CreateInstance\"><arg name=\"instance\" type=\"o\" "
               "direction=\"out\"/></method>"
               "</interface>")
               .arg(q(names_.factoryInterface)) +
           children;
  }
  const auto instance = instances_.find(instanceIdOf(path));
  if (instance == instances_.end()) return {};
  return QStringLiteral(
             "<interface name=\"%1\">"
             "<method name=\"Get\"><arg name=\"name\" type=\"s\" direction=\"in\"/>"
             "<arg name=\"value\" type=\"v\" direction=\"out\"/></method>"
             "<method name=\"Let\"><arg name=\"name\" type=\"s\" direction=\"in\"/>"
             "<arg name=\"value\" type=\"v\" direction=\"in\"/></method>"
             "<method name=\"Call\"><arg name=\"name\" type=\"s\" direction=\"in\"/>"
             "<arg name=\"args\" type=\"av\" direction=\"in\"/>"
             "<arg name=\"result\" type=\"v\" direction=\"out\"/>"
             "<arg name=\"byRefArgs\" type=\"av\" direction=\"out\"/></method>"
             "<method name=\"Release\"/>"
             "</interface>")
             .arg(q(names_.instanceInterface)) +
         q(typedInterfaceXml(instance->second.object->memberTable(), names_.typedInterface));
}

bool ServerPublisher::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  if (message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable") ||
      message.interface() == QLatin1String("org.freedesktop.DBus.Peer"))
    return false;
  // A call that arrives while another one runs (in a message box's loop, say) waits for it, as far as
  // the queue's bounds allow; beyond them it is told at once that the program is busy.
  if (busy_) {
    if (!queue_.push(message)) refuseAsBusy(message);
    return true;
  }
  busy_ = true;
  answer(message);
  while (!queue_.empty()) answer(queue_.pop());
  busy_ = false;
  return true;
}

void ServerPublisher::refuseAsBusy(const QDBusMessage& call) {
  if (call.isReplyRequired())
    connection().send(call.createErrorReply(q(names_.errorPrefix) + QStringLiteral("Busy"), q(busyMessage)));
}

void ServerPublisher::answer(const QDBusMessage& call) {
  const int countBefore = heldCount();
  QDBusMessage reply;
  try {
    reply = dispatch(call);
  } catch (const automation::AutomationError& e) {
    reply = call.createErrorReply(q(errorNameOf(names_, e.number())), q(e.description()));
  } catch (const std::bad_alloc&) {
    reply = call.createErrorReply(q(errorNameOf(names_, automation::err::OutOfMemory)),
                                  q(automation::standardErrorText(automation::err::OutOfMemory)));
  } catch (const std::exception& e) {
    reply = call.createErrorReply(q(errorNameOf(names_, AutomationFailure)), QString::fromUtf8(e.what()));
  }
  // No reply yet for a call passed on: it is answered when the onward call is.
  if (call.isReplyRequired() && reply.type() != QDBusMessage::InvalidMessage) connection().send(reply);
  notifyCountChange(countBefore);
}

QDBusMessage ServerPublisher::dispatch(const QDBusMessage& call) {
  const QString path = call.path();
  const QString factoryPath = q(names_.factoryPath);
  if (path == factoryPath) {
    if (call.member() == QLatin1String("CreateInstance") &&
        (call.interface().isEmpty() || call.interface() == q(names_.factoryInterface)))
      return createInstance(call, call.service());
    if (call.member() == QLatin1String("CreateInstanceFor") && call.interface() == handOverInterface(names_))
      return createForHost(call);
    return call.createErrorReply(QDBusError::UnknownMethod,
                                 QStringLiteral("No such method: ") + call.member());
  }
  const quint64 id = instanceIdOf(path);
  if (!instances_.count(id))
    return call.createErrorReply(QDBusError::UnknownObject, QStringLiteral("No such instance: ") + path);
  if (isTypedCall(names_, call)) {
    // Held here as well: the host may leave, and release the instance, while a member runs.
    std::shared_ptr<automation::Object> object = instances_[id].object;
    return answerTypedCall(names_, *object, call);
  }
  if (!call.interface().isEmpty() && call.interface() != q(names_.instanceInterface))
    return call.createErrorReply(QDBusError::UnknownInterface,
                                 QStringLiteral("No such interface: ") + call.interface());
  return callInstance(call, id);
}

quint64 ServerPublisher::instanceIdOf(const QString& path) const {
  const QString prefix = q(names_.factoryPath) + QLatin1Char('/');
  bool isNumber = false;
  const quint64 id = path.mid(prefix.size()).toULongLong(&isNumber);
  return path.startsWith(prefix) && isNumber ? id : NoInstance;
}

QDBusMessage ServerPublisher::createInstance(const QDBusMessage& call, const QString& host) {
  // A call that reached this server before it gave its name up: served here only with the name back,
  // since the host's further calls go by the name; otherwise the name's owner creates the instance.
  if (!nameOwned_ && !(takeBack ? takeBack() : takeNameBack())) return passOn(call, host);
  std::shared_ptr<automation::Object> object = factory_();
  if (!object) automation::raise(automation::err::CannotCreateObject, names_.service);
  const quint64 id = nextId_++;
  instances_[id] = {std::move(object), host};
  watchHost(host);
  return call.createReply(
      QVariant::fromValue(QDBusObjectPath(q(names_.factoryPath) + QLatin1Char('/') + QString::number(id))));
}

// Only a server of the same name that has given the name up passes a host on, naming the host, which
// holds the instance from then on as if it had created it here.
QDBusMessage ServerPublisher::createForHost(const QDBusMessage& call) {
  const QString host = call.signature() == QLatin1String("s") ? call.arguments().value(0).toString() : QString();
  if (!host.startsWith(QLatin1Char(':')))
    return call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("A host's unique bus name is expected"));
  return createInstance(call, host);
}

QDBusMessage ServerPublisher::passOn(const QDBusMessage& call, const QString& host) {
  QDBusMessage onward = QDBusMessage::createMethodCall(q(names_.service), q(names_.factoryPath),
                                                      handOverInterface(names_), QStringLiteral("CreateInstanceFor"));
  onward << host;
  auto* pending = new QDBusPendingCallWatcher(connection().asyncCall(onward, PassOnMilliseconds), this);
  ++passedOn_;
  QObject::connect(pending, &QDBusPendingCallWatcher::finished, this, [this, call, pending] {
    const QDBusMessage reply = pending->reply();
    if (call.isReplyRequired())
      connection().send(reply.type() == QDBusMessage::ReplyMessage
                            ? call.createReply(reply.arguments())
                            : call.createErrorReply(reply.errorName(), reply.errorMessage()));
    pending->deleteLater();
    const int countBefore = heldCount();
    --passedOn_;
    notifyCountChange(countBefore);
  });
  call.setDelayedReply(true);
  return {};
}

QDBusMessage ServerPublisher::callInstance(const QDBusMessage& call, quint64 id) {
  // Held here as well: the host may leave, and release the instance, while a member runs.
  std::shared_ptr<automation::Object> object = instances_[id].object;
  const QString member = call.member();
  const QString signature = call.signature();
  const QVariantList in = call.arguments();
  if (member == QLatin1String("Get") && signature == QLatin1String("s")) {
    automation::Variant value = object->get(in[0].toString().toStdString());
    return call.createReply(QVariant::fromValue(QDBusVariant(toBusValue(value))));
  }
  if (member == QLatin1String("Let") && signature == QLatin1String("sv")) {
    object->let(in[0].toString().toStdString(), fromBusValue(in[1]));
    return call.createReply();
  }
  if (member == QLatin1String("Call") && signature == QLatin1String("sav")) {
    automation::Args args = fromBusList(in[1]);
    automation::Variant result = object->call(in[0].toString().toStdString(), args);
    QDBusMessage reply = call.createReply(QVariant::fromValue(QDBusVariant(toBusValue(result))));
    reply << QVariant::fromValue(toBusList(args));
    return reply;
  }
  if (member == QLatin1String("Release") && signature.isEmpty()) {
    instances_.erase(id);
    return call.createReply();
  }
  if (member == QLatin1String("Get") || member == QLatin1String("Let") || member == QLatin1String("Call") ||
      member == QLatin1String("Release"))
    return call.createErrorReply(QDBusError::InvalidArgs,
                                 QStringLiteral("Wrong arguments (%1) for %2").arg(signature, member));
  return call.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method: ") + member);
}

void ServerPublisher::watchHost(const QString& host) {
  if (hostWatcher_.watchedServices().contains(host)) return;
  hostWatcher_.addWatchedService(host);
  // The host may have left before the watch was in place; the bus answers in order, so asking now
  // covers that gap.
  if (!connection().interface()->isServiceRegistered(host).value())
    QTimer::singleShot(0, this, [this, host] { releaseInstancesOf(host); });
}

void ServerPublisher::releaseInstancesOf(const QString& host) {
  const int countBefore = heldCount();
  std::erase_if(instances_, [&](const auto& entry) { return entry.second.host == host; });
  hostWatcher_.removeWatchedService(host);
  notifyCountChange(countBefore);
}

void ServerPublisher::notifyCountChange(int countBefore) {
  if (heldCount() != countBefore && instanceCountChanged) instanceCountChanged(heldCount());
}

void ServerPublisher::checkConnection() {
  if (lost_ || connection().isConnected()) return;
  lost_ = true;
  connectionCheck_.stop();
  if (connectionLost) connectionLost();
}

}  // namespace bus

// SPDX-License-Identifier: MIT
#include "BusTestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QXmlStreamReader>
#include <atomic>
#include <fstream>
#include <stdexcept>

namespace bustest {

// Gives a test its own D-Bus session daemon and the means to work against it: waiting with a
// running event loop, starting programs and reading introspection data. The constructor blocks
// until the daemon has printed its address and throws if a step takes longer than ten seconds;
// environment() then passes that address to programs. expectedSignatures and introspect supply the
// two sides of a comparison, what a member table implies and what an object on the bus reports.
PrivateBus::PrivateBus(const fs::path& dataHome) : dataHome_(dataHome) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataHome.string()));
  daemon_.setProcessEnvironment(environment);
  // To a file, not a pipe: a pipe that fills while this thread waits in a call to the bus would stop the
  // daemon, and the programs it started, in the middle of a write.
  fs::create_directories(dataHome);
  daemon_.setStandardErrorFile(QString::fromStdString(errorFile().string()));
  // With --nofork the daemon stays the direct child of this QProcess, so stop() can end it.
  // --print-address sends the address to standard output, which is read below.
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
  if (!daemon_.waitForStarted(10000)) throw std::runtime_error("dbus-daemon does not start");
  // Output may arrive in pieces, so this waits for a complete line before the address is read.
  while (!daemon_.canReadLine())
    if (!daemon_.waitForReadyRead(10000)) throw std::runtime_error("dbus-daemon gives no address");
  address_ = daemon_.readLine().trimmed().toStdString();
}

PrivateBus::~PrivateBus() {
  stop();
}

void PrivateBus::stop() {
  // Lets a test stop the bus early; the destructor calls stop() again and then finds nothing to
  // do.
  if (daemon_.state() == QProcess::NotRunning) return;
  daemon_.terminate();
  // A daemon that ignores the request to terminate for five seconds is killed, and the second wait
  // collects it.
  if (!daemon_.waitForFinished(5000)) daemon_.kill();
  daemon_.waitForFinished(5000);
}

fs::path PrivateBus::errorFile() const {
  return dataHome_ / "bus-daemon-errors.log";
}

std::string PrivateBus::errorOutput() const {
  // The file is opened anew at each call, so later output is included; a file that cannot be
  // opened gives an empty string.
  std::ifstream in(errorFile());
  return std::string(std::istreambuf_iterator<char>(in), {});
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
  // These are static because QCoreApplication keeps references to argc and argv for as long as it
  // lives.
  static int argc = 1;
  static char name[] = "bus_tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeLimit) {
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // time limit of zero.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Each round runs this thread's events for about 5 ms, which lets an in-process server answer
    // between two checks.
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
  // This blocks without running the thread's event loop. A program that needs an answer from a
  // server on the same thread would wait here until the time limit.
  run.finished = process.waitForFinished(static_cast<int>(timeLimit.count()));
  if (!run.finished) {
    process.kill();
    process.waitForFinished();
  }
  // A program that crashed or was killed has no exit code of its own and reports -1.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.output = process.readAllStandardOutput().toStdString();
  run.errors = process.readAllStandardError().toStdString();
  return run;
}

void copyProgram(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

std::pair<std::string, std::string> expectedSignatures(const automation::Member& member) {
  using automation::DeclaredType;
  const std::map<DeclaredType, std::string> busType = {
      {DeclaredType::None, ""},     {DeclaredType::Double, "d"}, {DeclaredType::Long, "i"},
      {DeclaredType::Integer, "n"}, {DeclaredType::Boolean, "b"}, {DeclaredType::String, "s"},
      {DeclaredType::Object, "v"},  {DeclaredType::Variant, "v"}};
  // A property has just its type, so a Double property gives {"d", ""}.
  if (member.kind == automation::Member::Kind::Property) return {busType.at(member.type), ""};
  std::string in, out = busType.at(member.type);
  for (const automation::Parameter& p : member.parameters) {
    in += busType.at(p.type);
    // A by-reference parameter goes in and comes back after the result: a method with a Boolean
    // result and one by-reference String gives {"s", "bs"}.
    if (p.byReference) out += busType.at(p.type);
  }
  return {in, out};
}

namespace {

Introspection parseIntrospection(const QString& xml) {
  Introspection result;
  QXmlStreamReader reader(xml);
  // Points at the interface being filled, as member below does for its method or property.
  // Inserting into a std::map does not move existing entries, so both pointers stay valid as more
  // are added.
  std::map<std::string, IntrospectedMember>* interface = nullptr;
  IntrospectedMember* member = nullptr;
  int depth = 0;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isEndElement()) --depth;
    if (!reader.isStartElement()) continue;
    ++depth;
    const auto name = reader.name();
    const auto attributes = reader.attributes();
    const std::string nameAttribute = attributes.value("name").toString().toStdString();
    // The root node has depth 1, so depth 2 picks its direct children and leaves out the root
    // itself.
    if (name == QLatin1String("node") && depth == 2) {
      result.children.push_back(nameAttribute);
    } else if (name == QLatin1String("interface")) {
      interface = &result.interfaces[nameAttribute];
    } else if ((name == QLatin1String("method") || name == QLatin1String("property")) && interface) {
      member = &(*interface)[nameAttribute];
      member->isProperty = name == QLatin1String("property");
      if (member->isProperty) {
        member->in = attributes.value("type").toString().toStdString();
        member->access = attributes.value("access").toString().toStdString();
      }
    } else if (name == QLatin1String("arg") && member) {
      const std::string type = attributes.value("type").toString().toStdString();
      // An argument without a direction falls to the in-arguments, the D-Bus default for methods.
      if (attributes.value("direction") == QLatin1String("out")) {
        member->out += type;
      } else {
        member->in += type;
        member->argumentNames.push_back(nameAttribute);
      }
    }
  }
  // The loop also ends at malformed XML, so the error is checked here before a partial result can
  // be returned.
  if (reader.hasError()) throw std::runtime_error("bad introspection data: " + reader.errorString().toStdString());
  return result;
}

}  // namespace

Introspection introspect(const std::string& busAddress, const QString& service, const QString& path) {
  // Qt keeps connections under process-wide names, so each call takes a new number and never picks
  // up an earlier connection.
  static std::atomic<int> counter{0};
  const QString connectionName = QStringLiteral("introspecting-%1").arg(++counter);
  QString xml;
  {
    // The inner block destroys this handle before disconnectFromBus closes the connection of that
    // name.
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(busAddress), connectionName);
    QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect")));
    xml = reply.arguments().value(0).toString();
  }
  QDBusConnection::disconnectFromBus(connectionName);
  return parseIntrospection(xml);
}

}  // namespace bustest

// SPDX-License-Identifier: MIT
// The server and start-up programs as processes on a session bus of the test's own: registration,
// activation by the bus, the end of the server, VeltraneModule. The host example of the docs runs
// against the calculator itself (tests/app/core).
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <fstream>

#include "BusTestSupport.h"
#include "platform/automation/AutomationError.h"
#include "platform/bus/AutomationClient.h"

using automation::Variant;
using namespace bustest;
using namespace std::chrono_literals;

namespace {

// Runs the demo server, an owner that is about to end and VeltraneModule as child processes, and
// judges them by exit code, error text and the owner of one bus name. The fixture gives a test its
// own folder, data home and bus, so service files and names do not reach from one test into the
// next. Processes take and give up the name in their own time, so the tests poll for it. A loaded
// window or a held instance keeps a server alive, and tests that want the server to end have to
// let go of both.
const fs::path DemoServer = fs::path(TEST_BINARY_FOLDER) / "demo_server";
const fs::path EndingOwner = fs::path(TEST_BINARY_FOLDER) / "ending_owner";
const fs::path StartupProgram = fs::path(PROGRAM_FOLDER_FOR_TESTS) / "VeltraneModule";
// The name the demo server takes when it is started without --name. startDemo and the start-up
// tests rely on this, as they pass none and then wait for this name.
constexpr const char* CalculatorName = "COMQuorix.clsQuorix";

// VmRSS of a process, in kB; 0 when it cannot be read.
long residentKilobytes(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  // Skips the six characters of "VmRSS:"; stol passes over the blanks and stops at the unit, so
  // "VmRSS:    5120 kB" gives 5120.
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  // Reached when the file cannot be opened, as after the end of the process, or has no such line.
  return 0;
}

// Fixture for whole programs: it puts them in place, starts them on bus_ and watches who owns a
// name there.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }

  // Asks the bus itself over a short-lived connection. Qt hands back an existing connection when
  // the name "watcher" is in use, so without the disconnect a later test would ask the bus of an
  // earlier one. Ask only while the bus is running.
  bool nameOwned(const char* name) {
    QDBusConnection watcher =
        QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), "watcher");
    bool owned = watcher.interface()->isServiceRegistered(name).value();
    QDBusConnection::disconnectFromBus("watcher");
    return owned;
  }

  // A program folder with the start-up program, and `calculator` in it as COMQuorix when one is given.
  fs::path startUpFolder(const fs::path& calculator = {}) {
    const fs::path folder = folder_.path() / "program";
    // A copy in a folder of its own, so the test alone decides what stands beside VeltraneModule:
    // nothing, unless a calculator is given.
    copyProgram(StartupProgram, folder / "VeltraneModule");
    if (!calculator.empty()) copyProgram(calculator, folder / "COMQuorix");
    return folder;
  }

  // A demo server started by the test itself.
  void startDemo(QProcess& demo, const QStringList& arguments = {},
                 const QProcessEnvironment& extra = QProcessEnvironment()) {
    // The order matters: values in `extra` replace those of the bus's environment with the same
    // name.
    QProcessEnvironment environment = bus_.environment();
    environment.insert(extra);
    demo.setProcessEnvironment(environment);
    demo.start(QString::fromStdString(DemoServer.string()), arguments);
    // A failed ASSERT ends only this helper, and the macro needs a function returning void, so the
    // process is passed in by reference.
    ASSERT_TRUE(demo.waitForStarted());
    // A started process is not yet on the bus. Without this wait the test's first call could go
    // out before the name has an owner.
    ASSERT_TRUE(waitUntil([&] { return nameOwned(CalculatorName); }));
  }

  // The order of these members is needed: dataHome_ is built from folder_, and bus_ from
  // dataHome_. They are destroyed in reverse, so the bus goes before its folder.
  TemporaryFolder folder_;
  fs::path dataHome_ = folder_.path() / "data";
  PrivateBus bus_{dataHome_};
};

// Writes the switch as --RegServer and --unregserver, so the program has to take it in more than
// one letter case. Both runs end by themselves with exit code 0.
TEST_F(ProgramTest, RegserverWritesTheServiceFileAndUnregserverRemovesIt) {
  const fs::path file = dataHome_ / "dbus-1/services/Test.Registered.service";
  ProgramRun registered =
      runProgram(DemoServer, {"--name", "Test.Registered", "--RegServer"}, bus_.environment());
  ASSERT_EQ(registered.exitCode, 0) << registered.errors;
  ASSERT_TRUE(fs::exists(file));
  std::ifstream in(file);
  std::string header, name, exec;
  // Reads the first three lines in file order, so the order of header, Name and Exec is part of
  // what is tested.
  std::getline(in, header), std::getline(in, name), std::getline(in, exec);
  EXPECT_EQ(header, "[D-BUS Service]");
  EXPECT_EQ(name, "Name=Test.Registered");
  // The path is expected with its links resolved and without quotes, which holds for a build
  // folder whose path needs no quoting; ServiceFileTest covers the paths that do.
  EXPECT_EQ(exec, "Exec=" + fs::canonical(DemoServer).string());
  ProgramRun unregistered =
      runProgram(DemoServer, {"--name", "Test.Registered", "--unregserver"}, bus_.environment());
  EXPECT_EQ(unregistered.exitCode, 0) << unregistered.errors;
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(nameOwned("Test.Registered")) << "registration starts no server";
}

TEST_F(ProgramTest, TheBusStartsARegisteredServerByName) {
  // The blank in the folder name is deliberate: the bus has to read the quoted Exec line back as
  // one path.
  const fs::path program = folder_.path() / "cutting data" / "COMQuorix";
  copyProgram(DemoServer, program);
  ASSERT_EQ(runProgram(program, {"--regserver"}, bus_.environment()).exitCode, 0);
  // Shows that nothing runs yet, so the server used below was started through its service file.
  ASSERT_FALSE(nameOwned(CalculatorName));
  {
    bus::AutomationClient host(CalculatorName, bus_.address());
    host.ensureRunning();
    bus::RemoteObject calculator = host.createInstance();
    calculator.let("Language", "GER");
    EXPECT_EQ(calculator.get("language"), Variant("GER"));
    // Released while the host is still on the bus, so it is the release that leaves the server
    // idle, not the host's departure.
    calculator.release();
  }
  EXPECT_TRUE(waitUntil([&] { return !nameOwned(CalculatorName); }))
      << "the last release ends the idle server";
}

// A window is loaded first, because a server with neither window nor instance would end anyway and
// prove nothing about the bus.
TEST_F(ProgramTest, TheServerEndsWhenItsBusGoesAway) {
  QProcess demo;
  startDemo(demo);
  {
    bus::AutomationClient host(CalculatorName, bus_.address());
    bus::RemoteObject calculator = host.createInstance();
    // The window outlives this block, while the instance and its host go at the closing brace.
    // From there on only the window keeps the server.
    calculator.call("ShowMainForm");
  }
  EXPECT_TRUE(nameOwned(CalculatorName)) << "a loaded window keeps the server";
  bus_.stop();
  EXPECT_TRUE(demo.waitForFinished(10000));
}

TEST_F(ProgramTest, TheStartUpProgramReportsAMissingCalculator) {
  const fs::path folder = startUpFolder();
  // The data home is new and holds no service file, so starting by name cannot help either and the
  // program has to report the failure.
  ProgramRun run = runProgram(folder / "VeltraneModule", {}, bus_.environment());
  ASSERT_TRUE(run.finished);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("could not be started"), std::string::npos) << run.errors;
  // The message has to give the full path that was looked for, so that the user sees which folder
  // lacks the calculator.
  EXPECT_NE(run.errors.find((folder / "COMQuorix").string() + " is missing"), std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("429"), std::string::npos) << run.errors;
}

TEST_F(ProgramTest, TheStartUpProgramStartsTheCalculatorFromItsFolder) {
  const fs::path folder = startUpFolder(DemoServer);
  ProgramRun run = runProgram(folder / "VeltraneModule", {}, bus_.environment());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(nameOwned(CalculatorName)) << "the calculator lives on with its window";
  {
    bus::AutomationClient host(CalculatorName, bus_.address());
    bus::RemoteObject calculator = host.createInstance();
    // This host has not asked for a window, so the 1 comes from VeltraneModule, which has already
    // ended.
    EXPECT_EQ(calculator.get("MainFormShown"), Variant(1));
    // Without this the window would keep the server, and the wait below would run out.
    calculator.call("CloseMainForm");
  }
  EXPECT_TRUE(waitUntil([&] { return !nameOwned(CalculatorName); })) << "no window and no host: the end";
}

// The user starts the program again as the last window closes: the calculator that is ending still owns
// the name when the start-up program asks it, and leaves without an answer.
TEST_F(ProgramTest, TheStartUpProgramStartsANewCalculatorWhenTheOneAskedIsEnding) {
  QProcess ending;
  ending.setProcessEnvironment(bus_.environment());
  ending.start(QString::fromStdString(EndingOwner.string()), {});
  // The name must be owned before VeltraneModule runs. Otherwise it would start a calculator
  // straight away, and the case of an owner that leaves without answering would not arise.
  ASSERT_TRUE(waitUntil([&] { return nameOwned(CalculatorName); }));
  const fs::path folder = startUpFolder(DemoServer);
  ProgramRun run = runProgram(folder / "VeltraneModule", {}, bus_.environment());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // Once this process is gone, an owner of the name can only be the calculator that VeltraneModule
  // started.
  EXPECT_TRUE(ending.waitForFinished(5000));
  ASSERT_TRUE(nameOwned(CalculatorName)) << "the new calculator lives on with its window";
  bus::AutomationClient host(CalculatorName, bus_.address());
  bus::RemoteObject calculator = host.createInstance();
  EXPECT_EQ(calculator.get("MainFormShown"), Variant(1));
  calculator.call("CloseMainForm");
}

TEST_F(ProgramTest, TheStartUpProgramReportsACalculatorThatEndsBeforeReachingTheBus) {
  const fs::path folder = startUpFolder();
  {
    // The inner block closes the stream, so the script is complete and no longer open for writing
    // when it is run; Linux refuses to execute a file that is open for writing.
    std::ofstream script(folder / "COMQuorix");
    script << "#!/bin/sh\nexit 3\n";
  }
  // A new file has no execute permission, and without it the start itself would fail instead of
  // the script ending early.
  fs::permissions(folder / "COMQuorix", fs::perms::owner_all);
  ProgramRun run = runProgram(folder / "VeltraneModule", {}, bus_.environment());
  ASSERT_TRUE(run.finished);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("Error 429"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("ended before it reached the session bus"), std::string::npos) << run.errors;
}

// Nothing beside VeltraneModule: the bus starts the registered calculator by its name.
TEST_F(ProgramTest, TheStartUpProgramHasTheBusStartARegisteredCalculator) {
  // Stands outside the folder that startUpFolder fills, so VeltraneModule can reach it only
  // through the registration.
  const fs::path server = folder_.path() / "installed" / "COMQuorix";
  copyProgram(DemoServer, server);
  ASSERT_EQ(runProgram(server, {"--regserver"}, bus_.environment()).exitCode, 0);
  const fs::path folder = startUpFolder();
  ProgramRun run = runProgram(folder / "VeltraneModule", {}, bus_.environment());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  bus::AutomationClient host(CalculatorName, bus_.address());
  bus::RemoteObject calculator = host.createInstance();
  EXPECT_EQ(calculator.get("MainFormShown"), Variant(1));
  calculator.call("CloseMainForm");
}

// The calculator's own error reaches the user with its number and text, and the calculator is not
// kept waiting for the instance VeltraneModule held.
TEST_F(ProgramTest, TheStartUpProgramReportsTheCalculatorsErrorWithItsNumber) {
  const fs::path folder = startUpFolder(DemoServer);
  QProcessEnvironment environment = bus_.environment();
  // Set on VeltraneModule, this reaches the calculator because VeltraneModule starts it.
  environment.insert("DEMO_REFUSE_WINDOW", "1");
  ProgramRun run = runProgram(folder / "VeltraneModule", {}, environment);
  ASSERT_TRUE(run.finished);
  EXPECT_NE(run.exitCode, 0);
  // objectError(7) is -2147221504 + 7, so the text looked for begins with "Error -2147221497".
  EXPECT_NE(run.errors.find("Error " + std::to_string(automation::err::objectError(7)) +
                            ": The main window cannot be loaded."),
            std::string::npos)
      << run.errors;
  EXPECT_TRUE(waitUntil([&] { return !nameOwned(CalculatorName); })) << "no window and no host: the end";
}

// A host that sends what has no Variant form (a structure among the arguments, after a long text) gets
// 13 each time, and the server keeps nothing of the call: it keeps serving every host.
TEST_F(ProgramTest, MalformedCallsCostTheServerNothing) {
  QProcess demo;
  // A sanitizer build holds freed memory back for a while; without that, the server's resident memory
  // shows what it keeps.
  QProcessEnvironment noQuarantine;
  // Appended to what the variable already holds, so the other options stay in force and this one,
  // coming last, wins.
  noQuarantine.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":quarantine_size_mb=0");
  startDemo(demo, {}, noQuarantine);
  // Ends the server even when a failed ASSERT leaves the test early. It is declared after `demo`
  // and so destroyed before it, while the QProcess can still be used.
  struct Stop {
    QProcess& process;
    ~Stop() {
      process.kill();
      process.waitForFinished();
    }
  } stop{demo};
  QDBusConnection host = QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), "malformed");
  auto rss = [&] { return residentKilobytes(demo.processId()); };
  // Object path and interface follow from the bus name: its dots become slashes in the path, and
  // ".Factory" is added for the interface.
  QDBusMessage create = QDBusMessage::createMethodCall(CalculatorName, "/COMQuorix/clsQuorix",
                                                       "COMQuorix.clsQuorix.Factory", "CreateInstance");
  const QDBusMessage created = host.call(create, QDBus::Block, 10000);
  ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
  const QString path = qvariant_cast<QDBusObjectPath>(created.arguments().value(0)).path();

  auto malformedCall = [&] {
    QDBusArgument structure;
    structure.beginStructure();
    structure << 1 << 2;
    structure.endStructure();
    QDBusMessage call =
        QDBusMessage::createMethodCall(CalculatorName, path, "COMQuorix.clsQuorix.Instance", "Call");
    // The text comes first, so the server has 100,000 characters in hand when it meets the
    // structure it cannot convert.
    const QVariantList args{QVariant::fromValue(QDBusVariant(QString(100000, QLatin1Char('x')))),
                            QVariant::fromValue(QDBusVariant(QVariant::fromValue(structure)))};
    call << QStringLiteral("Add") << QVariant::fromValue(args);
    return host.call(call, QDBus::Block, 10000);
  };
  // Warms the server up, so that memory taken once by the first calls is already in `before` and
  // does not count as kept.
  for (int i = 0; i < 20; ++i) malformedCall();
  const long before = rss();
  // 30 MB of calls: kept, half the bus's limit for messages not yet freed.
  for (int i = 0; i < 300; ++i) {
    const QDBusMessage reply = malformedCall();
    ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << "call " << i;
    ASSERT_EQ(reply.errorName().toStdString(), "COMQuorix.Error.E13")
        << "call " << i << ": " << reply.errorMessage().toStdString();
  }
  // The limit is 8 MB. If the server kept the texts, 300 calls of 100,000 bytes would add about 30
  // MB; the margin is for ordinary movement of the heap.
  EXPECT_LT(rss() - before, 8 * 1024) << "kilobytes kept after 30 MB of calls";
  QDBusConnection::disconnectFromBus("malformed");

  QDBusConnection second = QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), "second");
  const QDBusMessage answer = second.call(create, QDBus::Block, 10000);
  EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << "a second host is served";
  QDBusConnection::disconnectFromBus("second");
}

}  // namespace

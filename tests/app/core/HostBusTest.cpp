// SPDX-License-Identifier: MIT
// COMQuorix as a process on a session bus of the test's own (offscreen): a host creates the calculator's
// class, sets properties in any letter case, stores presets, shows the main window and lets go; the
// start-up program; registration and activation by the bus; the typed interfaces and the host example
// of the docs.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <optional>

#include "BusTestSupport.h"
#include "CoreTest.h"
#include "app/core/clsPropertys.h"
#include "app/core/clsQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/bus/AutomationClient.h"

namespace {

using automation::Args;
using automation::Variant;
using namespace bustest;

const fs::path BuiltPrograms = PROGRAM_FOLDER_FOR_TESTS;
const fs::path HostExample = fs::path(SOURCE_FOLDER) / "docs/host-example.py";
const fs::path TurningHostExample = fs::path(SOURCE_FOLDER) / "docs/host-turning.py";
const fs::path HolemakingHostExample = fs::path(SOURCE_FOLDER) / "docs/host-holemaking.py";
const fs::path MillingHostExample = fs::path(SOURCE_FOLDER) / "docs/host-milling.py";
constexpr const char* CalculatorName = "COMQuorix.clsQuorix";
constexpr const char* BagName = "COMQuorix.clsPropertys";

// Programs that the test's bus starts take its environment: no display, Qt's offscreen platform.
struct OffscreenPlatform {
  OffscreenPlatform() { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }
};

class HostBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    fs::create_directories(program_);
    for (const auto& entry : fs::directory_iterator(BuiltPrograms)) {
      const std::string name = entry.path().filename().string();
      if (name == "COMQuorix" || name == "VeltraneModule" || name.ends_with(".so"))
        copyProgram(entry.path(), program_ / name);
    }
    coretest::writeLanguageDatabase(program_ / "Lang.db", coretest::standardTexts());
    coretest::writeMaterialDatabase(program_ / "Calculate.db");
  }

  QProcessEnvironment environment() const {
    QProcessEnvironment environment = bus_.environment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
  }

  bool nameOwned(const char* name) {
    QDBusConnection watcher =
        QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), "watcher");
    bool owned = watcher.interface()->isServiceRegistered(name).value();
    QDBusConnection::disconnectFromBus("watcher");
    return owned;
  }

  void startCalculator() {
    calculator_.setProcessEnvironment(environment());
    calculator_.start(QString::fromStdString((program_ / "COMQuorix").string()), {});
    ASSERT_TRUE(calculator_.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return nameOwned(CalculatorName) && nameOwned(BagName); }))
        << calculator_.readAllStandardError().toStdString();
  }

  // The main window shows the introduction, modal, inside ShowMainForm while ShowIntro is on; nobody
  // is there to close it in these runs.
  void turnIntroductionOff() const {
    std::ofstream(program_ / "COMQuorix.ini") << "[Settings]\nShowIntro=False\n";
  }

  // The calculator windows need the program's own texts, material data, pictures and icons: a missing
  // one would stop the calculator in a message box, which nobody is there to close in these runs.
  void useProgramData() const {
    for (const char* file : {"Lang.db", "Calculate.db", "InfoIcon.ico", "KappaR.ico", "Yr.ico"})
      fs::copy_file(BuiltPrograms / file, program_ / file, fs::copy_options::overwrite_existing);
    for (const char* folder : {"menus", "Help"})
      fs::create_directory_symlink(BuiltPrograms / folder, program_ / folder);
  }

  std::string settings() const {
    std::ifstream in(program_ / "COMQuorix.ini");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  OffscreenPlatform offscreen_;
  TemporaryFolder folder_;
  fs::path program_ = folder_.path() / "program";
  fs::path dataHome_ = folder_.path() / "data";
  PrivateBus bus_{dataHome_};
  QProcess calculator_;
};

TEST_F(HostBusTest, AHostSetsPropertiesStoresPresetsAndShowsTheMainWindow) {
  turnIntroductionOff();
  startCalculator();
  {
    bus::AutomationClient host(CalculatorName, bus_.address());
    bus::RemoteObject calculator = host.createInstance();
    calculator.let("LANGUAGE", "GER");
    EXPECT_EQ(calculator.get("language"), Variant("GER"));
    calculator.let("Language", "deu");
    EXPECT_EQ(calculator.get("Language"), Variant("deu")) << "the host reads back what it put";
    calculator.let("NAP", 2.5);
    EXPECT_EQ(calculator.get("nap"), Variant(2)) << "a Double to a Long rounds half to even";
    calculator.let("n_MAX", 2500.5);
    EXPECT_EQ(calculator.get("N_max"), Variant(2500.5));
    calculator.let("metric", true);
    EXPECT_EQ(calculator.get("METRIC"), Variant(true));
    Args preset{0, 12, 0.15, "  P25  ", 2.0};
    const Args before = preset;
    EXPECT_EQ(calculator.call("populate_QRGM_struct", preset), Variant(true));
    EXPECT_EQ(preset, before);
    try {
      calculator.get("NoSuchProperty");
      ADD_FAILURE() << "no error";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), automation::err::MemberNotSupported);
    }
    calculator.call("ShowMainForm");
    calculator.release();
  }
  EXPECT_FALSE(calculator_.waitForFinished(1500)) << "the main window keeps the calculator";
  EXPECT_TRUE(nameOwned(CalculatorName));
  EXPECT_NE(settings().find("DataDB="), std::string::npos) << settings();
  {
    bus::AutomationClient host(BagName, bus_.address());
    bus::RemoteObject bag = host.createInstance();
    bag.let("N_MAX", 2501.5);
    EXPECT_EQ(bag.get("n_max"), Variant(2502));
  }
  bus_.stop();
  EXPECT_TRUE(calculator_.waitForFinished(10000)) << "no process outlives its bus";
}

TEST_F(HostBusTest, ACalculatorNobodyShowsEndsWhenTheLastInstanceGoes) {
  startCalculator();
  {
    bus::AutomationClient host(CalculatorName, bus_.address());
    bus::RemoteObject calculator = host.createInstance();
    calculator.let("Formula", 11);
    EXPECT_EQ(calculator.get("formula"), Variant::integer(11));
  }
  EXPECT_TRUE(calculator_.waitForFinished(10000));
  EXPECT_EQ(calculator_.exitCode(), 0) << calculator_.readAllStandardError().toStdString();
  EXPECT_FALSE(fs::exists(program_ / "COMQuorix.ini")) << "creating the class changes no file";
}

TEST_F(HostBusTest, AFailedStartEndsTheCalculatorWhenTheHostLetsGo) {
  turnIntroductionOff();
  fs::remove(program_ / "Lang.db");
  startCalculator();
  {
    bus::AutomationClient host(CalculatorName, bus_.address());
    bus::RemoteObject calculator = host.createInstance();
    try {
      calculator.call("ShowMainForm");
      ADD_FAILURE() << "started without its language database";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), automation::err::FileNotFoundDb);
      EXPECT_NE(e.description().find((program_ / "Lang.db").string()), std::string::npos) << e.description();
    }
    EXPECT_EQ(calculator.get("Grade"), Variant("")) << "the host is still served";
  }
  EXPECT_TRUE(calculator_.waitForFinished(10000)) << "no window and no host: the end";
  EXPECT_EQ(calculator_.exitCode(), 0) << calculator_.readAllStandardError().toStdString();
}

TEST_F(HostBusTest, RegistrationLetsTheBusStartTheCalculator) {
  ProgramRun registered = runProgram(program_ / "COMQuorix", {"--regserver"}, environment());
  ASSERT_EQ(registered.exitCode, 0) << registered.errors;
  for (const char* name : {CalculatorName, BagName})
    EXPECT_TRUE(fs::exists(dataHome_ / "dbus-1/services" / (std::string(name) + ".service"))) << name;
  {
    bus::AutomationClient host(CalculatorName, bus_.address());
    host.ensureRunning();
    bus::RemoteObject calculator = host.createInstance();
    calculator.let("Grade", "P25");
    EXPECT_EQ(calculator.get("grade"), Variant("P25"));
  }
  EXPECT_TRUE(waitUntil([&] { return !nameOwned(CalculatorName); })) << "released and idle: the end";
  ProgramRun unregistered = runProgram(program_ / "COMQuorix", {"--UnregServer"}, environment());
  EXPECT_EQ(unregistered.exitCode, 0) << unregistered.errors;
  EXPECT_FALSE(fs::exists(dataHome_ / "dbus-1/services" / "COMQuorix.clsQuorix.service"));
  EXPECT_FALSE(fs::exists(dataHome_ / "dbus-1/services" / "COMQuorix.clsPropertys.service"));
}

// Fault mended: the calculator that the last Release ended took its objects down before its bus name, so
// that a host creating an instance at once reached the ending one: of 100 rounds, 77 failed with
// UnknownObject and 3 with ServiceUnknown.
TEST_F(HostBusTest, AHostThatCreatesAnInstanceRightAfterReleasingTheLastOneIsServed) {
  ASSERT_EQ(runProgram(program_ / "COMQuorix", {"--regserver"}, environment()).exitCode, 0);
  constexpr int Rounds = 100;
  const std::vector<std::string> failures = onClientThread([this] {
    std::vector<std::string> failed;
    bus::AutomationClient host(CalculatorName, bus_.address());
    for (int round = 0; round < Rounds; ++round) {
      try {
        bus::RemoteObject calculator = host.createInstance();
        calculator.let("Grade", "P" + std::to_string(round));
        if (calculator.get("Grade") != Variant("P" + std::to_string(round)))
          failed.push_back("another instance");
        calculator.release();
      } catch (const automation::AutomationError& e) {
        failed.push_back(e.description().substr(0, e.description().find(':')));
      }
    }
    return failed;
  });
  std::map<std::string, int> byError;
  for (const std::string& failure : failures) ++byError[failure];
  for (const auto& [error, count] : byError)
    ADD_FAILURE() << count << " of " << Rounds << " rounds: " << error;
  EXPECT_TRUE(waitUntil([&] { return !nameOwned(CalculatorName); })) << "released and idle: the end";
}

// Hosts at once, each creating, using and releasing instances as fast as it can, while the calculators
// that the bus starts end and hand their names over.
struct HandOverRun {
  std::map<std::string, int> failedRounds;  // by error
  int errorExits = 0;                        // calculators that ended with a complaint
  std::chrono::milliseconds longestSplit{0};  // the names owned apart, or only one of them
  bool allAnswered = true;
};

// The owners of both names, sampled while the hosts run; a split shorter than a round trip is the
// hand-over itself.
class NameOwnersWatch {
 public:
  explicit NameOwnersWatch(const std::string& busAddress)
      : bus_(QDBusConnection::connectToBus(QString::fromStdString(busAddress), "owners")) {}
  ~NameOwnersWatch() { QDBusConnection::disconnectFromBus("owners"); }

  void sample() {
    const auto now = std::chrono::steady_clock::now();
    if (!split()) {
      splitSince_.reset();
      return;
    }
    if (!splitSince_) splitSince_ = now;
    longest_ = std::max(longest_, std::chrono::duration_cast<std::chrono::milliseconds>(now - *splitSince_));
  }
  std::chrono::milliseconds longestSplit() const { return longest_; }

 private:
  std::optional<uint> ownerProcess(const char* name) {
    QDBusReply<uint> pid = bus_.interface()->servicePid(name);
    return pid.isValid() ? std::optional(pid.value()) : std::nullopt;
  }
  bool split() {
    const auto calculator = ownerProcess(CalculatorName);
    const auto bag = ownerProcess(BagName);
    return calculator != bag;
  }

  QDBusConnection bus_;
  std::optional<std::chrono::steady_clock::time_point> splitSince_;
  std::chrono::milliseconds longest_{0};
};

HandOverRun runHostsAtOnce(PrivateBus& bus, int hosts, int rounds) {
  std::vector<std::future<std::vector<std::string>>> running;
  for (int host = 0; host < hosts; ++host)
    running.push_back(std::async(std::launch::async, [&bus, host, rounds] {
      std::vector<std::string> failed;
      bus::AutomationClient client(host % 2 ? BagName : CalculatorName, bus.address());
      for (int round = 0; round < rounds; ++round) {
        const std::string value = "P" + std::to_string(host) + "-" + std::to_string(round);
        try {
          bus::RemoteObject instance = client.createInstance();
          instance.let("Grade", value);
          if (instance.get("Grade") != Variant(value)) failed.push_back("another instance");
          instance.release();
        } catch (const automation::AutomationError& e) {
          failed.push_back(e.description().substr(0, e.description().find(':')));
        }
      }
      return failed;
    }));
  NameOwnersWatch owners(bus.address());
  HandOverRun run;
  // A host waiting for an answer that never comes would hold the test for ever: the bus goes then.
  run.allAnswered = waitUntil(
      [&] {
        owners.sample();
        return std::all_of(running.begin(), running.end(), [](auto& r) {
          return r.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
      },
      std::chrono::seconds(90));
  if (!run.allAnswered) bus.stop();
  for (auto& r : running)
    for (const std::string& failure : r.get()) ++run.failedRounds[failure];
  run.longestSplit = owners.longestSplit();
  const std::string log = bus.errorOutput();
  for (size_t at = log.find("COMQuorix: "); at != std::string::npos; at = log.find("COMQuorix: ", at + 1))
    ++run.errorExits;
  return run;
}

// Fault mended: with two hosts at once, an ending calculator that took its names back found one of them
// taken by the calculator started meanwhile and kept only the other; from then on every calculator the
// bus started exited on the missing name, and most rounds failed until the hosts left.
TEST_F(HostBusTest, HostsAtOnceAreServedWhileCalculatorsHandTheirNamesOver) {
  ASSERT_EQ(runProgram(program_ / "COMQuorix", {"--regserver"}, environment()).exitCode, 0);
  struct Case {
    const char* name;
    int hosts;
    int rounds;
  } cases[] = {{"one host", 1, 100}, {"two hosts", 2, 300}, {"four hosts", 4, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HandOverRun run = runHostsAtOnce(bus_, c.hosts, c.rounds);
    for (const auto& [error, count] : run.failedRounds)
      ADD_FAILURE() << count << " of " << c.hosts * c.rounds << " rounds: " << error;
    EXPECT_TRUE(run.allAnswered) << "hosts still waiting for an answer";
    EXPECT_EQ(run.errorExits, 0) << bus_.errorOutput();
    EXPECT_LT(run.longestSplit, std::chrono::seconds(1)) << "the names owned apart";
    // A calculator started for a host that another one served may still wait for the names, or have
    // just won them: it ends soon after.
    EXPECT_TRUE(waitUntil([&] { return !nameOwned(CalculatorName) && !nameOwned(BagName); },
                          std::chrono::seconds(45)))
        << "released and idle: the end";
  }
}

TEST_F(HostBusTest, TheStartUpProgramLeavesTheMainWindowOpen) {
  turnIntroductionOff();
  ProgramRun run = runProgram(program_ / "VeltraneModule", {}, environment());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(nameOwned(CalculatorName)) << "the calculator lives on with its window";
  EXPECT_NE(settings().find("ShowDefault=False"), std::string::npos) << settings();
  // The calculator started by the start-up program ends with the test's bus.
}

TEST_F(HostBusTest, BothClassesAreIntrospectableWithTheTypesOfTheirTables) {
  startCalculator();
  bus::AutomationClient calculatorHost(CalculatorName, bus_.address());
  bus::AutomationClient bagHost(BagName, bus_.address());
  bus::RemoteObject calculator = calculatorHost.createInstance();
  bus::RemoteObject bag = bagHost.createInstance();
  struct Written {
    const char* member;
    const char* in;
    const char* out;
  };
  struct Case {
    const char* name;
    const automation::Object& object;
    const bus::RemoteObject& instance;
    std::vector<Written> written;
  } cases[] = {
      {CalculatorName,
       clsQuorix(),
       calculator,
       {{"Populate_QRGM_Struct", "iidsd", "b"},
        {"ShowMainForm", "", ""},
        {"ShowFormTurning", "", "b"},
        {"Formula", "n", ""},
        {"NoOfPoints", "i", ""},
        {"n_max", "d", ""},
        {"Metric", "b", ""},
        {"Language", "s", ""}}},
      {BagName, clsPropertys(), bag, {{"n_max", "i", ""}, {"Starts", "i", ""}, {"Grade", "s", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Introspection factory =
        introspect(bus_.address(), c.name, QString::fromStdString(c.instance.path()).section('/', 0, -2));
    EXPECT_EQ(factory.children, std::vector<std::string>{"1"}) << "the instance is a child node";
    const Introspection seen = introspect(bus_.address(), c.name, QString::fromStdString(c.instance.path()));
    ASSERT_TRUE(seen.interfaces.count(c.name));
    const auto& typed = seen.interfaces.at(c.name);
    EXPECT_EQ(typed.size(), c.object.memberTable().members().size());
    for (const automation::Member& m : c.object.memberTable().members()) {
      SCOPED_TRACE(m.name);
      ASSERT_TRUE(typed.count(m.name));
      EXPECT_EQ(std::pair(typed.at(m.name).in, typed.at(m.name).out), expectedSignatures(m));
      EXPECT_EQ(typed.at(m.name).access, m.kind == automation::Member::Kind::Property ? "readwrite" : "");
    }
    for (const Written& w : c.written) {
      SCOPED_TRACE(w.member);
      ASSERT_TRUE(typed.count(w.member));
      EXPECT_EQ(typed.at(w.member).in, w.in);
      EXPECT_EQ(typed.at(w.member).out, w.out);
    }
  }
  EXPECT_EQ(introspect(bus_.address(), CalculatorName, QString::fromStdString(calculator.path()))
                .interfaces.at(CalculatorName)
                .at("Populate_QRGM_Struct")
                .argumentNames,
            (std::vector<std::string>{"Index", "QRGM_ID", "hex", "Grade", "ap"}));
}

TEST_F(HostBusTest, TheHostExampleDrivesTheCalculatorTheBusStarts) {
  turnIntroductionOff();
  ASSERT_EQ(runProgram(program_ / "COMQuorix", {"--regserver"}, environment()).exitCode, 0);
  ProgramRun run =
      runProgram("/usr/bin/python3", {QString::fromStdString(HostExample.string())}, environment());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  for (const char* line :
       {"vc = 250.0", "NoOfPoints = 2", "Language = FRE", "42 properties", "Populate_QRGM_Struct -> True",
        "Call populate_qrgm_struct -> True, arguments [dbus.Int32(1, variant_level=1)", "ShowMainForm called",
        "Missing property -> COMQuorix.Error.E438: Object doesn't support this property or method"}) {
    SCOPED_TRACE(line);
    EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
  }
  EXPECT_TRUE(nameOwned(CalculatorName)) << "the main window keeps the calculator after the host";
}

// A host opens the parting and grooving calculator and then the threading calculator with its values,
// lets go of its instance, and the windows keep the calculator running.
TEST_F(HostBusTest, AHostOpensTheTurningFamilysCalculators) {
  useProgramData();
  startCalculator();
  {
    bus::AutomationClient host(CalculatorName, bus_.address());
    bus::RemoteObject calculator = host.createInstance();
    const std::pair<const char*, Variant> grooving[] = {{"Formula", 30},
                                                        {"Metric", true},
                                                        {"Grade", "GC20"},
                                                        {"fn", 0.15},
                                                        {"d", 80.0},
                                                        {"D2", 40.0},
                                                        {"a", 5.0},
                                                        {"re", 0.4},
                                                        {"re2", 0.2},
                                                        {"la", 3.0},
                                                        {"n_max", 2500.5},
                                                        {"TLife", 20.0},
                                                        {"Product1", "Insert A"}};
    for (const auto& [name, value] : grooving) calculator.let(name, value);
    EXPECT_EQ(calculator.call("ShowFormTurning"), Variant(true));
    const std::pair<const char*, Variant> threading[] = {{"Formula", 50},      {"Grade", "XC20"},
                                                         {"ThreadType", "MM"}, {"Pitch", 1.5},
                                                         {"NoOfPoints", 1},    {"d", 20.0}};
    for (const auto& [name, value] : threading) calculator.let(name, value);
    EXPECT_EQ(calculator.call("ShowFormTurning"), Variant(true));
    calculator.release();
  }
  EXPECT_FALSE(calculator_.waitForFinished(1500)) << "the calculators keep the program after the host";
  EXPECT_TRUE(nameOwned(CalculatorName)) << calculator_.readAllStandardError().toStdString();
  bus_.stop();
  EXPECT_TRUE(calculator_.waitForFinished(10000)) << "no process outlives its bus";
}

TEST_F(HostBusTest, TheTurningHostExampleOpensBothCalculators) {
  useProgramData();
  ASSERT_EQ(runProgram(program_ / "COMQuorix", {"--regserver"}, environment()).exitCode, 0);
  ProgramRun run =
      runProgram("/usr/bin/python3", {QString::fromStdString(TurningHostExample.string())}, environment());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("ShowFormTurning parting and grooving -> True"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ShowFormTurning threading -> True"), std::string::npos) << run.output;
  EXPECT_TRUE(nameOwned(CalculatorName)) << "the calculator windows keep the calculator after the host";
}

// The milling entry needs the program's own texts, material data and icons: the host's grade MP25 of several
// groups, and every text the milling windows show (a missing one would stop the calculator in a
// message box).
TEST_F(HostBusTest, AHostOpensTheMillingCalculatorAndItsChoiceWindow) {
  useProgramData();
  turnIntroductionOff();
  ASSERT_EQ(runProgram(program_ / "COMQuorix", {"--regserver"}, environment()).exitCode, 0);
  ProgramRun run =
      runProgram("/usr/bin/python3", {QString::fromStdString(MillingHostExample.string())}, environment());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("ShowFormMilling -> True"), std::string::npos) << run.output << run.errors;
  EXPECT_NE(run.output.find("ShowFormMilling with the choice window -> True"), std::string::npos)
      << run.output;
  EXPECT_TRUE(nameOwned(CalculatorName)) << "the milling windows keep the calculator after the host";
}

// The rough boring and the drilling calculator opened with the host's values (grades TC20 and DS20 of
// the program's own material data), then the calculators keep the program after the host.
TEST_F(HostBusTest, TheHolemakingHostExampleOpensRoughBoringAndDrilling) {
  useProgramData();
  ASSERT_EQ(runProgram(program_ / "COMQuorix", {"--regserver"}, environment()).exitCode, 0);
  ProgramRun run =
      runProgram("/usr/bin/python3", {QString::fromStdString(HolemakingHostExample.string())}, environment());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(run.output.find("ShowFormHolemaking rough boring -> True"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("ShowFormHolemaking drilling -> True"), std::string::npos) << run.output;
  EXPECT_TRUE(nameOwned(CalculatorName)) << "the calculator windows keep the calculator after the host";
}

}  // namespace

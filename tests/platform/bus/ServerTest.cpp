// SPDX-License-Identifier: MIT
// The automation server in this process, reached by clients on threads of their own over a bus of
// the test's own.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <algorithm>
#include <future>
#include <thread>

#include "BusTestSupport.h"
#include "DemoCalculator.h"
#include "platform/automation/AutomationError.h"
#include "platform/bus/AutomationClient.h"
#include "platform/bus/AutomationServer.h"
#include "platform/bus/BusValue.h"
#include "platform/bus/CallQueue.h"

using automation::AutomationError;
using automation::Variant;
using automation::VarType;
using namespace bustest;
using namespace std::chrono_literals;

namespace {

// Runs an AutomationServer with DemoCalculator objects inside the test process and reaches it
// through AutomationClient or raw D-Bus messages. The clients' blocking calls are made on other
// threads by onClientThread, because the server lives in the test's own thread and has to stay
// free to answer. Results are mostly carried back and judged there. DemoModule's state is shared
// by the whole process, so it is reset before use and also lets a test see from outside what the
// server is doing.
constexpr const char* ServiceName = "Test.Calculator";

// Gives the number of the AutomationError thrown, or 0 when the action succeeds, in which case
// `description` stays as it was. Other exceptions pass through and fail the test.
int errorOf(const std::function<void()>& action, std::string* description = nullptr) {
  try {
    action();
  } catch (const AutomationError& e) {
    if (description) *description = e.description();
    return e.number();
  }
  return 0;
}

// Fixture with a started server on a bus of its own and a record of its instance counts.
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    // These are static and outlive the fixture, so a window left by one test would otherwise still
    // be loaded in the next.
    DemoModule::mainFormShown = 0;
    DemoModule::windowLoaded = false;
    server_ = std::make_unique<bus::AutomationServer>(
        ServiceName, [] { return std::make_shared<DemoCalculator>(); }, bus_.address());
    // Set before start, so counts_ has the changes from the first instance on.
    server_->setInstanceCountChanged([this](int count) { counts_.push_back(count); });
    std::string error;
    ASSERT_TRUE(server_->start(error)) << error;
  }

  // A client of its own on the test's bus.
  bus::AutomationClient client() const { return bus::AutomationClient(ServiceName, bus_.address()); }

  // Declared in the order they depend on each other: the bus uses the folder and the server uses
  // the bus. Destruction runs backwards, so the server leaves a bus that is still there.
  TemporaryFolder folder_;
  PrivateBus bus_{folder_.path()};
  std::unique_ptr<bus::AutomationServer> server_;
  std::vector<int> counts_;
};

TEST_F(ServerTest, PropertiesByNameInAnyLetterCase) {
  // The names for writing and reading differ in letter case. The type is checked besides the
  // value: a plain 3 is a Long, while an Integer has to be made with Variant::integer.
  struct Case {
    const char* name;
    const char* letName;
    const char* getName;
    Variant value;
    VarType type;
  } cases[] = {
      {"double", "VC", "vC", 250.5, VarType::Double},
      {"text", "LANGUAGE", "language", "FRE", VarType::String},
      {"boolean", "metric", "METRIC", true, VarType::Boolean},
      {"integer", "formula", "Formula", Variant::integer(21), VarType::Integer},
      {"long", "noofpoints", "NOOFPOINTS", 3, VarType::Long},
  };
  auto results = onClientThread([&] {
    auto host = client();
    auto calculator = host.createInstance();
    std::vector<Variant> got;
    // One result is added per case in the same order, so the index links the two lists below.
    for (const auto& c : cases) {
      calculator.let(c.letName, c.value);
      got.push_back(calculator.get(c.getName));
    }
    return got;
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(results[i].type(), cases[i].type);
    EXPECT_EQ(results[i], cases[i].value);
  }
}

TEST_F(ServerTest, ADoubleGivenToALongPropertyRoundsHalfToEven) {
  // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; 2.51 is past the half and
  // gives 3. Text is turned into a number first, so "7.5" gives 8, and an Empty value counts as 0.
  struct Case {
    const char* name;
    Variant given;
    int32_t stored;
  } cases[] = {
      {"2.5 to even below", 2.5, 2},
      {"3.5 to even above", 3.5, 4},
      {"-2.5", -2.5, -2},
      {"0.5", 0.5, 0},
      {"2.51", 2.51, 3},
      {"text 7.5", "7.5", 8},
      {"Empty", Variant(), 0},
  };
  auto stored = onClientThread([&] {
    auto host = client();
    auto calculator = host.createInstance();
    std::vector<int32_t> values;
    for (const auto& c : cases) {
      calculator.let("NoOfPoints", c.given);
      values.push_back(calculator.get("NoOfPoints").toLong());
    }
    return values;
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(stored[i], cases[i].stored);
  }
}

// The server sends the arguments back with the result, and call writes them over the list it was
// given. This is how a method can change what its caller passed.
TEST_F(ServerTest, ArgumentsComeBackByReference) {
  struct Outcome {
    Variant twiceResult;
    automation::Args twiceArgs;
    Variant populateResult;
    automation::Args populateArgs;
    Variant addResult;
  };
  auto outcome = onClientThread([&] {
    auto host = client();
    auto calculator = host.createInstance();
    Outcome o;
    // Twice has no result of its own: it doubles its argument in place, so 21 comes back as 42 in
    // twiceArgs.
    o.twiceArgs = {21.0};
    o.twiceResult = calculator.call("twice", o.twiceArgs);
    // These must come back as they went, including the blanks around P25, which shows that the way
    // there and back trims and converts nothing.
    o.populateArgs = {0, 12, 0.15, " P25 ", 2.0};
    o.populateResult = calculator.call("POPULATE_QRGM_STRUCT", o.populateArgs);
    // A list written in place serves when the changed arguments are of no interest.
    o.addResult = calculator.call("Add", {1.25, 2.0});
    return o;
  });
  EXPECT_TRUE(outcome.twiceResult.isEmpty());
  ASSERT_EQ(outcome.twiceArgs.size(), 1u);
  EXPECT_EQ(outcome.twiceArgs[0], Variant(42.0));
  EXPECT_EQ(outcome.populateResult, Variant(true));
  EXPECT_EQ(outcome.populateArgs, (automation::Args{0, 12, 0.15, " P25 ", 2.0}));
  EXPECT_EQ(outcome.addResult, Variant(3.25));
}

TEST_F(ServerTest, AutomationErrorsBecomeBusErrorsWithTheirNumber) {
  // An empty description means that only the number is checked. The 3e9 case lies above
  // 2,147,483,647, the largest Long, and gives 6 for overflow, while text that is no number gives
  // 13.
  struct Case {
    const char* name;
    std::function<void(bus::RemoteObject&)> action;
    int number;
    std::string description;
  } cases[] = {
      {"unknown property read", [](auto& o) { o.get("Speed"); }, 438,
       "Object doesn't support this property or method"},
      {"unknown property written", [](auto& o) { o.let("Speed", 1.0); }, 438, ""},
      {"unknown method", [](auto& o) { o.call("Subtract", {1.0}); }, 438, ""},
      {"wrong argument count", [](auto& o) { o.call("Add", {1.0}); }, 450, ""},
      {"read-only property", [](auto& o) { o.let("MainFormShown", 1); }, 450, ""},
      {"text that is no number", [](auto& o) { o.let("vc", "fast"); }, 13, ""},
      {"overflow of a Long", [](auto& o) { o.let("NoOfPoints", 3e9); }, 6, ""},
      {"object error", [](auto& o) { o.call("Fail"); }, automation::err::objectError(5), "Feed out of range"},
  };
  auto outcomes = onClientThread([&] {
    auto host = client();
    auto calculator = host.createInstance();
    std::vector<std::pair<int, std::string>> got;
    // The cases share one instance, so this also shows that a failed call leaves it usable for the
    // next.
    for (const auto& c : cases) {
      std::string description;
      int number = errorOf([&] { c.action(calculator); }, &description);
      got.emplace_back(number, description);
    }
    return got;
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(outcomes[i].first, cases[i].number);
    if (!cases[i].description.empty()) {
      EXPECT_EQ(outcomes[i].second, cases[i].description);
    }
  }
}

TEST_F(ServerTest, ErrorNamesCarryTheNumber) {
  // Raw calls, as any host sees them on the bus; the connection is the host and holds the instance.
  struct Reply {
    std::string errorName;
    std::string errorMessage;
  };
  auto replies = onClientThread([&] {
    // The instance belongs to this connection, so it has to stay open until the last of the calls
    // has been answered.
    QDBusConnection raw = QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), "raw");
    auto call = [&](const QString& path, const QString& interface, const QString& member,
                    const QVariantList& arguments) {
      auto message = QDBusMessage::createMethodCall(ServiceName, path, interface, member);
      message.setArguments(arguments);
      return raw.call(message);
    };
    QDBusMessage created = call("/Test/Calculator", "Test.Calculator.Factory", "CreateInstance", {});
    const QString path = qvariant_cast<QDBusObjectPath>(created.arguments().value(0)).path();
    std::vector<Reply> got;
    // A braced list is evaluated from left to right, so the replies keep this order. The third
    // call passes a number where Get takes a text; the fourth adds a digit to the path and so
    // names an object that does not exist. Both get standard D-Bus errors instead of the
    // calculator's own.
    for (const QDBusMessage& reply : {call(path, "Test.Calculator.Instance", "Get", {QString("Speed")}),
                                      call(path, "Test.Calculator.Instance", "Call",
                                           {QString("Fail"), QVariant::fromValue(QVariantList{})}),
                                      call(path, "Test.Calculator.Instance", "Get", {1}),
                                      call(path + "9", "Test.Calculator.Instance", "Get", {QString("vc")})})
      got.push_back({reply.errorName().toStdString(), reply.errorMessage().toStdString()});
    QDBusConnection::disconnectFromBus("raw");
    return got;
  });
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0].errorName, "Test.Error.E438");
  EXPECT_EQ(replies[0].errorMessage, "Object doesn't support this property or method");
  // objectError(5) is -2147221504 + 5 = -2147221499. A D-Bus error name cannot contain a minus
  // sign, so N marks a negative number and E a positive one.
  EXPECT_EQ(replies[1].errorName, "Test.Error.N2147221499");
  EXPECT_EQ(replies[1].errorMessage, "Feed out of range");
  EXPECT_EQ(replies[2].errorName, "org.freedesktop.DBus.Error.InvalidArgs");
  EXPECT_EQ(replies[3].errorName, "org.freedesktop.DBus.Error.UnknownObject");
}

TEST_F(ServerTest, ReleaseEndsTheInstance) {
  double secondValue = onClientThread([&] {
    auto host = client();
    auto first = host.createInstance();
    auto second = host.createInstance();
    first.let("vc", 100.0);
    second.let("vc", 200.0);
    // The first instance goes before the second is read, so a release that reached too far would
    // show in the value.
    first.release();
    double value = second.get("vc").toDouble();
    second.release();
    return value;
  });
  EXPECT_EQ(secondValue, 200.0) << "instances keep their own values";
  // Two creations and two releases give exactly four changes. The objects going out of scope after
  // their release must not be counted again.
  EXPECT_EQ(counts_, (std::vector<int>{1, 2, 1, 0}));
  EXPECT_EQ(server_->instanceCount(), 0);
}

TEST_F(ServerTest, AHostThatLeavesTheBusReleasesItsInstances) {
  // Held outside the client thread's function, so that its connection, and with it the instance,
  // lasts until the end of the test.
  auto stayingHost = std::make_unique<bus::AutomationClient>(ServiceName, bus_.address());
  auto staying = onClientThread([&] { return stayingHost->createInstance(); });
  onClientThread([&] {
    QDBusConnection raw = QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), "leaving");
    // Neither instance is released by a call, so only the host's departure can free them.
    for (int i = 0; i < 2; ++i)
      raw.call(QDBusMessage::createMethodCall(ServiceName, "/Test/Calculator", "Test.Calculator.Factory",
                                              "CreateInstance"));
    QDBusConnection::disconnectFromBus("leaving");
  });
  // The server learns from the bus that a host has left, some time after the disconnect, hence the
  // wait.
  EXPECT_TRUE(waitUntil([&] { return server_->instanceCount() == 1; }));
  // The two instances of the leaving host go in one step, so the count is reported as 3 and then
  // 1, without a 2 between.
  EXPECT_EQ(counts_, (std::vector<int>{1, 2, 3, 1}));
  // Also made from a client thread: the release is a call to the server, which has to be answered
  // from this one.
  onClientThread([&] { staying.release(); });
}

// A host that reached the server just before it gave its name up (a host bound to the server's own
// connection, as some bus libraries bind) goes on by the name for its further calls: the instance must
// be where the name is. Fault mended: it was created on the server without the name, and the host's
// next call by the name found no such object.
TEST_F(ServerTest, ACreateInstanceThatReachesAServerWithoutItsNameIsPassedOnToTheNamesOwner) {
  QDBusConnection watcher = QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), "owner");
  // The server's unique connection name, which stays valid after it has given up ServiceName. It
  // has to be fetched now, as the name leads elsewhere afterwards.
  const QString endingServer = watcher.interface()->serviceOwner(ServiceName).value();
  // Must come before the new server starts, since a name that is still owned makes start fail.
  server_->releaseName();
  bus::AutomationServer newServer(ServiceName, [] { return std::make_shared<DemoCalculator>(); }, bus_.address());
  std::string error;
  ASSERT_TRUE(newServer.start(error)) << error;
  struct Outcome {
    QString path;
    QDBusMessage value;
  };
  const Outcome outcome = onClientThread([&] {
    // Qt keeps a named connection open after this variable is gone, so the host is still on the
    // bus when the lambda returns.
    QDBusConnection host = QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), "late host");
    Outcome seen;
    // Addressed to the unique name, so it reaches the server that no longer owns ServiceName.
    QDBusMessage created = host.call(QDBusMessage::createMethodCall(endingServer, "/Test/Calculator",
                                                                    "Test.Calculator.Factory", "CreateInstance"));
    seen.path = qvariant_cast<QDBusObjectPath>(created.arguments().value(0)).path();
    // Goes by ServiceName to the new server, so it succeeds only if the path it was given exists
    // there.
    QDBusMessage get =
        QDBusMessage::createMethodCall(ServiceName, seen.path, "Test.Calculator.Instance", "Get");
    get << QStringLiteral("vc");
    seen.value = host.call(get);
    return seen;
  });
  EXPECT_FALSE(outcome.path.isEmpty());
  EXPECT_EQ(outcome.value.type(), QDBusMessage::ReplyMessage) << outcome.value.errorMessage().toStdString();
  EXPECT_EQ(newServer.instanceCount(), 1);
  server_.reset();
  // Expects the wait to run out: for 300 ms the count must not fall to 0, although the server that
  // passed the call on has left the bus.
  EXPECT_FALSE(waitUntil([&] { return newServer.instanceCount() == 0; }, 300ms))
      << "the host holds the instance, not the server that passed it on";
  QDBusConnection::disconnectFromBus("late host");
  EXPECT_TRUE(waitUntil([&] { return newServer.instanceCount() == 0; })) << "until the host leaves";
  QDBusConnection::disconnectFromBus("owner");
}

TEST_F(ServerTest, ACallWaitsForTheCallThatHoldsTheProgram) {
  using Clock = std::chrono::steady_clock;
  // Static counters, cleared so that only this test's calls are in them.
  DemoModule::adds = 0;
  DemoModule::addsWhileHolding = 0;
  onClientThread([&] {
    auto held = std::async(std::launch::async, [&] {
      auto host = client();
      auto calculator = host.createInstance();
      calculator.call("Hold", {1500});
    });
    // The second call goes out only while the first one holds the program, however loaded the machine.
    for (auto deadline = Clock::now() + 20s; !DemoModule::holding && Clock::now() < deadline;)
      std::this_thread::sleep_for(5ms);
    auto later = std::async(std::launch::async, [&] {
      auto host = client();
      auto calculator = host.createInstance();
      calculator.call("Add", {1.0, 2.0});
    });
    // get also throws again what a client thread threw, so a failed call does not go unnoticed.
    held.get();
    later.get();
    return 0;
  });
  // Judged on the server's side: the clients' own clocks depend on how their threads are scheduled.
  EXPECT_EQ(DemoModule::adds, 1);
  // An Add run in the middle of Hold would be counted here. With one Add in all, 0 means that it
  // ran outside the time Hold had the program.
  EXPECT_EQ(DemoModule::addsWhileHolding, 0);
}

// Fault mended: every call that arrived while a message box was open was kept: 2,000 calls of 100 kB
// added 164 MB to the calculator.
TEST_F(ServerTest, CallsBeyondTheWaitingCallsBoundsAreToldAtOnceThatTheProgramIsBusy) {
  using Clock = std::chrono::steady_clock;
  server_->setBusyMessage("busy: a window is waiting");
  const QString text(100000, QLatin1Char('x'));
  // The calls that wait must number between leastWaiting and mostWaiting. Small calls meet the
  // bound on their number, so both are the same. Large ones meet the bound on bytes: the upper
  // figure counts the text alone, the lower allows 100 bytes more per message for names and
  // headers.
  struct Case {
    const char* name;
    int calls;
    QString member;
    QVariantList arguments;
    size_t mostWaiting;  // at most this many calls wait
    size_t leastWaiting;
  } cases[] = {
      {"small calls",
       600,
       "Call",
       {QStringLiteral("Twice"), QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(2.5))})},
       bus::CallQueue::MostCalls,
       bus::CallQueue::MostCalls},
      {"calls of 100 kB",
       200,
       "Let",
       {QStringLiteral("Language"), QVariant::fromValue(QDBusVariant(text))},
       bus::CallQueue::MostBytes / 100000,
       bus::CallQueue::MostBytes / 100100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, or the loop that waits for the box would take the last one's state
    // for its own.
    DemoModule::boxOpen = false;
    // `others` takes whatever is neither a proper answer nor the expected busy reply, so that a
    // failure can show its text.
    struct Outcome {
      size_t busyWhileOpen = 0;
      size_t answered = 0;
      std::vector<std::string> others;
    };
    const Outcome outcome = onClientThread([&] {
      auto host = client();
      // Created before the box opens, since afterwards this call would itself have to wait.
      bus::RemoteObject instance = host.createInstance();
      const QString path = QString::fromStdString(instance.path());
      // Needs a client and thread of its own, because AskUser does not return until boxOpen is
      // cleared further down.
      auto asking = std::async(std::launch::async, [&] { client().createInstance().call("AskUser"); });
      for (auto deadline = Clock::now() + 20s; !DemoModule::boxOpen && Clock::now() < deadline;)
        std::this_thread::sleep_for(5ms);
      QDBusConnection raw = QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), "flooding");
      std::vector<QDBusPendingCall> calls;
      for (int i = 0; i < c.calls; ++i) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(ServiceName, path, "Test.Calculator.Instance", c.member);
        call.setArguments(c.arguments);
        // The limit of 60 seconds is longer than the 20 seconds of polling, so waiting calls do
        // not run into their own timeout while the box is open.
        calls.push_back(raw.asyncCall(call, 60000));
      }
      // The calls beyond the bounds are answered while the box is still open.
      auto finished = [&] {
        return static_cast<size_t>(std::count_if(
            calls.begin(), calls.end(), [](const QDBusPendingCall& call) { return call.isFinished(); }));
      };
      // Waits until at least the surplus is answered: of `calls` sent, no more than mostWaiting
      // may remain open.
      for (auto deadline = Clock::now() + 20s;
           finished() < c.calls - c.mostWaiting && Clock::now() < deadline;)
        std::this_thread::sleep_for(5ms);
      // Leaves time for further replies, so that a call answered too early, or one refused late,
      // is still seen while the box is open.
      std::this_thread::sleep_for(100ms);
      Outcome o;
      // Takes stock before the box closes. A finished call must have been refused as busy, and the
      // unfinished ones are those that wait.
      for (QDBusPendingCall& call : calls) {
        if (!call.isFinished()) continue;
        const QDBusMessage reply = call.reply();
        if (reply.errorName() == "Test.Error.Busy" && reply.errorMessage() == "busy: a window is waiting")
          ++o.busyWhileOpen;
        else
          o.others.push_back((reply.errorName() + " " + reply.errorMessage()).toStdString());
      }
      // Lets AskUser return, after which the waiting calls get their turn.
      DemoModule::boxOpen = false;
      asking.get();
      // Counts the answers. A busy reply that came only after the stocktaking is in neither count,
      // and the sum checked below then falls short.
      for (QDBusPendingCall& call : calls) {
        call.waitForFinished();
        if (call.reply().type() == QDBusMessage::ReplyMessage)
          ++o.answered;
        else if (call.reply().errorName() != "Test.Error.Busy")
          o.others.push_back(call.reply().errorMessage().toStdString());
      }
      // Twice turns 2.5 into 5.0. The changed arguments are the second value of the reply, after
      // the result, and show that a call that waited kept its own.
      if (c.member == "Call")
        for (QDBusPendingCall& call : calls)
          if (call.reply().type() == QDBusMessage::ReplyMessage &&
              bus::fromBusList(call.reply().arguments().value(1)) != automation::Args{5.0})
            o.others.push_back("a waiting call lost its arguments");
      QDBusConnection::disconnectFromBus("flooding");
      return o;
    });
    // The text after << is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(outcome.others.empty()) << outcome.others.front();
    // No call may be lost: each is either refused while the box is open or answered after it has
    // closed.
    EXPECT_EQ(outcome.busyWhileOpen + outcome.answered, static_cast<size_t>(c.calls));
    EXPECT_LE(outcome.answered, c.mostWaiting);
    EXPECT_GE(outcome.answered, c.leastWaiting);
  }
}

// The fixture's server holds the name already. start reports this by returning false with a text,
// not by an exception.
TEST_F(ServerTest, ASecondServerCannotTakeTheName) {
  bus::AutomationServer second(
      ServiceName, [] { return std::make_shared<DemoCalculator>(); }, bus_.address());
  std::string error;
  EXPECT_FALSE(second.start(error));
  EXPECT_NE(error.find("already owned"), std::string::npos) << error;
}

// Test.Absent has neither an owner nor a service file on this bus, so it cannot be started, and
// the error has to name it.
TEST_F(ServerTest, EnsureRunningFindsARunningServerOrSaysWhyNot) {
  std::string description;
  int missing = onClientThread([&] {
    bus::AutomationClient running(ServiceName, bus_.address());
    running.ensureRunning();
    bus::AutomationClient absent("Test.Absent", bus_.address());
    return errorOf([&] { absent.ensureRunning(); }, &description);
  });
  EXPECT_EQ(missing, 429);
  EXPECT_NE(description.find("Test.Absent"), std::string::npos) << description;
}

}  // namespace

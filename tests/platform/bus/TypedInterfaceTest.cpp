// SPDX-License-Identifier: MIT
// The typed interface and the properties of an instance, generated from its member table, as any
// D-Bus host sees them: introspection, typed calls and Properties against the generic interface.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <atomic>
#include <set>
#include <thread>

#include "BusTestSupport.h"
#include "DemoCalculator.h"
#include "platform/bus/AutomationServer.h"

using namespace bustest;
using namespace std::chrono_literals;

namespace {

// Each test starts an automation server in this process on a private bus, with a factory that
// makes DemoCalculator objects, and then talks to it through plain QtDBus connections. The host
// side runs inside onClientThread: it creates an instance, uses the returned object path for its
// calls and turns the replies into strings. The checks run after that, on the test's own thread.
// Because outcomeOf gives replies and errors the same shape, one expected list can be held against
// both the typed or Properties route and the generic route.
const QString Service = QStringLiteral("Test.Calculator");
const QString Typed = QStringLiteral("Test.Calculator");
const QString Generic = QStringLiteral("Test.Calculator.Instance");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
// In milliseconds, so 600000, which is ten minutes. It is meant for a call that stays unanswered
// while a message box is open.
constexpr int LongTimeout = 10 * 60 * 1000;

// A host with a connection of its own, calling as any D-Bus client does. Lives on a client thread.
class RawHost {
 public:
  // Qt finds connections by name within the process, so two hosts sharing a name would not have
  // separate connections. The name is built from the counter first and then used to connect, which
  // relies on name_ being declared before bus_.
  explicit RawHost(const std::string& address)
      : name_(QStringLiteral("raw-host-%1").arg(++counter_)),
        bus_(QDBusConnection::connectToBus(QString::fromStdString(address), name_)) {}
  // This only removes Qt's own reference under that name. The connection closes once bus_,
  // destroyed after this body, lets go of it too.
  ~RawHost() { QDBusConnection::disconnectFromBus(name_); }

  // Gives the object path of a new instance. Nothing is checked here: if the call fails, no object
  // path can be read from the reply, the result is an empty path, and the failure shows in the
  // calls that use it.
  QString createInstance() {
    QDBusMessage created = call(QStringLiteral("/Test/Calculator"), QStringLiteral("Test.Calculator.Factory"),
                                QStringLiteral("CreateInstance"), {});
    return qvariant_cast<QDBusObjectPath>(created.arguments().value(0)).path();
  }

  // Blocks the calling thread until the reply or the time limit, without running an event loop
  // meanwhile. A failure does not throw but comes back as a message of type ErrorMessage, which
  // outcomeOf turns into its name. A timeout of -1 leaves the limit to the library.
  QDBusMessage call(const QString& path, const QString& interface, const QString& member,
                    const QVariantList& arguments, int timeout = -1) {
    QDBusMessage message = QDBusMessage::createMethodCall(Service, path, interface, member);
    message.setArguments(arguments);
    return bus_.call(message, QDBus::Block, timeout);
  }

 private:
  // Atomic because hosts can be constructed on different threads, as in the test of the held call.
  static inline std::atomic<int> counter_{0};
  QString name_;
  QDBusConnection bus_;
};

// Writes a value with its type name in front, so that "int 2" and "double 2" count as different
// outcomes.
QString describe(QVariant value) {
  // Property values arrive wrapped in a D-Bus variant. The wrapper has to come off first, since
  // the tests below look at what is inside.
  if (value.metaType() == QMetaType::fromType<QDBusVariant>())
    value = qvariant_cast<QDBusVariant>(value).variant();
  // QtDBus leaves containers such as a{sv} undecoded in a QDBusArgument. It is read as a map here,
  // so an empty property map becomes "a{sv} of 0". The signature is taken before the cast, because
  // reading the map moves the argument's position on.
  if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
    const auto argument = qvariant_cast<QDBusArgument>(value);
    return QStringLiteral("%1 of %2")
        .arg(argument.currentSignature())
        .arg(qdbus_cast<QVariantMap>(argument).size());
  }
  // Both values go in with one arg call, so a percent sign with a digit inside the text is not
  // taken for a placeholder. Blanks are kept: " P25 " gives "QString  P25 " with two blanks after
  // the type.
  return QStringLiteral("%1 %2").arg(QString::fromLatin1(value.typeName()), value.toString());
}

// The error name, or each value of the reply as "type value".
std::vector<std::string> outcomeOf(const QDBusMessage& reply) {
  // Only the name of the error is kept; its message text is not compared. A successful reply
  // without values gives an empty list, which therefore differs from a failure.
  if (reply.type() == QDBusMessage::ErrorMessage) return {reply.errorName().toStdString()};
  std::vector<std::string> values;
  for (const QVariant& value : reply.arguments()) values.push_back(describe(value).toStdString());
  return values;
}

// The order of the members matters: the bus is built from the folder's path, and destruction runs
// backwards, so the server goes first while its bus and folder still exist.
class TypedInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    server_ = std::make_unique<bus::AutomationServer>(
        Service.toStdString(), [] { return std::make_shared<DemoCalculator>(); }, bus_.address());
    std::string error;
    // A fatal failure in SetUp keeps the test body from running against a server that is not
    // there.
    ASSERT_TRUE(server_->start(error)) << error;
  }

  TemporaryFolder folder_;
  PrivateBus bus_{folder_.path()};
  std::unique_ptr<bus::AutomationServer> server_;
};

TEST_F(TypedInterfaceTest, IntrospectionListsEveryMemberOfTheTableWithItsTypes) {
  auto [root, factory, instance] = onClientThread([&] {
    RawHost host(bus_.address());
    // The first instance serves only to give the factory node two children, "1" and "2"; the
    // second one is introspected.
    host.createInstance();
    const QString path = host.createInstance();
    return std::tuple{introspect(bus_.address(), Service, "/"),
                      introspect(bus_.address(), Service, "/Test/Calculator"),
                      introspect(bus_.address(), Service, path)};
  });
  EXPECT_EQ(root.children, std::vector<std::string>{"Test"});
  EXPECT_EQ(factory.children, (std::vector<std::string>{"1", "2"})) << "the instances are child nodes";
  ASSERT_TRUE(instance.interfaces.count(Typed.toStdString()));
  EXPECT_TRUE(instance.interfaces.count(Generic.toStdString())) << "the generic interface stays";
  const auto& typed = instance.interfaces.at(Typed.toStdString());

  // Every member of the table, and nothing else, with the types of its C++ declaration.
  const auto& members = DemoCalculator().memberTable().members();
  // Equal sizes together with the lookup of each name below rule out extra members as well as
  // lacking ones.
  EXPECT_EQ(typed.size(), members.size());
  for (const automation::Member& m : members) {
    SCOPED_TRACE(m.name);
    ASSERT_TRUE(typed.count(m.name));
    const IntrospectedMember& seen = typed.at(m.name);
    EXPECT_EQ(seen.isProperty, m.kind == automation::Member::Kind::Property);
    EXPECT_EQ(std::pair(seen.in, seen.out), expectedSignatures(m));
  }

  // The signatures spelled out by hand, independent of the member table. For a method, out holds
  // the result followed by the by-reference arguments: Populate_QRGM_Struct gives "b" and then its
  // five arguments "iidsd", while Twice has no result and its "d" is the argument itself. For a
  // property, in holds its type, out stays empty and access tells the direction.
  struct Written {
    const char* name;
    const char* in;
    const char* out;
    const char* access;
  } written[] = {
      {"Populate_QRGM_Struct", "iidsd", "biidsd", ""},
      {"Add", "dd", "d", ""},
      {"Twice", "d", "d", ""},
      {"ShowMainForm", "", "", ""},
      {"AskUser", "", "i", ""},
      {"vc", "d", "", "readwrite"},
      {"NoOfPoints", "i", "", "readwrite"},
      {"Formula", "n", "", "readwrite"},
      {"Metric", "b", "", "readwrite"},
      {"Language", "s", "", "readwrite"},
      {"MainFormShown", "i", "", "read"},
      {"Remark", "s", "", "write"},
  };
  for (const auto& w : written) {
    SCOPED_TRACE(w.name);
    ASSERT_TRUE(typed.count(w.name));
    EXPECT_EQ(typed.at(w.name).in, w.in);
    EXPECT_EQ(typed.at(w.name).out, w.out);
    EXPECT_EQ(typed.at(w.name).access, w.access);
  }
  EXPECT_EQ(typed.at("Populate_QRGM_Struct").argumentNames,
            (std::vector<std::string>{"Index", "QRGM_ID", "hex", "Grade", "ap"}));
}

TEST_F(TypedInterfaceTest, PropertiesConvertAndFailAsLetAndGetDo) {
  // The outcome is the value after conversion to the property's own type, or the error. Halves go
  // to the even neighbour, so 2.5 gives 2 while 3.5 gives 4, and the text "7.5" is converted by
  // the same rule to 8. 3e9 exceeds 2147483647, the largest Long, and overflows.
  struct Case {
    const char* name;
    const char* property;
    QVariant value;
    std::vector<std::string> outcome;
  } cases[] = {
      {"half to even below", "NoOfPoints", 2.5, {"int 2"}},
      {"half to even above", "NoOfPoints", 3.5, {"int 4"}},
      {"numeric text into a Long", "NoOfPoints", QStringLiteral("7.5"), {"int 8"}},
      {"Double into an Integer", "Formula", 21.5, {"short 22"}},
      {"Long into a Double", "vc", 250, {"double 250"}},
      {"Boolean", "Metric", true, {"bool true"}},
      {"text", "Language", QStringLiteral("FRE"), {"QString FRE"}},
      {"text into a number", "vc", QStringLiteral("fast"), {"Test.Error.E13"}},
      {"beyond a Long", "NoOfPoints", 3e9, {"Test.Error.E6"}},
      {"unknown member", "Speed", 1.0, {"Test.Error.E438"}},
      {"a method", "Add", 1.0, {"Test.Error.E438"}},
      {"read-only", "MainFormShown", 1, {"Test.Error.E450"}},
      {"write-only read back", "Remark", QStringLiteral("note"), {"Test.Error.E450"}},
  };
  auto outcomes = onClientThread([&] {
    RawHost host(bus_.address());
    const QString path = host.createInstance();
    // Put, and read back when the put went through.
    auto both = [&](const QDBusMessage& put, const std::function<QDBusMessage()>& get) {
      // The reading step is passed as a function so that it runs only after a successful put.
      // MainFormShown therefore reports the refused write, while Remark accepts the write and
      // reports the refused read, both with E450.
      return put.type() == QDBusMessage::ErrorMessage ? outcomeOf(put) : outcomeOf(get());
    };
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> got;
    for (const auto& c : cases) {
      const QString name = QString::fromLatin1(c.property);
      // The wrapper makes the value travel as a D-Bus variant, keeping the type the host gave it.
      // The conversion, say of the int 250 for the Double vc, is thus left to the server.
      const QVariant value = QVariant::fromValue(QDBusVariant(c.value));
      // Each route does its own put and get as a pair, so the order in which the two routes are
      // evaluated does not affect the outcome.
      got.emplace_back(both(host.call(path, Properties, "Set", {Typed, name, value}),
                            [&] {
                              return host.call(path, Properties, "Get", {Typed, name});
                            }),
                       both(host.call(path, Generic, "Let", {name, value}),
                            [&] { return host.call(path, Generic, "Get", {name}); }));
    }
    return got;
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(outcomes[i].first, cases[i].outcome) << "Properties";
    EXPECT_EQ(outcomes[i].second, cases[i].outcome) << "generic";
  }
}

TEST_F(TypedInterfaceTest, TypedCallsGiveWhatTheGenericCallGives) {
  // The fields hasResult and byReference tell which parts of a generic reply to compare. The typed
  // reply needs no such choice, as it carries just the result and the by-reference arguments.
  struct Case {
    const char* name;
    const char* member;
    QVariantList arguments;
    bool hasResult;
    std::vector<int> byReference;
    std::vector<std::string> outcome;  // result, then the by-reference arguments
  } cases[] = {
      {"result", "Add", {1.25, 2.0}, true, {}, {"double 3.25"}},
      {"by reference", "Twice", {21.0}, false, {0}, {"double 42"}},
      {"result and by reference",
       "Populate_QRGM_Struct",
       {0, 12, 0.15, QStringLiteral(" P25 "), 2.0},
       true,
       {0, 1, 2, 3, 4},
       {"bool true", "int 0", "int 12", "double 0.15", "QString  P25 ", "double 2"}},
      {"object error", "Fail", {}, false, {}, {"Test.Error.N2147221499"}},
      {"unknown member", "Subtract", {1.0}, false, {}, {"Test.Error.E438"}},
  };
  auto outcomes = onClientThread([&] {
    RawHost host(bus_.address());
    const QString path = host.createInstance();
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> got;
    for (const auto& c : cases) {
      const QString member = QString::fromLatin1(c.member);
      std::vector<std::string> generic;
      // The whole argument list travels as a single value, so the generic Call receives two
      // arguments however many the member takes.
      QDBusMessage reply = host.call(path, Generic, "Call", {member, QVariant::fromValue(c.arguments)});
      if (reply.type() == QDBusMessage::ErrorMessage) {
        generic = outcomeOf(reply);
      } else {
        // A generic reply has the result at index 0 and the list of all arguments at index 1. For
        // Twice the result is skipped and argument 0 is taken, where 21 has become 42.
        if (c.hasResult) generic.push_back(describe(reply.arguments()[0]).toStdString());
        const QVariantList args = qdbus_cast<QVariantList>(reply.arguments()[1]);
        for (int i : c.byReference) generic.push_back(describe(args[i]).toStdString());
      }
      got.emplace_back(outcomeOf(host.call(path, Typed, member, c.arguments)), generic);
    }
    return got;
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(outcomes[i].first, cases[i].outcome) << "typed";
    EXPECT_EQ(outcomes[i].second, cases[i].outcome) << "generic";
  }
}

TEST_F(TypedInterfaceTest, GetAllGivesEveryReadableProperty) {
  auto all = onClientThread([&] {
    RawHost host(bus_.address());
    const QString path = host.createInstance();
    // One value is moved off its default, so the comparison also shows that GetAll reads the
    // current state of the instance.
    host.call(path, Properties, "Set", {Typed, "Language", QVariant::fromValue(QDBusVariant("GER"))});
    QDBusMessage reply = host.call(path, Properties, "GetAll", {Typed});
    std::map<std::string, std::string> values;
    // The dictionary arrives undecoded and has to be cast before it can be walked.
    const QVariantMap map = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    for (auto it = map.begin(); it != map.end(); ++it)
      values[it.key().toStdString()] = describe(it.value()).toStdString();
    return values;
  });
  // Comparing whole maps catches a property too many as well as one too few.
  EXPECT_EQ(all, (std::map<std::string, std::string>{{"vc", "double 0"},
                                                     {"NoOfPoints", "int 0"},
                                                     {"Formula", "short 0"},
                                                     {"Metric", "bool false"},
                                                     {"Language", "QString GER"},
                                                     {"MainFormShown", "int 0"}}))
      << "the write-only Remark is left out";
}

TEST_F(TypedInterfaceTest, NamesKeepTheirSpellingOnTheTypedInterfaceOnly) {
  auto outcomes = onClientThread([&] {
    RawHost host(bus_.address());
    const QString path = host.createInstance();
    // Setting 250 first makes the last answer tell: a default of 0 would not prove that "VC"
    // reached the same property as "vc".
    host.call(path, Properties, "Set", {Typed, "vc", QVariant::fromValue(QDBusVariant(250.0))});
    return std::vector{outcomeOf(host.call(path, Properties, "Get", {Typed, "VC"})),
                       outcomeOf(host.call(path, Typed, "add", {1.0, 2.0})),
                       outcomeOf(host.call(path, Generic, "Get", {"VC"}))};
  });
  EXPECT_EQ(outcomes[0], std::vector<std::string>{"Test.Error.E438"});
  EXPECT_EQ(outcomes[1], std::vector<std::string>{"Test.Error.E438"});
  EXPECT_EQ(outcomes[2], std::vector<std::string>{"double 250"});
}

TEST_F(TypedInterfaceTest, CallsThatDoNotFitTheInterfaceAreRefused) {
  // Typed calls do not convert: the ints 1 and 2 are refused where Add declares doubles, although
  // a property would accept them. The last three rows are calls that succeed, because an empty
  // interface name lets the server look for the member itself.
  struct Case {
    const char* name;
    QString interface;
    QString member;
    QVariantList arguments;
    std::vector<std::string> outcome;
  } cases[] = {
      {"wrong argument types", Typed, "Add", {1, 2}, {"org.freedesktop.DBus.Error.InvalidArgs"}},
      {"too few arguments", Typed, "Add", {1.0}, {"org.freedesktop.DBus.Error.InvalidArgs"}},
      {"a property called", Typed, "vc", {}, {"Test.Error.E438"}},
      {"Get without a name", Properties, "Get", {Typed}, {"org.freedesktop.DBus.Error.InvalidArgs"}},
      {"properties of another interface",
       Properties,
       "Get",
       {"org.example.Other", "vc"},
       {"org.freedesktop.DBus.Error.UnknownInterface"}},
      {"no properties on the generic interface", Properties, "GetAll", {Generic}, {"a{sv} of 0"}},
      {"no interface named", Properties, "Get", {"", "Metric"}, {"bool false"}},
      {"typed member without an interface", "", "Add", {1.0, 2.0}, {"double 3"}},
      {"generic member without an interface", "", "Get", {"vc"}, {"double 0"}},
  };
  auto outcomes = onClientThread([&] {
    RawHost host(bus_.address());
    const QString path = host.createInstance();
    std::vector<std::vector<std::string>> got;
    // All cases share one instance, and none of them sets a property, so Metric and vc still show
    // their defaults.
    for (const auto& c : cases) got.push_back(outcomeOf(host.call(path, c.interface, c.member, c.arguments)));
    return got;
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(outcomes[i], cases[i].outcome);
  }
}

TEST_F(TypedInterfaceTest, AHeldCallIsAnsweredAfterTheBoxClosesWhenTheHostWaitsLongEnough) {
  using Clock = std::chrono::steady_clock;
  // This state is static and shared by the whole process, so it is set before the server can get
  // the call.
  DemoModule::boxOpen = false;
  DemoModule::boxAnswer = 6;
  auto [held, impatient] = onClientThread([&] {
    RawHost host(bus_.address());
    const QString path = host.createInstance();
    // The held call blocks its thread until it is answered, so it needs a thread, a connection and
    // an instance of its own.
    auto patient = std::async(std::launch::async, [&] {
      RawHost own(bus_.address());
      const QString ownPath = own.createInstance();
      return outcomeOf(own.call(ownPath, Typed, "AskUser", {}, LongTimeout));
    });
    // Add must not be sent before the box is up, or it would be answered at once. The deadline
    // keeps this loop from running for ever if the box does not open.
    for (auto deadline = Clock::now() + 20s; !DemoModule::boxOpen && Clock::now() < deadline;)
      std::this_thread::sleep_for(5ms);
    // A short limit stands for a client's default of 25 seconds: that call is lost while the box is up.
    auto lost = outcomeOf(host.call(path, Typed, "Add", {1.0, 2.0}, 300));
    // The box has to be closed before get() below, which waits for the held call's answer.
    DemoModule::boxOpen = false;
    return std::pair{patient.get(), lost};
  });
  EXPECT_EQ(held, std::vector<std::string>{"int 6"});
  EXPECT_EQ(impatient, std::vector<std::string>{"org.freedesktop.DBus.Error.NoReply"});
}

}  // namespace

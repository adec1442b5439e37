// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>

#include "platform/automation/AutomationError.h"
#include "platform/bus/BusNames.h"

namespace {

// Checks how an identifier such as COMQuorix.clsQuorix becomes a D-Bus service name, object path
// and interface names, and how error numbers travel inside error names. The same BusNames value
// serves both directions of the error mapping, so a number written on one side must be read back
// unchanged on the other.
TEST(BusNamesTest, WellKnownNames) {
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {
      {"COMQuorix.clsQuorix", true},
      {"Test.Demo-1.x_y", true},
      {"", false},
      {"single", false},
      {"a..b", false},
      {"a.b.", false},
      {".a.b", false},
      {"1a.b", false},
      {"a.2b", false},
      {"a.b/c", false},
      {":1.5", false},
      {"a.b c", false},
      {"../x.service", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bus::isValidServiceName(c.name), c.valid);
  }
  // The prefix of two characters and 254 more make 256, one over the 255 that D-Bus allows for a
  // name.
  EXPECT_FALSE(bus::isValidServiceName("a." + std::string(254, 'b')));
}

TEST(BusNamesTest, PathsAndInterfacesFollowTheName) {
  bus::BusNames names = bus::busNamesOf("COMQuorix.clsQuorix");
  EXPECT_EQ(names.factoryPath, "/COMQuorix/clsQuorix");
  EXPECT_EQ(names.factoryInterface, "COMQuorix.clsQuorix.Factory");
  EXPECT_EQ(names.instanceInterface, "COMQuorix.clsQuorix.Instance");
  EXPECT_EQ(names.typedInterface, "COMQuorix.clsQuorix");
  EXPECT_EQ(names.errorPrefix, "COMQuorix.Error.");
  // A hyphen is allowed in a service name but not in an object path or interface name, so it
  // becomes an underscore in those.
  EXPECT_EQ(bus::busNamesOf("Test.Demo-1").factoryPath, "/Test/Demo_1");
  EXPECT_EQ(bus::busNamesOf("Test.Demo-1").factoryInterface, "Test.Demo_1.Factory");
  EXPECT_EQ(bus::busNamesOf("Test.Demo-1").typedInterface, "Test.Demo_1");
  try {
    bus::busNamesOf("no-dots");
    FAIL() << "an invalid name was taken";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), 5);
  }
}

TEST(BusNamesTest, ErrorNamesCarryTheNumberBothWays) {
  bus::BusNames names = bus::busNamesOf("COMQuorix.clsQuorix");
  struct Case {
    int32_t number;
    const char* errorName;
  } cases[] = {
      {438, "COMQuorix.Error.E438"},
      {0, "COMQuorix.Error.E0"},
      {automation::err::objectError(5), "COMQuorix.Error.N2147221499"},
      {INT32_MIN, "COMQuorix.Error.N2147483648"},
      {INT32_MAX, "COMQuorix.Error.E2147483647"},
  };
  // Zero and positive numbers follow the letter E, and negative ones follow N without their sign:
  // objectError(5) is -2147221499. For INT32_MIN the digits are 2147483648, which no int32_t
  // holds, so the conversion must not pass through a positive int32_t.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errorName);
    EXPECT_EQ(bus::errorNameOf(names, c.number), c.errorName);
    EXPECT_EQ(bus::errorNumberOf(names, c.errorName), c.number);
  }
  // A foreign or malformed name must give no number rather than 0, since E0 is a valid name for 0.
  // The last one is INT32_MAX plus one and must not wrap.
  for (const char* foreign :
       {"org.freedesktop.DBus.Error.NoReply", "COMQuorix.Error.E", "COMQuorix.Error.E12x",
        "COMQuorix.Error.438", "Other.Error.E438", "COMQuorix.Error.E2147483648"}) {
    SCOPED_TRACE(foreign);
    EXPECT_EQ(bus::errorNumberOf(names, foreign), std::nullopt);
  }
}

}  // namespace

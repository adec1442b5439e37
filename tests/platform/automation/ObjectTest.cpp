// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "TestCalculator.h"

using automation::AutomationError;
using automation::Variant;

namespace {

// Drives TestCalculator by member name and checks what comes back: converted values, arguments
// written back, or the number of an AutomationError. errorOf reduces an action to that number,
// with 0 for no error, so that failures can be compared as plain values; an exception of another
// type passes through and fails the test. Each test makes its own calculator, so stored values and
// call counts start fresh.
int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const AutomationError& e) {
    return e.number();
  }
  return 0;
}

TEST(ObjectTest, NamesAreCaseInsensitive) {
  TestCalculator calc;
  for (const char* name : {"vc", "VC", "Vc"}) {
    SCOPED_TRACE(name);
    calc.let(name, 250.0);
    EXPECT_EQ(calc.vc, 250);
    EXPECT_EQ(calc.get("vC").toDouble(), 250);
  }
  EXPECT_EQ(calc.call("ADD", {1.5, 2.0}).toDouble(), 3.5);
}

TEST(ObjectTest, LetConvertsLikeThePlatform) {
  TestCalculator calc;
  // The field behind Passes is an int16_t, so the value is rounded, with halves going to the even
  // neighbour: 2.5 gives 2, and the text "3.5" gives 4.
  calc.let("Passes", 2.5);
  EXPECT_EQ(calc.passes, 2);
  calc.let("Passes", "3.5");
  EXPECT_EQ(calc.passes, 4);
  // 40000 is above 32767, the largest int16_t, and must raise an overflow rather than wrap to a
  // negative number.
  EXPECT_EQ(errorOf([&] { calc.let("Passes", 40000.0); }), 6);
  EXPECT_EQ(errorOf([&] { calc.let("vc", "fast"); }), 13);
  calc.let("Grade", "GC 10");
  EXPECT_EQ(calc.get("grade").toString(), "GC 10");
}

TEST(ObjectTest, ErrorsOfLateBinding) {
  TestCalculator calc;
  struct Case {
    const char* name;
    std::function<void()> action;
    int error;
  } cases[] = {
      {"unknown get", [&] { (void)calc.get("Speed"); }, 438},
      {"unknown let", [&] { calc.let("Speed", 1.0); }, 438},
      {"unknown call", [&] { (void)calc.call("Subtract", {1.0, 2.0}); }, 438},
      {"let on a method", [&] { calc.let("Add", 1.0); }, 438},
      {"let read-only", [&] { calc.let("Calls", 1.0); }, 450},
      {"get write-only", [&] { (void)calc.get("Note"); }, 450},
      {"call write-only", [&] { (void)calc.call("Note", {}); }, 450},
      {"too few arguments", [&] { (void)calc.call("Add", {1.0}); }, 450},
      {"argument of wrong type", [&] { (void)calc.call("Add", {1.0, "x"}); }, 13},
  };
  // Three numbers are told apart: 438 when the name is unknown or a let names a method, 450 when
  // the member exists but does not allow this access or gets too few arguments, and 13 when an
  // argument does not convert.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOf(c.action), c.error);
  }
}

TEST(ObjectTest, ByReferenceArgumentsAreWrittenBack) {
  TestCalculator calc;
  // The arguments are a named variable because call writes the changed value back into it: 4
  // becomes 8.
  automation::Args args{Variant(4.0)};
  calc.call("Twice", args);
  EXPECT_EQ(args[0].toDouble(), 8);
  // Prefix has a result and a by-reference parameter, so both ways out are checked at once: True
  // is returned while the argument turns from ",5" into "0,5".
  automation::Args text{Variant(",5")};
  EXPECT_TRUE(calc.call("Prefix", text).toBool());
  EXPECT_EQ(text[0].toString(), "0,5");
  automation::Args byValue{Variant(1.0), Variant(2.0)};
  calc.call("Add", byValue);
  EXPECT_EQ(byValue[0].toDouble(), 1);
}

TEST(ObjectTest, TypedAndByNameCallsReachTheSameMember) {
  TestCalculator calc;
  EXPECT_EQ(calc.Add(1, 2), 3);
  EXPECT_EQ(calc.call("Add", {1.0, 2.0}).toDouble(), 3);
  // Add increments the counter itself, so one typed and one by-name call together give 2.
  EXPECT_EQ(calc.get("Calls").toLong(), 2);
}

TEST(ObjectTest, TheTableKeepsTheDeclaredTypes) {
  using automation::DeclaredType;
  using automation::Member;
  using automation::Parameter;
  struct Case {
    const char* name;
    Member::Kind kind;
    DeclaredType type;
    bool readable;
    bool writable;
    std::vector<std::pair<DeclaredType, bool>> parameters;  // type, by reference
  } cases[] = {
      {"Add", Member::Kind::Method, DeclaredType::Double, true, false,
       {{DeclaredType::Double, false}, {DeclaredType::Double, false}}},
      {"Twice", Member::Kind::Method, DeclaredType::None, true, false, {{DeclaredType::Double, true}}},
      {"Prefix", Member::Kind::Method, DeclaredType::Boolean, true, false, {{DeclaredType::String, true}}},
      {"vc", Member::Kind::Property, DeclaredType::Double, true, true, {}},
      {"Passes", Member::Kind::Property, DeclaredType::Integer, true, true, {}},
      {"Grade", Member::Kind::Property, DeclaredType::String, true, true, {}},
      {"Calls", Member::Kind::Property, DeclaredType::Long, true, false, {}},
      {"Note", Member::Kind::Property, DeclaredType::String, false, true, {}},
  };
  TestCalculator calc;
  // The count must match, so a member added to the table also needs a case here.
  ASSERT_EQ(calc.memberTable().members().size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Member* m = calc.memberTable().findExactly(c.name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, c.kind);
    EXPECT_EQ(m->type, c.type);
    // A method counts as readable because invoke serves method calls as well as property reads;
    // assign is set only where a value can be put.
    EXPECT_EQ(bool(m->invoke), c.readable);
    EXPECT_EQ(bool(m->assign), c.writable);
    std::vector<std::pair<DeclaredType, bool>> parameters;
    for (const Parameter& p : m->parameters) parameters.emplace_back(p.type, p.byReference);
    EXPECT_EQ(parameters, c.parameters);
  }
  // The member is registered as "vc". By-name access accepts "VC", but this lookup must not.
  EXPECT_EQ(calc.memberTable().findExactly("VC"), nullptr) << "exact spelling only";
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/automation/AutomationError.h"
#include "platform/automation/Variant.h"
#include "platform/runtime/NumberLocale.h"

using automation::AutomationError;
using automation::Variant;

namespace {

// Checks how Variant converts between numbers, text, Booleans, empty and null, and which error
// number a failed conversion raises. errorOf runs one conversion and returns that number, or 0 if
// nothing was raised. Conversions to and from text follow a current locale shared by the process,
// so the fixture sets the decimal point before each test and again after it.
int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const AutomationError& e) {
    return e.number();
  }
  return 0;
}

class VariantTest : public ::testing::Test {
 protected:
  void SetUp() override { runtime::setCurrentLocale({'.', ','}); }
  void TearDown() override { runtime::setCurrentLocale({'.', ','}); }
};

TEST_F(VariantTest, DoubleToLongRoundsHalfToEvenAndOverflows) {
  struct Case {
    const char* name;
    double value;
    int32_t expected;
    int error;
  } cases[] = {
      {"2.5 to even below", 2.5, 2, 0},
      {"3.5 to even above", 3.5, 4, 0},
      {"-2.5 to even", -2.5, -2, 0},
      {"2.4999", 2.4999, 2, 0},
      {"largest", 2147483647.0, 2147483647, 0},
      {"largest plus half overflows", 2147483647.5, 0, 6},
      {"smallest", -2147483648.0, -2147483647 - 1, 0},
      {"below smallest", -2147483649.0, 0, 6},
  };
  // The range applies to the rounded value: 2147483647.5 goes to its even neighbour 2147483648,
  // one more than an int32_t holds, and raises error 6.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error)
      EXPECT_EQ(errorOf([&] { (void)Variant(c.value).toLong(); }), c.error);
    else
      EXPECT_EQ(Variant(c.value).toLong(), c.expected);
  }
}

TEST_F(VariantTest, IntegerIsSixteenBits) {
  // 32767.4 rounds down and still fits, while 32767.5 rounds to 32768 and overflows.
  EXPECT_EQ(Variant(32767.4).toInteger(), 32767);
  EXPECT_EQ(errorOf([] { (void)Variant(32767.5).toInteger(); }), 6);
  EXPECT_EQ(Variant::integer(-5).toDouble(), -5);
}

TEST_F(VariantTest, TextConversions) {
  EXPECT_DOUBLE_EQ(Variant("12.5").toDouble(), 12.5);
  EXPECT_EQ(errorOf([] { (void)Variant("12a").toDouble(); }), 13);
  EXPECT_EQ(errorOf([] { (void)Variant("").toDouble(); }), 13);
  EXPECT_EQ(Variant("7.5").toLong(), 8);
  EXPECT_EQ(Variant(0.1).toString(), "0.1");
  EXPECT_EQ(Variant(true).toString(), "True");
  // True is -1 as a number, not the 1 that a C++ bool would give.
  EXPECT_EQ(Variant(true).toDouble(), -1);
  EXPECT_TRUE(Variant("True").toBool());
}

TEST_F(VariantTest, DecimalCommaLocale) {
  runtime::setCurrentLocale({',', '.'});
  EXPECT_DOUBLE_EQ(Variant("12,5").toDouble(), 12.5);
  // The period only groups digits in this locale, so it is skipped and the comma starts the
  // fraction.
  EXPECT_DOUBLE_EQ(Variant("1.234,5").toDouble(), 1234.5);
  EXPECT_EQ(Variant(0.25).toString(), "0,25");
}

TEST_F(VariantTest, NullAndEmpty) {
  EXPECT_EQ(Variant().toDouble(), 0);
  EXPECT_EQ(Variant().toString(), "");
  EXPECT_EQ(errorOf([] { (void)Variant::null().toDouble(); }), 94);
  EXPECT_EQ(errorOf([] { (void)Variant(1.0).toObject(); }), 424);
  EXPECT_FALSE(automation::compareVariants(Variant::null(), Variant(1.0)).has_value());
  // The result -1 puts 2 before "10"; comparing both as plain text would give the opposite order.
  EXPECT_EQ(automation::compareVariants(Variant(2.0), Variant("10")), -1);
}

}  // namespace

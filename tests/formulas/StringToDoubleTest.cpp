// SPDX-License-Identifier: MIT
// Util.StringToDouble: every number a user types passes through it, with a decimal point or comma.
#include <string>

#include "FormulaTest.h"
#include "Orvalis/IUtil.h"

namespace {

using automation::Variant;

// Checks how typed text turns into a number and what the conversion leaves in the caller's string,
// which it may rewrite. A table pairs each input with its expected result in two locales, and
// expectRows runs the whole table under one locale per test. The locale is shared state, so it is
// set before the conversions that depend on it. Further tests cover very long text, the call by
// name, and VarToDbl.
struct Case {
  const char* name;
  const char* input;
  double pointLocale;      // decimal ".", group ","
  double commaLocale;      // decimal ",", group "."
  const char* afterwards;  // the caller's text afterwards; nullptr when unchanged
};

// A separator that is the very first character gets a zero in front, and the caller sees it: ",25"
// becomes "0,25". With a blank or a minus before the separator, the text stays as it is and the
// result is 0. The exponent row alone expects different numbers in the two locales, 25 and 250.
const Case cases[] = {
    {"empty", "", 0, 0, nullptr},
    {"whole", "25", 25, 25, nullptr},
    {"decimal comma", "12,5", 12.5, 12.5, nullptr},
    {"decimal point", "12.5", 12.5, 12.5, nullptr},
    {"leading comma", ",25", 0.25, 0.25, "0,25"},
    {"leading point", ".25", 0.25, 0.25, "0.25"},
    {"comma looks like a group", "1,234", 1.234, 1.234, nullptr},
    {"point looks like a group", "1.234", 1.234, 1.234, nullptr},
    {"point group, comma decimal", "1.234,5", 0, 0, nullptr},
    {"comma group, point decimal", "1,234.5", 0, 0, nullptr},
    {"negative", "-0,5", -0.5, -0.5, nullptr},
    {"lone minus before the separator", "-,5", 0, 0, nullptr},
    {"blank before a leading comma", " ,5", 0, 0, nullptr},
    {"blank before the number", " 12,5", 12.5, 12.5, nullptr},
    {"trailing separator", "5.", 5, 5, nullptr},
    {"letters after digits", "12a", 0, 0, nullptr},
    {"letters", "abc", 0, 0, nullptr},
    {"largest whole number less one", "2147483646", 2147483646, 2147483646, nullptr},
    {"largest whole number has no successor", "2147483647", 0, 0, nullptr},
    {"whole part beyond 32 bits", "3000000000,5", 0, 0, nullptr},
    {"exponent read three ways", "2,5E1", 25, 250, nullptr},
};

class StringToDoubleTest : public FormulaTest {
 protected:
  // The pointer to member picks the expected column, so both locales share one loop.
  void expectRows(runtime::NumberLocale locale, double Case::*expected) {
    runtime::setCurrentLocale(locale);
    auto util = create<Orvalis::IUtil>("Orvalis.Util");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // A fresh copy for each row, because StringToDouble may change the string it is given.
      std::string text = c.input;
      EXPECT_EQ(util->StringToDouble(text), c.*expected);
      EXPECT_EQ(text, c.afterwards ? c.afterwards : c.input);
    }
  }
};

TEST_F(StringToDoubleTest, WorkedTableInThePointLocale) {
  expectRows(PointLocale, &Case::pointLocale);
}

TEST_F(StringToDoubleTest, WorkedTableInTheCommaLocale) {
  expectRows(CommaLocale, &Case::commaLocale);
}

// Character positions are 16-bit: the same number read fine when its separator comes earlier.
TEST_F(StringToDoubleTest, FirstSeparatorBeyondPosition32767GivesZero) {
  auto util = create<Orvalis::IUtil>("Orvalis.Util");
  // The comma is character 32002 here and character 32769 in far, on either side of the limit.
  std::string near = std::string(32000, ' ') + "1,5";
  std::string far = std::string(32767, ' ') + "1,5";
  EXPECT_EQ(util->StringToDouble(near), 1.5);
  EXPECT_EQ(util->StringToDouble(far), 0);
}

TEST_F(StringToDoubleTest, ByNameWritesTheLeadingZeroBackIntoTheArgument) {
  auto util = automation::createObject("Orvalis.Util");
  automation::Args args{Variant(",75")};
  EXPECT_EQ(util->call("StringToDouble", args).toDouble(), 0.75);
  // The by-name call stores the changed text back in args, so the list must be a named variable
  // that can be read afterwards.
  EXPECT_EQ(args[0].toString(), "0,75");
}

// VarToDbl reads the text form of any value; its write-back reaches only its own copy.
TEST_F(StringToDoubleTest, VarToDblReadsTheTextFormOfAValue) {
  auto util = create<Orvalis::IUtil>("Orvalis.Util");
  Variant leading(",5");
  EXPECT_EQ(util->VarToDbl(leading), 0.5);
  EXPECT_EQ(leading.toString(), ",5");
  EXPECT_EQ(util->VarToDbl(Variant(int32_t{42})), 42);
  runtime::setCurrentLocale(CommaLocale);
  EXPECT_EQ(util->VarToDbl(Variant(2.5)), 2.5);  // its text is "2,5"
  // An empty value reads as 0, while a null one raises an error.
  EXPECT_EQ(util->VarToDbl(Variant()), 0);
  expectError(automation::err::InvalidUseOfNull, [&] { util->VarToDbl(Variant::null()); });
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/automation/AutomationError.h"
#include "platform/runtime/Conversions.h"

namespace {

// The first character is the decimal separator, the second the group separator.
constexpr runtime::NumberLocale point{'.', ','};
constexpr runtime::NumberLocale comma{',', '.'};

TEST(ParseNumberTest, Grammar) {
  // This is 1e-401, far below the smallest Double. The string is a named variable because the
  // table keeps a pointer into it, which must stay valid through the loop.
  const std::string tinyComma = "0," + std::string(400, '0') + "1";
  // No value means that the text is no number or too large, while a number too small for a Double
  // is still valid and reads as 0. Group separators are dropped without a look at their position,
  // so "2,5E1" is 25E1, or 250.
  struct Case {
    const char* name;
    const char* text;
    runtime::NumberLocale locale;
    std::optional<double> expected;
  } cases[] = {
      {"plain", "25", point, 25},
      {"decimal point", "12.5", point, 12.5},
      {"decimal comma", "12,5", comma, 12.5},
      {"group separator skipped", "1,234.5", point, 1234.5},
      {"group separator anywhere in whole part", "2,5E1", point, 250},
      {"blanks around", "  -0.5 ", point, -0.5},
      {"trailing separator", "5.", point, 5},
      {"leading separator", ".25", point, 0.25},
      {"exponent", "2.5e-1", point, 0.25},
      {"empty", "", point, std::nullopt},
      {"blank", " ", point, std::nullopt},
      {"lone sign", "-", point, std::nullopt},
      {"letters", "12a", point, std::nullopt},
      {"two decimal separators", "1.234.5", point, std::nullopt},
      {"hex is no number here", "&H10", point, std::nullopt},
      {"parentheses are no number here", "(5)", point, std::nullopt},
      {"exponent without digits", "1e", point, std::nullopt},
      {"too small for a Double reads as 0", "1e-400", point, 0},
      {"a long run of zeros after the comma", tinyComma.c_str(), comma, 0},
      {"too small and negative", "-1e-400", point, -0.0},
      {"too large for a Double", "1e400", point, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // -0.0 and 0 compare as equal, so the cases that read as zero accept either sign.
    EXPECT_EQ(runtime::parseNumber(c.text, c.locale), c.expected);
  }
}

TEST(NumberToTextTest, ShortestTextUpToFifteenDigits) {
  // The sum 0.1 + 0.2 is stored as about 0.30000000000000004, and 15 significant digits turn it
  // into 0.3. Between 0.0001 and 0.00001 the text changes to the exponent form, with a sign and at
  // least two exponent digits.
  struct Case {
    const char* name;
    double value;
    char decimal;
    const char* expected;
  } cases[] = {
      {"whole", 250, '.', "250"},
      {"tenth", 0.1, '.', "0.1"},
      {"sum with binary noise reads as 15 digits", 0.1 + 0.2, '.', "0.3"},
      {"negative", -12.75, '.', "-12.75"},
      {"decimal comma", 0.25, ',', "0,25"},
      {"pi literal", 3.14159265358979, '.', "3.14159265358979"},
      {"small fixed", 0.0001, '.', "0.0001"},
      {"small exponent", 0.00001, '.', "1E-05"},
      {"large exponent", 1e20, '.', "1E+20"},
      {"zero", 0, '.', "0"},
      {"fifteen digit whole", 123456789012345.0, '.', "123456789012345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runtime::numberToText(c.value, c.decimal), c.expected);
  }
}

TEST(WholeNumberTest, HalfToEvenAndOverflow) {
  // A tie goes to the even neighbour, so 2.5 goes down to 2 but 3.5 up to 4.
  EXPECT_EQ(runtime::toLong(2.5), 2);
  EXPECT_EQ(runtime::toLong(3.5), 4);
  EXPECT_EQ(runtime::toLong(-2.5), -2);
  // The half rounds to the even 2147483648, one above the largest 32-bit value, so the range has
  // to be checked on the rounded number.
  EXPECT_THROW(runtime::toLong(2147483647.5), automation::AutomationError);
  // NaN compares as false with both limits, so it needs care in a range check.
  EXPECT_THROW(runtime::toLong(std::nan("")), automation::AutomationError);
  // Here rounding brings a value from outside the 16-bit range back to its lowest number, and it
  // is accepted.
  EXPECT_EQ(runtime::toInteger(-32768.4), -32768);
}

TEST(TextToDoubleTest, TypeMismatch) {
  try {
    runtime::textToDouble("abc", point);
    FAIL();
  } catch (const automation::AutomationError& e) {
    // Letters make parseNumber return no value; textToDouble raises an error instead.
    EXPECT_EQ(e.number(), 13);
  }
}

}  // namespace

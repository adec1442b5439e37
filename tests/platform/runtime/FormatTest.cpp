// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

namespace {

TEST(FormatTest, PatternsRoundHalvesAwayFromZero) {
  // The digits after the point in the pattern set the number of decimals. The pattern is written
  // with a point even where the result gets a comma. 2.675 is stored slightly below its written
  // value, so 2.68 needs rounding on the decimal digits, not on the binary value. A result that
  // rounds to zero loses its minus sign.
  struct Case {
    const char* name;
    double value;
    const char* pattern;
    char decimal;
    const char* expected;
  } cases[] = {
      {"0.125 two decimals", 0.125, "0.00", '.', "0.13"},
      {"2.5 whole away", 2.5, "0", '.', "3"},
      {"-2.5 whole away", -2.5, "0", '.', "-3"},
      {"binary 2.675 rounds as typed", 2.675, "0.00", '.', "2.68"},
      {"power 9.96", 9.96, "0.0", '.', "10.0"},
      {"carry into new digit", 99.96, "0.0", '.', "100.0"},
      {"pads decimals", 3, "0.000", '.', "3.000"},
      {"small value", 0.00049, "0.000", '.', "0.000"},
      {"small value up", 0.0005, "0.000", '.', "0.001"},
      {"four decimals", 1.23456, "0.0000", '.', "1.2346"},
      {"decimal comma", 12.345, "0.00", ',', "12,35"},
      {"negative tiny is zero", -0.001, "0.00", '.', "0.00"},
      {"large", 123456.789, "0.0", '.', "123456.8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runtime::formatNumber(c.value, c.pattern, c.decimal), c.expected);
  }
}

TEST(FormatTest, PatternAndWholeNumberConversionDiffer) {
  // The same 2.5 gives 3 as a pattern but 2 as a whole number, so neither function can stand in
  // for the other.
  EXPECT_EQ(runtime::formatNumber(2.5, "0", '.'), "3");
  EXPECT_EQ(runtime::toLong(2.5), 2);
  // 0.13 has no exact binary form, so the comparison allows for the last bits.
  EXPECT_DOUBLE_EQ(runtime::roundAwayFromZero(0.125, 2), 0.13);
}

}  // namespace

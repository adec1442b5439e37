// SPDX-License-Identifier: MIT
// Util: conversions, angles, logarithm, separators, Min and Max.
#include <cfloat>
#include <cmath>

#include "FormulaTest.h"
#include "Orvalis/IUtil.h"

namespace {

using automation::Variant;
using automation::VarType;

// Pins the results of the Util component, created anew for each test by the fixture. EXPECT_EQ is
// used where the exact double or the variant's type matters, and expectClose where a rounding
// difference is acceptable. Most tests call the typed interface, and one also goes through the
// by-name call to see that an error passes through there too. The separator tests change the
// runtime's current locale, which Util reads during the call.
class UtilTest : public FormulaTest {
 protected:
  void SetUp() override {
    FormulaTest::SetUp();
    util = create<Orvalis::IUtil>("Orvalis.Util");
  }
  std::shared_ptr<Orvalis::IUtil> util;
};

TEST_F(UtilTest, PiIsTheFifteenDigitLiteralAndAnglesUseIt) {
  EXPECT_EQ(util->Pi(), PiLiteral);
  EXPECT_NE(util->Pi(), TruePi);
  Variant half = util->Radians(180);
  EXPECT_EQ(half.type(), VarType::Double);
  EXPECT_EQ(half.toDouble(), PiLiteral);
  EXPECT_EQ(util->Radians(90).toDouble(), PiLiteral / 2);
  EXPECT_EQ(util->Radians(360).toDouble(), 2 * PiLiteral);
  // Exact equality holds because Degrees divides by the same literal that the test passes in.
  EXPECT_EQ(util->Degrees(PiLiteral), 180);
  EXPECT_EQ(util->Degrees(PiLiteral / 2), 90);
  EXPECT_NE(util->Degrees(TruePi), 180);  // the literal, not the true pi, is a half turn here
  // The reference value uses the true pi and Degrees the literal, so the two agree only within a
  // tolerance.
  expectClose(util->Degrees(1), 180 / TruePi);
}

// The row for 25.4 gives 1 inch, so the metric side is in millimetres. MetreToInch rounds: 1 /
// 25.4 = 0.03937 becomes 0.0394. InchToMetre goes down to the next lower fourth decimal: 0.3937 *
// 25.4 = 9.99998 becomes 9.9999, and -9.99998 becomes -10.
TEST_F(UtilTest, InchConversionsRoundAndCutToFourDecimals) {
  struct Case {
    const char* name;
    double input, metreToInch, inchToMetre;
  } cases[] = {
      {"zero", 0, 0, 0},
      {"one", 1, 0.0394, 25.4},
      {"ten", 10, 0.3937, 254},
      {"an inch", 25.4, 1, 645.16},
      {"cut, not rounded", 0.3937, 0.0155, 9.9999},
      {"five decimals", 0.12345, 0.0049, 3.1356},
      {"negative moves away from zero", -0.3937, -0.0155, -10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectClose(util->MetreToInch(c.input), c.metreToInch);
    expectClose(util->InchToMetre(c.input), c.inchToMetre);
  }
}

// These members trap nothing: the overflow reaches the caller, by name as well.
TEST_F(UtilTest, ConversionOverflowRaisesSix) {
  expectError(automation::err::Overflow, [&] { util->MetreToInch(1e305); });
  // The plain product, 1e306 * 25.4 = 2.54e307, would still fit a double, so it is an intermediate
  // value that overflows.
  expectError(automation::err::Overflow, [&] { util->InchToMetre(1e306); });
  expectError(automation::err::Overflow, [&] { util->Degrees(DBL_MAX); });
  auto byName = automation::createObject("Orvalis.Util");
  expectError(automation::err::Overflow, [&] { byName->call("MetreToInch", {1e305}); });
}

// Magnitude 1 is handled like the values outside the domain, although the arcsine of 1 is pi / 2.
// A result of 0 therefore does not tell the caller which case occurred.
TEST_F(UtilTest, ArcSinAndArcCosGiveZeroAtMagnitudeOneAndBeyond) {
  for (double x : {1.0, -1.0, 1.5, -1.5, 1e300}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(util->ArcSin(x), 0);
    EXPECT_EQ(util->ArcCos(x), 0);
  }
  EXPECT_EQ(util->ArcCos(0), TruePi / 2);  // full precision, not Pi / 2
  EXPECT_EQ(util->ArcSin(0), 0);
  expectClose(util->ArcSin(0.5), TruePi / 6);
  expectClose(util->ArcCos(0.5), TruePi / 3);
  expectClose(util->ArcCos(-0.5), 2 * TruePi / 3);
}

TEST_F(UtilTest, Log10IsTheRatioOfNaturalLogarithms) {
  Variant thousand = util->Log10(1000.0);
  EXPECT_EQ(thousand.type(), VarType::Double);
  // Compared exactly, because a switch to std::log10 could give 3 and shift every result built on
  // this value.
  EXPECT_EQ(thousand.toDouble(), 2.9999999999999996);  // not 3: the speed laws see this value
  EXPECT_EQ(util->Log10(Variant("100")).toDouble(), 2);
  expectClose(util->Log10(0.05).toDouble(), std::log10(0.05));
}

// The type tells the two outcomes apart: a computed logarithm is a Double, as in the test above,
// and this fallback is an Integer. Null and unreadable text raise no error here, unlike null in
// MakeRightComma.
TEST_F(UtilTest, Log10OfNothingLoggableIsTheIntegerZero) {
  struct Case {
    const char* name;
    Variant x;
  } cases[] = {{"zero", 0.0},
               {"negative", -1.0},
               {"empty", Variant()},
               {"null", Variant::null()},
               {"no number", Variant("abc")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Variant result = util->Log10(c.x);
    EXPECT_EQ(result.type(), VarType::Integer);
    EXPECT_EQ(result.toInteger(), 0);
  }
}

TEST_F(UtilTest, SeparatorsFollowTheUserLocale) {
  struct Case {
    const char* name;
    runtime::NumberLocale locale;
    const char *is, *isNot;
    // The character code of the decimal separator: 46 is the point, 44 the comma.
    int16_t code;
  } cases[] = {{"point", PointLocale, ".", ",", 46},
               {"comma", CommaLocale, ",", ".", 44},
               {"neither counts as comma", runtime::NumberLocale{'\'', ' '}, ",", ".", 44}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // util already exists at this point, so the rows also show that the locale is read at each
    // call and not kept from creation.
    runtime::setCurrentLocale(c.locale);
    EXPECT_EQ(util->CommaIs(), c.is);
    EXPECT_EQ(util->CommaIsNot(), c.isNot);
    EXPECT_EQ(util->CommaIsAsValue(), c.code);
  }
}

TEST_F(UtilTest, MakeRightCommaReplacesEveryForeignSeparator) {
  // This relies on the point locale being in effect when the test starts. Group separators are
  // replaced as well, so the result need not be a readable number.
  EXPECT_EQ(util->MakeRightComma("1,234,5"), "1.234.5");
  EXPECT_EQ(util->MakeRightComma(Variant(1.5)), "1.5");
  runtime::setCurrentLocale(CommaLocale);
  EXPECT_EQ(util->MakeRightComma("1.234.5"), "1,234,5");
  EXPECT_EQ(util->MakeRightComma(Variant(1.5)), "1,5");
  expectError(automation::err::InvalidUseOfNull, [&] { util->MakeRightComma(Variant::null()); });
}

// The winning operand comes back in its own type: text "10" against 9.0 gives the text as the
// maximum, not a Double. A null operand makes both answers empty.
TEST_F(UtilTest, MinAndMaxCompareByValue) {
  struct Case {
    const char* name;
    Variant a, b, min, max;
  } cases[] = {
      {"doubles", 3.0, 5.0, 3.0, 5.0},
      {"reversed", 5.0, 3.0, 3.0, 5.0},
      {"mixed types", int32_t{7}, 6.5, 6.5, int32_t{7}},
      {"numeric text", Variant("10"), 9.0, 9.0, Variant("10")},
      {"null gives empty", Variant::null(), 1.0, Variant(), Variant()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(util->Min(c.a, c.b), c.min);
    EXPECT_EQ(util->Max(c.a, c.b), c.max);
  }
  // Equal values: Min answers the second, Max the first.
  EXPECT_EQ(util->Min(int32_t{2}, 2.0).type(), VarType::Double);
  EXPECT_EQ(util->Max(int32_t{2}, 2.0).type(), VarType::Long);
  // Text that is no number raises an error here, whereas Log10 turns the same text into 0.
  expectError(automation::err::TypeMismatch, [&] { util->Min(1.0, Variant("abc")); });
}

}  // namespace

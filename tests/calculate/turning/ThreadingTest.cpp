// SPDX-License-Identifier: MIT
// Threading: pitch, lead, helix angle and shim, and the cumulative infeed of every pass.
#include <vector>

#include "TurningFixture.h"

namespace turning_test {
namespace {

// Runs Threading for a single-point insert and checks the speed, the lead and helix, and the
// cumulative infeed depths. The depths are not a public list: they are read one index at a time
// through Get_ap_x, and the subscript error marks the end. infeeds turns that into a vector and
// expectInfeeds compares it. The list belongs to the object and survives further calls, so tests
// that need an empty start use a fresh object.
class ThreadingTest : public TurningTest {
 protected:
  // A single-point insert cutting a thread of depth 1 in `passes` passes.
  void singlePoint(double passes, double i_max) {
    exactSpeed(120);
    c->dMax = 20;
    c->Pitch = 1.5;
    c->Starts = 1;
    c->Points = 1;
    c->ap = 1;
    c->nap = passes;
    c->i_max = i_max;
  }
  std::vector<double> infeeds() {
    std::vector<double> depths;
    // Error 9 is the only way out of the loop, so an old 9 would end it after the first read and
    // lose every depth. Err is cleared again afterwards so that the expected miss does not reach
    // the caller.
    c->Err = 0;
    for (int32_t i = 0;; ++i) {
      double d = c->Get_ap_x(i);
      if (c->Err == 9) break;
      depths.push_back(d);
    }
    c->Err = 0;
    return depths;
  }
  void expectInfeeds(const std::vector<double>& expected) {
    std::vector<double> actual = infeeds();
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i)
      expectClose(expected[i], actual[i], ("pass " + std::to_string(i + 1)).c_str());
  }
};

TEST_F(ThreadingTest, SpeedLeadHelixAngleAndShim) {
  singlePoint(5, 1);
  // Two starts double the lead: 2 * 1.5 = 3. The helix angle is atan(3 / 62.83) = 2.7336 degrees;
  // the literal below checks the formula against a number worked out separately.
  c->Starts = 2;
  ASSERT_TRUE(c->Threading()) << c->ErrMsg;
  EXPECT_EQ(c->vc, 120);
  expectClose(spindleSpeed(120, 20), c->n, "n at the thread diameter");
  EXPECT_EQ(c->LeadHelix, 3);
  double lambda = std::atan(3 / (20 * kPi)) / (2 * kPi) * 360;
  expectClose(lambda, c->lambda, "lambda");
  EXPECT_NEAR(2.7336, c->lambda, 5e-5);
  EXPECT_EQ(c->Shim, 3);
}

TEST_F(ThreadingTest, InchStandardGivesThreadsPerInch) {
  struct Case {
    const char* name;
    const char* standard;
    double pitch;
  } cases[] = {{"upper-case I", "I", 3.175}, {"lower-case i", "i", 3.175}, {"metric", "M", 8}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    singlePoint(5, 1);
    c->standard = k.standard;
    // Has to follow singlePoint, which sets 1.5. Under the inch standard 8 means threads per inch
    // and gives 25.4 / 8 = 3.175 mm; under the metric one it is the pitch itself.
    c->Pitch = 8;
    ASSERT_TRUE(c->Threading()) << c->ErrMsg;
    expectClose(k.pitch, c->LeadHelix);
  }
}

TEST_F(ThreadingTest, InfeedsFollowTheSquareRootOfThePassAndTheLargestInfeed) {
  struct Case {
    const char* name;
    double nap, i_max;
    std::vector<double> depths;
  } cases[] = {
      {"large i_max", 5, 10, {std::sqrt(0.3) / 2, 0.5, std::sqrt(2.0) / 2, std::sqrt(3.0) / 2, 1}},
      {"i_max just above every step",
       5,
       0.3,
       {std::sqrt(0.3) / 2, 0.5, std::sqrt(2.0) / 2, std::sqrt(3.0) / 2, 1}},
      {"i_max caps every step but the last", 5, 0.2, {0.2, 0.4, 0.6, 0.8, 1}},
      {"passes rounded up end at the depth",
       4.6,
       10,
       {std::sqrt(0.3) / 2, 0.5, std::sqrt(2.0) / 2, std::sqrt(3.0) / 2, 1}},
      {"half a pass rounds to even",
       4.5,
       10,
       {std::sqrt(0.3 / 3), std::sqrt(1.0 / 3), std::sqrt(2.0 / 3), 1}},
      {"one and a half passes make two", 1.5, 10, {std::sqrt(0.3), 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    singlePoint(k.nap, k.i_max);
    ASSERT_TRUE(c->Threading()) << c->ErrMsg;
    // Rounding serves the series only; the entered pass count stays as it was.
    EXPECT_EQ(c->nap, k.nap);
    expectInfeeds(k.depths);
  }
}

TEST_F(ThreadingTest, NoInfeedsWithoutASinglePointOrSeveralPasses) {
  struct Case {
    const char* name;
    double Points, nap;
  } cases[] = {
      {"multi-point insert", 2, 5},
      {"one pass", 1, 1},
      {"passes round down to one", 1, 1.4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    renew();
    singlePoint(k.nap, 10);
    c->Points = k.Points;
    ASSERT_TRUE(c->Threading()) << c->ErrMsg;
    int32_t first = 0;
    EXPECT_EQ(c->Get_ap_x(first), 0);
    EXPECT_EQ(c->Err, 9);
    EXPECT_EQ(c->ErrMsg, "Subscript out of range");
  }
}

TEST_F(ThreadingTest, InfeedListOutlivesTheCallAndShrinksWithFewerPasses) {
  singlePoint(5, 10);
  ASSERT_TRUE(c->Threading());
  c->Points = 2;
  ASSERT_TRUE(c->Threading());
  // A multi-point insert computes no series and leaves the five old depths readable.
  EXPECT_EQ(infeeds().size(), 5u);  // kept when no series is computed
  c->Points = 1;
  c->nap = 3;
  ASSERT_TRUE(c->Threading());
  expectInfeeds({std::sqrt(0.3 / 2), std::sqrt(0.5), 1});
}

TEST_F(ThreadingTest, IndexOutsideTheInfeedsGivesZeroAndTheSubscriptError) {
  singlePoint(5, 10);
  ASSERT_TRUE(c->Threading());
  for (int32_t index : {5, -1}) {
    SCOPED_TRACE(index);
    // The first miss leaves 9 behind, so without this the second index would pass unchecked.
    c->Err = 0;
    EXPECT_EQ(c->Get_ap_x(index), 0);
    EXPECT_EQ(c->Err, 9);
  }
  int32_t last = 4;
  EXPECT_EQ(c->Get_ap_x(last), 1);
}

TEST_F(ThreadingTest, PassesBeyondTheWholeNumberRangeOverflow) {
  singlePoint(3e9, 10);
  EXPECT_FALSE(c->Threading());
  EXPECT_EQ(c->Err, 6);
}

// Calc_Vc_Threading alone ignores Inch: rounding in feet would give 395 ft/min, or 120.4, instead
// of 120. With HB = 0 it leaves vc as the first call set it, although Vcc = 1 would give a base
// speed of 10.
TEST_F(ThreadingTest, SpeedPartRoundsMetricAndKeepsTheSpeedWithoutHardnessData) {
  singlePoint(5, 10);
  c->Inch = true;
  ASSERT_TRUE(c->Calc_Vc_Threading());
  EXPECT_EQ(c->VcRound, 120);
  c->HB = 0;
  c->Vcc = 1;
  ASSERT_TRUE(c->Calc_Vc_Threading());
  EXPECT_EQ(c->vc, 120);
}

}  // namespace
}  // namespace turning_test

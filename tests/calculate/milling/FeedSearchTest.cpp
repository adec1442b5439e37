// SPDX-License-Identifier: MIT
// The chip-thickness search on its own, against the plain recursive bisection it stands for.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "calculate/FeedSearch.h"

namespace {

using Rennick::SearchChipThickness;
using Feed = std::function<double(double)>;

// The search written as plain recursion: return lo or hi when its feed is within 1e-6 of W; halve an
// interval that brackets W (upper half first, the lower half when that gives 0); otherwise move down to
// lo / 2 .. lo. Only used with feeds for which it ends.
double RecursiveSearch(double W, double lo, double hi, const Feed& feedOf) {
  const double fLo = feedOf(lo), fHi = feedOf(hi);
  if (std::abs(W - fLo) <= 1e-6) return lo;
  if (std::abs(W - fHi) <= 1e-6) return hi;
  if (fLo < W && W < fHi) {
    const double mid = (lo + hi) / 2;
    const double h = RecursiveSearch(W, mid, hi, feedOf);
    return h != 0 ? h : RecursiveSearch(W, lo, mid, feedOf);
  }
  return RecursiveSearch(W, lo / 2, lo, feedOf);
}

TEST(FeedSearchTest, GivesTheSameChipThicknessAsTheRecursiveSearch) {
  struct Case {
    const char* name;
    Feed feedOf;
  };
  const Case cases[] = {
      {"plain feed at 90 degrees", [](double h) { return h; }},
      {"plain feed at 25 degrees: the interval must move down first",
       [](double h) { return h / std::sin(0.436); }},
      {"strong chip thinning", [](double h) { return 40 * h + 3 * h * h; }},
      {"square root law", [](double h) { return 2 * std::sqrt(h); }},
  };
  for (const Case& c : cases) {
    for (double W : {0.01, 0.08, 0.15, 0.4, 2.5}) {
      SCOPED_TRACE(std::string(c.name) + ", fz " + std::to_string(W));
      const auto found = SearchChipThickness(W, c.feedOf);
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, RecursiveSearch(W, W / 2, W, c.feedOf));
      EXPECT_LE(std::abs(c.feedOf(*found) - W), 1e-6);
    }
  }
}

// A feed that crosses the wanted one three times between W / 2 and W: which crossing comes out depends
// only on the order in which the halves are searched.
TEST(FeedSearchTest, OrderOfTheHalvesDecidesBetweenSeveralCrossings) {
  const Feed feedOf = [](double h) { return 1 + 100 * (h - 0.6) * (h - 0.8) * (h - 0.9); };
  const auto found = SearchChipThickness(1, feedOf);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, RecursiveSearch(1, 0.5, 1, feedOf));
  EXPECT_NEAR(*found, 0.6, 1e-6);
}

TEST(FeedSearchTest, EndsWithoutResultWhenNoIntervalGetsThere) {
  struct Case {
    const char* name;
    Feed feedOf;
  };
  const Case cases[] = {
      {"feed 0 everywhere (pre-hole smaller than the cutter)", [](double) { return 0.0; }},
      {"feed below the wanted one everywhere", [](double h) { return h / 10; }},
      // Brackets the wanted feed in every interval around the jump but never comes near it: the search
      // branches at every level.
      {"feed that jumps over the wanted one", [](double h) { return h < 0.1 ? 0.0 : 1.0; }},
      {"feed of NaN", [](double) { return std::nan(""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SearchChipThickness(0.15, c.feedOf).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }
}

TEST(FeedSearchTest, ChipThicknessOfZeroCountsAsNotFound) {
  EXPECT_FALSE(SearchChipThickness(0, [](double h) { return h; }).has_value());
}

}  // namespace

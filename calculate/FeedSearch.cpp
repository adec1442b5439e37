// SPDX-License-Identifier: MIT
#include "calculate/FeedSearch.h"

#include <cmath>
#include <vector>

namespace Rennick {
namespace {

// Each level halves an interval or moves it down by a factor 2; a Double has fewer binary orders of
// magnitude than this, so every search that can succeed in Double arithmetic ends above the bound.
constexpr int kMaxDepth = 2200;
// Formulas that jump (an arc cosine out of its range gives 0) can bracket the wanted feed again and
// again without ever reaching it; this bounds the time such a search takes. A search that succeeds
// needs a few hundred intervals at most.
constexpr int kMaxIntervals = 20000;

struct Interval {
  double lo;
  double hi;
  int depth;
};

// An interval whose next step gives the same interval again (0 .. 0 moving down, or a bisection at the
// resolution of a Double) would repeat itself without end: it cannot succeed and is not searched.
void Push(std::vector<Interval>& pending, const Interval& from, double lo, double hi) {
  if (lo == from.lo && hi == from.hi) return;
  pending.push_back({lo, hi, from.depth + 1});
}

}  // namespace

// Depth-first over an explicit stack, in the order of the recursive bisection: the upper half of a
// bracketing interval is searched to the end before its lower half is tried.
std::optional<double> SearchChipThickness(double wanted, const std::function<double(double)>& feedOf) {
  const double tolerance = std::pow(10.0, -6);
  std::vector<Interval> pending{{wanted / 2, wanted, 0}};
  for (int examined = 0; !pending.empty() && examined < kMaxIntervals; ++examined) {
    const Interval i = pending.back();
    pending.pop_back();
    if (i.depth > kMaxDepth) continue;
    const double fLo = feedOf(i.lo);
    const double fHi = feedOf(i.hi);
    if (std::abs(wanted - fLo) <= tolerance || std::abs(wanted - fHi) <= tolerance) {
      const double h = std::abs(wanted - fLo) <= tolerance ? i.lo : i.hi;
      if (h != 0) return h;
      continue;
    }
    if (fLo < wanted && wanted < fHi) {
      const double mid = (i.lo + i.hi) / 2;
      if (!std::isfinite(mid)) continue;
      Push(pending, i, i.lo, mid);
      Push(pending, i, mid, i.hi);
    } else {
      Push(pending, i, i.lo / 2, i.lo);
    }
  }
  return std::nullopt;
}

}  // namespace Rennick

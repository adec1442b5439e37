// SPDX-License-Identifier: MIT
// The feed and cutting-depth ranges that the turning choice window shows beside each machining area.
#pragma once

#include <array>
#include <string_view>

struct TurningAreaRanges {
  int areas;                              // 6 for inserts C, D, S, T, V, W; 5 for round inserts
  std::array<std::string_view, 6> feed;   // Label8(k)
  std::array<std::string_view, 6> depth;  // Label8(k + 6)
};

// The ranges of `SetAreaRangesMetric`, `SetAreaRangesInch`, `SetAreaRangesMetricRound` and
// `SetAreaRangesInchRound`: inch texts give the range and a typical value in parentheses.
const TurningAreaRanges& turningAreaRanges(bool inch, bool roundInserts);

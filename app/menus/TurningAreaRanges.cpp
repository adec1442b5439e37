// SPDX-License-Identifier: MIT
// The range texts of the turning choice window, exactly as shown (the metric heavy-roughing feed of the
// general inserts ends with a blank, the round inserts' one does not).
#include "app/menus/TurningAreaRanges.h"

namespace {

// Round inserts take the general feed of the next area and the general depth of the same area.
constexpr TurningAreaRanges kMetric{
    6,
    {"0.05 - 0.15", "0.1 - 0.3", "0.2 - 0.5", "0.4 - 1.0", "0.5 - 1.5", "> 0.7 "},
    {"0.25 - 2.0", "0.5 - 2.0", "1.5 - 4.0", "3.0 - 10.0", "6.0 - 15.0", "8.0 - 20.0"}};
constexpr TurningAreaRanges kMetricRound{
    5,
    {"0.1 - 0.3", "0.2 - 0.5", "0.4 - 1.0", "0.5 - 1.5", "> 0.7", ""},
    {"0.25 - 2.0", "0.5 - 2.0", "1.5 - 4.0", "3.0 - 10.0", "6.0 - 15.0", ""}};
constexpr TurningAreaRanges kInch{6,
                                  {".002-.006 (.004)", ".004-.012 (.008)", ".008-.020 (.012)",
                                   ".016-.040 (.020)", ".020-.060 (.028)", ">.028 (.045)"},
                                  {".010-.080 (.020)", ".020-.080 (.040)", ".060-.160 (.100)",
                                   ".120-.400 (.180)", ".230-.600 (.300)", ".300-.800 (.500)"}};
constexpr TurningAreaRanges kInchRound{
    5,
    {".004-.012 (.008)", ".008-.020 (.012)", ".016-.040 (.020)", ".020-.060 (.028)", ">.028 (.045)", ""},
    {".010-.080 (.020)", ".020-.080 (.040)", ".060-.160 (.100)", ".120-.400 (.180)", ".230-.600 (.300)", ""}};

}  // namespace

const TurningAreaRanges& turningAreaRanges(bool inch, bool roundInserts) {
  if (inch) return roundInserts ? kInchRound : kInch;
  return roundInserts ? kMetricRound : kMetric;
}

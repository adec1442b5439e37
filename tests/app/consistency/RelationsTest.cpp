// SPDX-License-Identifier: MIT
#include "tests/app/consistency/Relations.h"

#include <gtest/gtest.h>

namespace consistency {
namespace {

// Feeds hand-written window texts to relationDifferences and checks whether it reports anything.
// Each row of the table is one window after Calculate, reduced to the texts that its relation
// needs, and most rows come in pairs that differ in a single result. Relations whose texts are
// absent are skipped, so a row expected to hold also passes if a key is misspelt; its failing
// partner guards against that.
struct Case {
  const char* name;
  const char* window;
  bool inch;
  ShownTexts shown;
  bool holds;
};

// Shown values of windows that drifted from their inputs, and the same with the values that belong to
// them.
const Case Cases[] = {
    {"milling inch round insert: speed beside a spindle speed of another speed",
     "frmMilling",
     true,
     {{"lblHeader", "General milling Round insert"}, {"txtd", "3.150"}, {"txtKriCD3", "0.472"}, {"txtap", "0.079"},
      {"lblVc", "780"}, {"lbln", "859"}},
     false},
    {"milling inch round insert: speed and spindle speed agree",
     "frmMilling",
     true,
     {{"lblHeader", "General milling Round insert"}, {"txtd", "3.150"}, {"txtKriCD3", "0.472"}, {"txtap", "0.079"},
      {"lblVc", "780"}, {"lbln", "851"}},
     true},
    {"drilling inch: feed speed beyond the shown feed's rounding",
     "frmDrilling",
     true,
     {{"txtfn", "0.007"}, {"txtn", "3820"}, {"txtVf", "30"}},
     false},
    {"drilling inch: feed speed of the shown feed", "frmDrilling", true,
     {{"txtfn", "0.007"}, {"txtn", "3820"}, {"txtVf", "27"}}, true},
    {"turning: a range in the order of its diameters", "frmTurning", false,
     {{"lblVc", "305"}, {"txtd(0)", "20"}, {"txtd(1)", "203.2"}, {"txtMaxn", "1000"}, {"lbln", "1000 - 478"}},
     true},
    {"turning: a range against the order of its diameters", "frmTurning", false,
     {{"lblVc", "305"}, {"txtd(0)", "20"}, {"txtd(1)", "203.2"}, {"txtMaxn", "1000"}, {"lbln", "478 - 1000"}},
     false},
    {"a result left empty after Calculate", "frmThreading", false,
     {{"lblVc", "160"}, {"txtd", "50.8"}, {"lbln", ""}}, false},
};

TEST(RelationsTest, ShownValuesThatDriftedFromTheirInputsAreFound) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.name);
    // Only the presence of a report is compared, its wording just explains a failure. For the
    // drilling pair, 0.007 x 3820 is 26.74 and rounding allows up to about 28.65, so 27 holds and
    // 30 does not.
    EXPECT_EQ(relationDifferences(c.window, c.shown, c.inch).empty(), c.holds)
        << relationDifferences(c.window, c.shown, c.inch);
  }
}

}  // namespace
}  // namespace consistency

// SPDX-License-Identifier: MIT
// The main of every benchmark program: runs the benchmarks, then prints each measure's ratio against
// its baseline from the same run, with the goal beside it. Nothing is asserted: shared machines are
// noisy, the figures are for reading.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
  std::string title;  // what is compared, as a person says it
  // A benchmark function's name: its real time per iteration; "name#counter": one of its counters.
  std::string measured;
  std::string baseline;
  double goal = 0;  // at most this many times the baseline; 0: none stated
};

// --smoke (taken out of argv) runs each benchmark once on small data, as the project's check does.
bool smoke();

// `registerBenchmarks` registers what depends on the options (a count of runs in a smoke run).
int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                  const std::function<void()>& registerBenchmarks = {});

}  // namespace bench

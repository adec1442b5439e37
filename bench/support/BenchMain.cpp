// SPDX-License-Identifier: MIT
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace bench {
namespace {

// Runs the registered benchmarks with the usual console output and keeps their figures, so that
// ratios between two of them can be printed afterwards. runWithRatios takes --smoke out of the
// arguments, lets late registration read the flag, runs everything, then looks up both sides of
// each ratio in the reporter's map. The flag stays false until runWithRatios has scanned argv, so
// smoke() must not be asked earlier, for instance from a static initializer.
bool smokeRun = false;

struct Figures {
  double secondsPerIteration = 0;
  std::map<std::string, double> counters;
};

// Remembers the figures of every run as the console shows them.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  RecordingReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregate rows would overwrite the measured run, and zero iterations would divide by zero
      // below.
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      // Keyed by the bare function name, without suffixes such as the iteration count; a later run
      // of the same function replaces the earlier figures.
      Figures& f = figures[run.run_name.function_name];
      f.secondsPerIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
      for (const auto& [name, counter] : run.counters) f.counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Figures> figures;
};

// The figure a ratio names ("function" or "function#counter"); nullopt when the run has none.
std::optional<double> figureOf(const std::map<std::string, Figures>& figures, const std::string& name) {
  // "F#rss_kib" splits into run "F" and counter "rss_kib"; without a '#', substr(0, npos) keeps
  // the whole name.
  const size_t hash = name.find('#');
  auto run = figures.find(name.substr(0, hash));
  if (run == figures.end()) return std::nullopt;
  if (hash == std::string::npos) return run->second.secondsPerIteration;
  auto counter = run->second.counters.find(name.substr(hash + 1));
  if (counter == run->second.counters.end()) return std::nullopt;
  return counter->second;
}

}  // namespace

bool smoke() {
  return smokeRun;
}

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                  const std::function<void()>& registerBenchmarks) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0)
      smokeRun = true;
    else
      args.push_back(argv[i]);
  }
  static char once[] = "--benchmark_min_time=0.000001";
  if (smokeRun) args.push_back(once);
  // After the scan for --smoke, since the callback may choose its counts by smoke(), and before
  // the run, which sees only what is registered.
  if (registerBenchmarks) registerBenchmarks();
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const Ratio& r : ratios) {
    const auto measured = figureOf(reporter.figures, r.measured);
    const auto baseline = figureOf(reporter.figures, r.baseline);
    // A benchmark left out by a filter has no figures, so its ratio is skipped.
    if (!measured || !baseline) continue;
    // 0.030 s against 0.020 s gives 1.50x; a zero baseline prints 0 instead of dividing.
    const double ratio = *baseline > 0 ? *measured / *baseline : 0;
    char goal[40] = "";
    if (r.goal > 0) std::snprintf(goal, sizeof goal, "  (goal <= %gx)", r.goal);
    std::printf("ratio %-58s %8.2fx%s%s\n", r.title.c_str(), ratio, goal,
                smokeRun ? "  [smoke run: small data, one iteration]" : "");
  }
  return 0;
}

}  // namespace bench

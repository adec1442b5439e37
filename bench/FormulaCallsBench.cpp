// SPDX-License-Identifier: MIT
// Formula and component calls through their typed interfaces against the same calls by name, as a
// host or a late-bound caller makes them.
#include <benchmark/benchmark.h>

#include "Orvalis/ITurningCuttingEquations.h"
#include "Rennick/clsTurning.h"
#include "bench/support/BenchMain.h"
#include "platform/automation/CreateObject.h"

namespace {

using automation::Variant;

// Sets the program folder before it creates the component. Three of the benchmarks below call this
// only for the folder and drop the returned object, so none of them relies on another having run
// first.
std::shared_ptr<Orvalis::ITurningCuttingEquations> equations() {
  automation::setProgramFolderForTests(BENCH_PROGRAM_FOLDER);
  return automation::createTyped<Orvalis::ITurningCuttingEquations>("Orvalis.TurningCuttingEquations");
}

// General turning of steel at 0.3 mm/rev, 2 mm depth, 80 to 100 mm, as the turning window sends it.
void setTurningInputs(Rennick::TurningComponent& c) {
  c.TLife = 15, c.fn = 0.3, c.ap = 2, c.dMax = 100, c.dMin = 80, c.KappaR = 1.658, c.re = 0.8, c.lz = 50;
  c.n_max = 4000, c.nap = 1, c.Vca = -0.3, c.Vcb = -0.6, c.Vcc = 2.2, c.Avc = 1.9, c.Bvc = -0.12;
  c.Kc1 = 1700, c.Alpha = 0.25, c.HB = 180;
}

// The object is created before the loop, so the time is that of the call alone. The arguments
// equal HB, Avc and Bvc of the component inputs above.
void BM_FormulaTyped(benchmark::State& state) {
  auto formulas = equations();
  for (auto _ : state) benchmark::DoNotOptimize(formulas->HBCorrection(180, 1.9, -0.12));
}
BENCHMARK(BM_FormulaTyped);

void BM_FormulaByName(benchmark::State& state) {
  equations();
  auto formulas = automation::createObject("Orvalis.TurningCuttingEquations");
  for (auto _ : state) {
    // Packing the three numbers into Variants happens inside the loop and counts as part of the
    // cost of a call by name.
    automation::Args args{Variant(180.0), Variant(1.9), Variant(-0.12)};
    benchmark::DoNotOptimize(formulas->call("HBCorrection", args));
  }
}
BENCHMARK(BM_FormulaByName);

void BM_ComponentTyped(benchmark::State& state) {
  equations();
  // Creation, the 18 inputs and the calculation are all timed here, as in the by-name twin below;
  // moving a step out of one loop only would skew their ratio.
  for (auto _ : state) {
    auto turning = automation::createTyped<Rennick::TurningComponent>("Rennick.clsTurning");
    setTurningInputs(*turning);
    benchmark::DoNotOptimize(turning->GeneralTurning());
  }
}
BENCHMARK(BM_ComponentTyped);

void BM_ComponentByName(benchmark::State& state) {
  equations();
  for (auto _ : state) {
    auto turning = automation::createObject("Rennick.clsTurning");
    // The same 18 inputs as in setTurningInputs; change both together, or the two benchmarks
    // calculate different cases. The first entry spells out std::pair because bare braces give the
    // loop no element type to deduce; the others convert to it.
    for (auto [name, value] : {std::pair{"TLife", 15.0},
                               {"fn", 0.3},
                               {"ap", 2.0},
                               {"dMax", 100.0},
                               {"dMin", 80.0},
                               {"KappaR", 1.658},
                               {"re", 0.8},
                               {"lz", 50.0},
                               {"n_max", 4000.0},
                               {"nap", 1.0},
                               {"Vca", -0.3},
                               {"Vcb", -0.6},
                               {"Vcc", 2.2},
                               {"Avc", 1.9},
                               {"Bvc", -0.12},
                               {"Kc1", 1700.0},
                               {"Alpha", 0.25},
                               {"HB", 180.0}})
      turning->let(name, Variant(value));
    benchmark::DoNotOptimize(turning->call("GeneralTurning"));
  }
}
BENCHMARK(BM_ComponentByName);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatios(
      argc, argv,
      {{"formula call by name / typed", "BM_FormulaByName", "BM_FormulaTyped", 0},
       {"component calculation by name / typed", "BM_ComponentByName", "BM_ComponentTyped", 0}});
}

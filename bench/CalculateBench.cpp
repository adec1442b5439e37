// SPDX-License-Identifier: MIT
// Calculate in the shown turning window, from the press to the painted result, against the component
// call that the window makes: the component created by its identifier, given the inputs, asked.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Rennick/clsTurning.h"
#include "bench/support/BenchMain.h"
#include "bench/support/Calculator.h"
#include "platform/automation/CreateObject.h"

namespace {

void BM_CalculateInWindow(benchmark::State& state) {
  bench::ShownTurningWindow shown;
  frmTurning& window = shown.window();
  window.cboQRG.choose("11.20");
  window.cboGrade.choose(0);
  window.txtfn.enter("0.3");
  window.txtap.enter("2");
  shown.paint();
  bench::PaintCounter counter;
  for (auto _ : state) {
    window.cmdCalc.click();
    shown.paint();
  }
  if (window.lblVc.caption().empty()) state.SkipWithError("the window showed no result");
  state.counters["widgets_painted"] =
      benchmark::Counter(counter.paints(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CalculateInWindow)->Unit(benchmark::kMicrosecond);

// The inputs of the window's calculation above (group 11.20, its first grade, its design values).
void setTurningInputs(Rennick::TurningComponent& c) {
  c.TLife = 15, c.fn = 0.3, c.ap = 2, c.dMax = 100, c.dMin = 100, c.KappaR = 1.658, c.re = 0.8, c.lz = 0;
  c.n_max = 0, c.nap = 1, c.Vca = -0.3, c.Vcb = -0.6, c.Vcc = 2.2, c.Avc = 1.9, c.Bvc = -0.12;
  c.Kc1 = 1700, c.Alpha = 0.25, c.HB = 180;
}

void BM_ComponentCall(benchmark::State& state) {
  testsupport::ProgramSetup setup(bench::programFolder());
  for (auto _ : state) {
    auto turning = automation::createTyped<Rennick::TurningComponent>("Rennick.clsTurning");
    setTurningInputs(*turning);
    benchmark::DoNotOptimize(turning->GeneralTurning());
  }
}
BENCHMARK(BM_ComponentCall)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");  // a window paints at once, not 5 ms after a change
  QApplication qt(argc, argv);
  return bench::runWithRatios(argc, argv,
                              {{"Calculate, press to painted result / component call", "BM_CalculateInWindow",
                                "BM_ComponentCall", 20}});
}

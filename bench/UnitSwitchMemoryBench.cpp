// SPDX-License-Identifier: MIT
// Resident memory of the shown turning window after 1,000 switches between metric and inch units
// against after 10: a switch changes the menus' ticks and the texts, and must leave nothing behind.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/support/BenchMain.h"
#include "bench/support/Calculator.h"

namespace {

constexpr int FewSwitches = 10;

int manySwitches() {
  return bench::smoke() ? 100 : 1000;
}

void BM_UnitSwitches(benchmark::State& state) {
  bench::ShownTurningWindow shown;
  frmTurning& window = shown.window();
  window.cboQRG.choose("11.20");
  window.cboGrade.choose(0);
  window.cmdCalc.click();
  shown.paint();
  // Back and forth through the Options menu, the view drawing after each switch.
  auto switchUnits = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      (i % 2 == 0 ? window.mnuInch : window.mnuMetric).click();
      shown.paint();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  };
  int64_t afterFew = 0, afterMany = 0;
  for (auto _ : state) {
    switchUnits(0, FewSwitches);
    afterFew = bench::residentKiB();
    switchUnits(FewSwitches, manySwitches());
    afterMany = bench::residentKiB();
  }
  state.counters["rss_kib_after_10"] = static_cast<double>(afterFew);
  state.counters["rss_kib_after_1000"] = static_cast<double>(afterMany);
  state.counters["kib_per_switch"] =
      static_cast<double>(afterMany - afterFew) / (manySwitches() - FewSwitches);
}
BENCHMARK(BM_UnitSwitches)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");  // a window paints at once, not 5 ms after a change
  QApplication qt(argc, argv);
  return bench::runWithRatios(
      argc, argv,
      {{"resident memory after 1,000 unit switches / after 10", "BM_UnitSwitches#rss_kib_after_1000",
        "BM_UnitSwitches#rss_kib_after_10", 1}});
}

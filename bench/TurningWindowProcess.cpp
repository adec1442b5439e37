// SPDX-License-Identifier: MIT
// The calculator's turning window alone in a process, on the display, until it is ended: what the
// start-up benchmark measures the turning window's resident memory with.
#include <QApplication>

#include "bench/support/Calculator.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  bench::ShownTurningWindow shown;
  shown.window().cboQRG.choose("11.20");
  shown.window().cboGrade.choose(0);
  shown.window().cmdCalc.click();
  return QApplication::exec();
}

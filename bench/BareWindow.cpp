// SPDX-License-Identifier: MIT
// The baseline of the start-up benchmark: a bare Qt window, built with the same toolkit and flags as
// the calculator, of the size of the calculator's window it is compared with; it lives until it is ended.
//   bench_bare_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(argc > 2 ? std::atoi(argv[1]) : 600, argc > 2 ? std::atoi(argv[2]) : 360);
  window.show();
  return QApplication::exec();
}

// SPDX-License-Identifier: MIT
// The baseline of the start-up benchmark: a bare Qt window of the main window's size, built with the
// same toolkit and flags as the calculator; it lives until it is ended.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(600, 420);
  window.show();
  return QApplication::exec();
}

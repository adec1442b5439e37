// SPDX-License-Identifier: MIT
// VeltraneModule's message box for a start that failed, in a module of its own: VeltraneModule loads the
// window toolkit only when it has something to show.
#include <QApplication>
#include <QMessageBox>

extern "C" __attribute__((visibility("default"))) void showStartError(int argc, char** argv,
                                                                      const char* text) {
  QApplication qt(argc, argv);
  QMessageBox::critical(nullptr, QStringLiteral("VeltraneModule"), QString::fromUtf8(text));
}

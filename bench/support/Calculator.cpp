// SPDX-License-Identifier: MIT
#include "bench/support/Calculator.h"

#include <QApplication>
#include <QWidget>
#include <fstream>
#include <string>

#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/qtview/FormWindow.h"

namespace bench {

fs::path programFolder() {
  return BENCH_PROGRAM_FOLDER;
}

int64_t residentKiB(int pid) {
  std::ifstream status(pid > 0 ? "/proc/" + std::to_string(pid) + "/status" : "/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
  return 0;
}

ShownTurningWindow::ShownTurningWindow(const fs::path& materialDatabase)
    : setup_(programFolder(), materialDatabase) {
  app_.setTitle(modQuorix::ProgramTitle);
  modQuorix::gsArea = "'VN', 'VH'";
  window_ = app_.create<frmTurning>();
  window_->load();
  window_->iFormel = 13;
  window_->sHeaderText = "\u00A41067  C, D, S, T, V, W";
  modQuorix::SetHeaderCaption(window_->lblHeader, window_->sHeaderText);
  window_->show();
  paint();
}

ShownTurningWindow::~ShownTurningWindow() {
  window_->unload();
  QCoreApplication::processEvents();
}

void ShownTurningWindow::paint() {
  QCoreApplication::processEvents();
  if (qtview::FormWindow* shown = view_.windowOf(*window_)) shown->repaint();
}

}  // namespace bench

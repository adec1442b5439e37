// SPDX-License-Identifier: MIT
#include "bench/support/Calculator.h"

#include <QApplication>
#include <fstream>
#include <string>

#include "app/core/Language.h"
#include "app/core/modQuorix.h"
#include "platform/forms/Picture.h"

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
  // The banner the turning choice window hands over.
  const fs::path banner = programFolder() / "menus" / "frmMainTr_Image1.png";
  if (fs::exists(banner)) window_->Image1.setPicture(forms::loadPicture(banner));
  window_->show();
  paint();
}

ShownTurningWindow::~ShownTurningWindow() {
  window_->unload();
  QCoreApplication::processEvents();
}

// The widgets that changed repaint, nothing more: their window's update request is a timer of the
// platform (at QT_QPA_UPDATE_IDLE_TIME, which the benchmarks set to 0), the paint follows it.
void ShownTurningWindow::paint() {
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
}

int PaintCounter::paints() const {
  return paints_;
}

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) ++paints_;
  return false;
}

}  // namespace bench

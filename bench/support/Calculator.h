// SPDX-License-Identifier: MIT
// What a benchmark needs of the calculator program: its program folder, the turning window shown
// through the Qt view on the program's module state, and the resident memory of a process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "app/calculators/turning/frmTurning.h"
#include "platform/forms/Application.h"
#include "platform/qtview/QtServices.h"
#include "platform/qtview/QtView.h"
#include "support/ProgramSetup.h"

namespace bench {

namespace fs = std::filesystem;

// The program folder of this build: libraries, databases, pictures.
fs::path programFolder();

// Resident memory of a process (this one by default), in KiB; 0 when it cannot be read.
int64_t residentKiB(int pid = 0);

// Counts the widgets painted, to show that a measure includes the drawing.
class PaintCounter : public QObject {
 public:
  PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
  int paints() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int paints_ = 0;
};

// The turning window of general turning shown in the Qt view, as the turning choice window opens it;
// a QApplication must exist.
class ShownTurningWindow {
 public:
  explicit ShownTurningWindow(const fs::path& materialDatabase = {});
  ~ShownTurningWindow();

  frmTurning& window() { return *window_; }
  // Lets the view draw what the last action changed, as the event loop does after a user's input.
  void paint();

 private:
  forms::Application app_;
  qtview::QtView view_{app_};
  qtview::QtServices services_{view_};
  testsupport::ProgramSetup setup_;
  std::shared_ptr<frmTurning> window_;
};

}  // namespace bench

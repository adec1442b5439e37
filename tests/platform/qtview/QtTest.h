// SPDX-License-Identifier: MIT
// A fixture for tests of the Qt view: one QApplication for the executable (offscreen platform, unless
// the caller chose one), an application with test services, and the view at 96 dots per inch.
#pragma once

#include <QApplication>
#include <QColor>
#include <QSize>
#include <memory>
#include <ostream>

#include "platform/forms/testing/FormsTest.h"
#include "platform/qtview/QtView.h"

// Creates the QApplication before the first test and destroys it after the last, before Qt's own
// statics go.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { qt_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "qtview_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> qt_;
};

// Readable failures: Qt's values as a person writes them.
inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << colour.name(QColor::HexArgb).toStdString();
}
inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << "x" << size.height();
}

class QtTest : public forms::testing::FormsTest {
 protected:
  qtview::QtView view{app, 96};
};

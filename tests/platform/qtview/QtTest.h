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
#include "support/QtEnvironment.h"

using QtEnvironment = testsupport::QtEnvironment;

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

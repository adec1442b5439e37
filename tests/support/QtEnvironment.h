// SPDX-License-Identifier: MIT
// One QApplication for a test executable: created before the first test (offscreen, unless the caller
// chose a platform) and destroyed after the last, before Qt's own statics go. Register it with
//   const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::QtEnvironment);
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace testsupport {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { qt_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "quorix_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> qt_;
};

}  // namespace testsupport

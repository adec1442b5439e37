// SPDX-License-Identifier: MIT
// A GoogleTest fixture for tests of windows: an application with test services whose unexpected
// interactions (a message box, dialog or modal window nobody scripted, an untrapped error) and unused
// scripts fail the test. Header only, for test executables.
#pragma once

#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/forms/TestServices.h"
#include "platform/runtime/NumberLocale.h"

namespace forms::testing {

class FormsTest : public ::testing::Test {
 protected:
  FormsTest() {
    services.onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
    runtime::setCurrentLocale(runtime::NumberLocale{'.', ','});
    app.setTitle("TestProgram");
  }
  void TearDown() override {
    for (const std::string& unused : services.unusedScripts()) ADD_FAILURE() << unused;
  }

  TestServices services;
  Application app{services};
};

}  // namespace forms::testing

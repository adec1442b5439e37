// SPDX-License-Identifier: MIT
// Windows a host entry opens, as the entry's frame sees them: a calculator with the hand-over and a
// box, and a choice window with its banner.
#pragma once

#include "platform/forms/TextBox.h"
#include "support/CalculatorStandIn.h"
#include "support/ChoiceWindowStandIn.h"

namespace coretest {

class FakeCalculatorWindow : public testsupport::CalculatorStandIn {
 public:
  FakeCalculatorWindow() : CalculatorStandIn("frmFakeCalculator") { setCaption("Fake calculator"); }
  forms::TextBox txtfn{*this, "txtfn"};
};

class FakeChoiceWindow : public testsupport::ChoiceWindowStandIn {
 public:
  FakeChoiceWindow() : ChoiceWindowStandIn("frmFakeChoice") {}
};

}  // namespace coretest

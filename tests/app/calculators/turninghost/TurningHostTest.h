// SPDX-License-Identifier: MIT
// What the tests of the turning family's host entry share: the calculator windows' fixture with a small
// material database for all three calculators (turning, parting and grooving, threading), the real
// turning choice window and calculators registered, and a program folder of the test's own, so that
// the entry's settings go into the test's settings file.
#pragma once

#include <memory>
#include <string>

#include "app/calculators/skeleton/CalculatorForm.h"
#include "app/core/clsQuorix.h"
#include "tests/app/calculators/support/CalculatorTest.h"

namespace turninghosttest {

namespace fs = std::filesystem;

class TurningHostTest : public calculatortest::CalculatorTest {
 protected:
  TurningHostTest();
  ~TurningHostTest() override;

  // The calculator the last direct path opened.
  CalculatorForm* calculator() { return dynamic_cast<CalculatorForm*>(modQuorix::gfrmTurningFamily.get()); }

  // A host with the grade T15 (groups P1 and K1 in every turning area), metric, nothing else set.
  static void plainHost(clsQuorix& host, int16_t formula);

  // Unloads every loaded window without ending the program, for the next case of a table.
  void closeAll();

 private:
  testsupport::TemporaryFolder programFolder_{"turning-host-program"};
};

}  // namespace turninghosttest

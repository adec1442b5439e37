// SPDX-License-Identifier: MIT
// Modules loaded at their first use: found beside the program's libraries, and a clear error 48 when
// one is missing or lacks its entry.
#include <gtest/gtest.h>

#include "platform/automation/AutomationError.h"
#include "platform/automation/ProgramModule.h"

namespace {

automation::AutomationError errorOf(const char* module, const char* symbol) {
  try {
    automation::programModuleEntry(module, symbol);
  } catch (const automation::AutomationError& error) {
    return error;
  }
  ADD_FAILURE() << "no error for " << module << " " << symbol;
  return automation::AutomationError(0, "");
}

TEST(ProgramModuleTest, FindsTheEntryOfAModuleBesideTheProgramsLibrariesOnceLoaded) {
  void* first = automation::programModuleEntry("QuorixWorkbook", "quorixWriteWorkbook");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(automation::programModuleEntry("QuorixWorkbook", "quorixWriteWorkbook"), first);
}

TEST(ProgramModuleTest, AMissingModuleOrEntryRaisesErrorInLoadingALibrary) {
  struct Case {
    const char* name;
    const char* module;
    const char* symbol;
    const char* named;  // what the description must name
  };
  for (const Case& c : {Case{"missing module", "QuorixNoSuchModule", "entry", "libQuorixNoSuchModule.so"},
                        Case{"missing entry", "QuorixWorkbook", "noSuchEntry", "noSuchEntry"}}) {
    SCOPED_TRACE(c.name);
    const automation::AutomationError error = errorOf(c.module, c.symbol);
    EXPECT_EQ(error.number(), automation::err::DllLoadError);
    EXPECT_NE(error.description().find(c.named), std::string::npos) << error.description();
  }
}

}  // namespace

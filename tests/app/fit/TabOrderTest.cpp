// SPDX-License-Identifier: MIT
// Every look of every window of the program is read by Tab as a user reads it (TabOrderCheck.h). The
// executable's Qt environment is TextFitTest.cpp's.
#include <gtest/gtest.h>

#include "ProgramLooks.h"
#include "TabOrderCheck.h"
#include "platform/sheetpreview/SheetPreviewView.h"

namespace {

TEST(EveryWindowTab, ReadsTheWindowInputsFirstThenCalculateThenBack) {
  sheetpreview::installSheetPreviewView();
  const std::vector<looks::Look> all = looks::ProgramLooksAndStates();
  ASSERT_FALSE(all.empty());
  for (const looks::Look& look : all) {
    SCOPED_TRACE(look.title());
    looks::OpenedLook opened(look, "ENG");
    ASSERT_TRUE(opened.window());
    for (const std::string& fault : looks::TabOrderFaults(*opened.window()))
      ADD_FAILURE() << look.title() << ": " << fault
                    << "\n  order: " << looks::TabOrderLine(*opened.window());
  }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/automation/CreateObject.h"
#include "TestCalculator.h"

namespace {

// Creates objects from a "Library.Class" identifier and calls them by name or through a typed
// interface. SetUp points the search at the test folder before each test, and TearDown passes an
// empty value so that the setting does not carry over to later tests in the process.
class CreateObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { automation::setProgramFolderForTests(TEST_BINARY_FOLDER); }
  void TearDown() override { automation::setProgramFolderForTests({}); }
};

TEST_F(CreateObjectTest, CreatesByIdentifierWithoutRegardToClassCase) {
  auto object = automation::createObject("TestComponent.TestCalculator");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->call("Add", {2.0, 3.0}).toDouble(), 5);
  EXPECT_TRUE(automation::createObject("TestComponent.testcalculator"));
}

TEST_F(CreateObjectTest, TypedInterfaceCrossesTheLibraryBoundary) {
  auto calc = automation::createTyped<ITestCalculator>("TestComponent.TestCalculator");
  EXPECT_EQ(calc->Add(1, 1), 2);
}

TEST_F(CreateObjectTest, MissingLibraryOrClassRaises429) {
  for (const char* id : {"NoSuchLibrary.Util", "TestComponent.NoSuchClass", "TestComponent", ".x",
                         "../TestComponent.TestCalculator"}) {
    SCOPED_TRACE(id);
    try {
      automation::createObject(id);
      // Reached only when createObject returns; without this line an object created for a bad
      // identifier would pass unnoticed.
      ADD_FAILURE() << "created " << id;
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), 429);
    }
  }
}

TEST_F(CreateObjectTest, OnlyTheProgramFolderIsSearched) {
  // Replaces the folder from SetUp, so the identifier that works in the tests above must now fail.
  automation::setProgramFolderForTests(std::filesystem::temp_directory_path());
  EXPECT_THROW(automation::createObject("TestComponent.TestCalculator"), automation::AutomationError);
}

}  // namespace

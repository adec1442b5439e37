// SPDX-License-Identifier: MIT
// Two servers whose names go together, as two programs on a bus of the test's own hand them over.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "BusTestSupport.h"
#include "DemoCalculator.h"
#include "platform/bus/AutomationServer.h"
#include "platform/bus/NameHandOver.h"

using namespace bustest;

namespace {

// One program's pair of servers: the lead's name first.
struct Program {
  // Both servers create the same class, so the tests can tell them apart only by name and owner.
  explicit Program(const std::string& busAddress) {
    for (const char* name : {"Test.Lead", "Test.Follower"})
      servers.push_back(std::make_unique<bus::AutomationServer>(
          name, [] { return std::make_shared<DemoCalculator>(); }, busAddress));
    names = std::make_unique<bus::NameHandOver>(
        std::vector<bus::AutomationServer*>{servers[0].get(), servers[1].get()});
  }
  std::array<bool, 2> owned() const { return {servers[0]->ownsName(), servers[1]->ownsName()}; }

  // Declared before names, which holds plain pointers to these servers: members are destroyed in
  // reverse order, so the hand-over goes first.
  std::vector<std::unique_ptr<bus::AutomationServer>> servers;
  std::unique_ptr<bus::NameHandOver> names;
};

constexpr std::array<bool, 2> Both = {true, true};
constexpr std::array<bool, 2> None = {false, false};

class NameHandOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    std::string error;
    ASSERT_TRUE(ending_.names->start(error)) << error;
    ASSERT_EQ(ending_.owned(), Both);
  }

  // The order of these members matters. The bus needs the folder and the programs need the bus
  // address, and on destruction the programs go before the daemon stops and the folder goes last.
  TemporaryFolder folder_;
  PrivateBus bus_{folder_.path()};
  Program ending_{bus_.address()};
  Program next_{bus_.address()};
};

TEST_F(NameHandOverTest, ANewProgramWaitsForBothNamesAndTakesThemWhenTheOwnerGivesThemUp) {
  std::string error;
  // start succeeds although ending_ still owns both names; next_ is only queued for them.
  ASSERT_TRUE(next_.names->start(error)) << "waiting is no failure: " << error;
  EXPECT_EQ(next_.owned(), None);
  int won = 0;
  next_.names->setWon([&] { ++won; });
  ending_.names->releaseNames();
  // Ownership changes reach next_ through the event loop, so the test has to spin it rather than
  // check at once.
  EXPECT_TRUE(waitUntil([&] { return next_.owned() == Both; }));
  EXPECT_EQ(ending_.owned(), None);
  // The callback must run once for the pair, not once for each name.
  EXPECT_EQ(won, 1);
}

TEST_F(NameHandOverTest, TakingTheNamesBackIsAllOrNone) {
  enum class Taker { Nobody, NextProgram, OtherServerOfTheSecondName };
  struct Case {
    const char* name;
    Taker taker;
    std::array<bool, 2> endingOwns;
  } cases[] = {
      {"nobody took them", Taker::Nobody, Both},
      {"the next program has them", Taker::NextProgram, None},
      {"another server has the second name", Taker::OtherServerOfTheSecondName, None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New programs for each case, so that no name won in one case is still held in the next.
    Program ending(bus_.address()), next(bus_.address());
    bus::AutomationServer other("Test.Follower", [] { return std::make_shared<DemoCalculator>(); }, bus_.address());
    // The fixture's program has owned both names since SetUp and would leave the new one waiting.
    ending_.names->releaseNames();
    std::string error;
    ASSERT_TRUE(ending.names->start(error)) << error;
    // Both names are free from here until takeNamesBack, and the taker of the case steps in
    // between.
    ending.names->releaseNames();
    if (c.taker == Taker::NextProgram) {
      ASSERT_TRUE(next.names->start(error)) << error;
    }
    if (c.taker == Taker::OtherServerOfTheSecondName) {
      ASSERT_TRUE(other.start(error)) << error;
    }
    // When the other server holds only Test.Follower, Test.Lead is still free, yet the call must
    // return false and leave the program with neither name.
    EXPECT_EQ(ending.names->takeNamesBack(), c.endingOwns == Both);
    EXPECT_EQ(ending.owned(), c.endingOwns);
    if (c.taker == Taker::NextProgram) {
      EXPECT_EQ(next.owned(), Both) << "the owner keeps them";
    }
  }
}

}  // namespace

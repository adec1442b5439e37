// SPDX-License-Identifier: MIT
// Ending the program with several turning calculators open, as hosts open them: whoever starts the end
// (the user's close box or Exit, a host grade that no group has), each window unloads once and the
// program ends.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TurningHostTest.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Menu.h"

namespace turninghosttest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

// A turning window that counts its unloads; each one runs the calculator's own unload.
class frmCountedTurning : public frmTurning {
 public:
  explicit frmCountedTurning(std::map<const forms::Form*, int>& unloads) : unloads_(unloads) {}

 protected:
  void Form_Unload(bool& cancel) override {
    ++unloads_[this];
    frmTurning::Form_Unload(cancel);
  }

 private:
  std::map<const forms::Form*, int>& unloads_;
};

enum class Ender { CloseBoxOfTheLast, CloseBoxOfTheFirst, ExitOfTheLast, HostGradeWithoutGroup };

struct Case {
  const char* name;
  int windows;  // opened by hosts before the end
  Ender ender;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

class TurningHostProgramEndTest : public TurningHostTest, public testing::WithParamInterface<Case> {
 protected:
  TurningHostProgramEndTest() {
    RegisterWindow("frmTurning", [this] { return app.create<frmCountedTurning>(unloads); });
  }

  // The host call that fails inside the calculator's load: text 1192, then the program ends.
  void openWithAGradeNoGroupHas() {
    services.answerMessageBox(MsgResult::OK);
    clsQuorix host;
    plainHost(host, 11);
    host.Grade = "ZZ99";
    try {
      host.ShowFormTurning();
      ADD_FAILURE() << "the call answered";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(static_cast<uint32_t>(e.number()), 0x800706BEu) << "the call fails as with a server gone";
    }
    EXPECT_EQ(prompts().back(), text(1192) + " ZZ99");
  }

  std::map<const forms::Form*, int> unloads;
};

TEST_P(TurningHostProgramEndTest, EachWindowUnloadsOnceAndTheProgramEnds) {
  const Case& c = GetParam();
  std::vector<forms::Form*> windows;
  for (int i = 0; i < c.windows; ++i) {
    clsQuorix host;
    plainHost(host, 11);
    ASSERT_TRUE(host.ShowFormTurning());
    windows.push_back(gfrmTurningFamily.get());
  }
  ASSERT_EQ(app.forms().size(), static_cast<size_t>(c.windows));
  gsLanguage = "GER";

  switch (c.ender) {
    case Ender::CloseBoxOfTheLast:
      windows.back()->close();
      break;
    case Ender::CloseBoxOfTheFirst:
      windows.front()->close();
      break;
    case Ender::ExitOfTheLast:
      windows.back()->find<forms::Menu>("mnuExit")->click();
      break;
    case Ender::HostGradeWithoutGroup:
      openWithAGradeNoGroupHas();
      break;
  }

  EXPECT_TRUE(app.ended());
  EXPECT_TRUE(services.ended());
  EXPECT_FALSE(gdbData) << "the material database is closed";
  for (size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE("window " + std::to_string(i + 1));
    // The first loaded window goes with the end of the program, without its unload, unless it started it.
    const bool startedTheEnd = (c.ender == Ender::CloseBoxOfTheFirst && i == 0) ||
                               (c.ender != Ender::CloseBoxOfTheFirst &&
                                c.ender != Ender::HostGradeWithoutGroup && i + 1 == windows.size());
    EXPECT_EQ(unloads[windows[i]], i == 0 && !startedTheEnd ? 0 : 1);
  }
  EXPECT_EQ(setting("Settings", "Lang"), "GER") << "an unload stored the settings";
}

const Case Cases[] = {
    {"CloseBox1", 1, Ender::CloseBoxOfTheLast},
    {"CloseBox2", 2, Ender::CloseBoxOfTheLast},
    {"CloseBox3", 3, Ender::CloseBoxOfTheLast},
    {"CloseBox4", 4, Ender::CloseBoxOfTheLast},
    {"CloseBox5", 5, Ender::CloseBoxOfTheLast},
    {"CloseBoxOfTheFirst3", 3, Ender::CloseBoxOfTheFirst},
    {"CloseBoxOfTheFirst5", 5, Ender::CloseBoxOfTheFirst},
    {"Exit3", 3, Ender::ExitOfTheLast},
    {"Exit5", 5, Ender::ExitOfTheLast},
    {"HostGradeWith0Open", 0, Ender::HostGradeWithoutGroup},
    {"HostGradeWith1Open", 1, Ender::HostGradeWithoutGroup},
    {"HostGradeWith2Open", 2, Ender::HostGradeWithoutGroup},
    {"HostGradeWith4Open", 4, Ender::HostGradeWithoutGroup},
};
INSTANTIATE_TEST_SUITE_P(Windows, TurningHostProgramEndTest, testing::ValuesIn(Cases), caseName);

}  // namespace
}  // namespace turninghosttest

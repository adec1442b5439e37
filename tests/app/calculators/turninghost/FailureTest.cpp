// SPDX-License-Identifier: MIT
// How ShowFormTurning fails: settings that cannot be read, a step that cannot set a property (skipped),
// any other error (reported, nothing left behind), and a grade that no group has (the program ends).
#include <gtest/gtest.h>

#include "TurningHostTest.h"
#include "app/calculators/partgroov/frmPartGroov.h"
#include "app/calculators/turning/frmTurning.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"

namespace turninghosttest {
namespace {

using namespace modQuorix;
using forms::MsgResult;

// A turning window whose round-insert flag cannot be set (383).
class frmTurningWithoutRound : public frmTurning {
 public:
  void setRound(bool) override { automation::raise(automation::err::PropertyReadOnly); }
};

// A parting and grooving window that lacks the insert-width box.
class frmPartGroovWithoutWidth : public frmPartGroov {
 public:
  forms::TextBox* inputBox(TurningBox box) override {
    return box == TurningBox::la ? nullptr : frmPartGroov::inputBox(box);
  }
};

class TurningHostFailureTest : public TurningHostTest {};

TEST_F(TurningHostFailureTest, SettingsThatCannotBeReadEndTheCallBeforeAnyWindow) {
  gdbData = {};
  writeSetting("Settings", "DataDB", (folder() / "missing.db").string());
  services.answerMessageBox(MsgResult::OK);
  clsQuorix host;
  plainHost(host, 30);
  EXPECT_FALSE(host.ShowFormTurning());
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0].substr(0, 6), "3024\r\n");
  EXPECT_FALSE(gbFromHost);
  EXPECT_TRUE(app.forms().empty());
}

TEST_F(TurningHostFailureTest, AStepThatCannotSetAPropertyIsSkipped) {
  RegisterWindow("frmTurning", [this] { return app.create<frmTurningWithoutRound>(); });
  clsQuorix host;
  plainHost(host, 25);
  host.d = 80;
  EXPECT_TRUE(host.ShowFormTurning());
  auto* w = dynamic_cast<frmTurning*>(calculator());
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->bRound);
  EXPECT_EQ(w->iFormel, 25) << "the steps after the skipped one ran";
  EXPECT_EQ(w->txtd(0).text(), "80");
  EXPECT_TRUE(w->visible());
  EXPECT_TRUE(prompts().empty());
}

// Fault mended: a direct path that failed after its calculator loaded left it loaded (a hidden one kept
// the program alive) and the process in host mode.
TEST_F(TurningHostFailureTest, AnotherErrorIsReportedAndTheCalculatorUnloaded) {
  RegisterWindow("frmPartGroov", [this] { return app.create<frmPartGroovWithoutWidth>(); });
  for (bool hostBefore : {false, true}) {
    SCOPED_TRACE(hostBefore ? "after an earlier host call" : "the first call");
    gbFromHost = hostBefore;
    services.answerMessageBox(MsgResult::OK);
    const size_t before = prompts().size();
    clsQuorix host;
    plainHost(host, 30);
    host.fn = 0.2, host.la = 3;
    EXPECT_FALSE(host.ShowFormTurning());
    ASSERT_EQ(prompts().size(), before + 1);
    EXPECT_EQ(prompts().back().substr(0, 5), "438\r\n") << prompts().back();
    EXPECT_EQ(gbFromHost, hostBefore);
    EXPECT_FALSE(gfrmTurningFamily);
    EXPECT_FALSE(gfrmMainTr);
    EXPECT_FALSE(app.ended());
    for (forms::Form* form : app.forms()) EXPECT_FALSE(form->isLoaded()) << form->name();
  }
}

TEST_F(TurningHostFailureTest, AGradeThatNoGroupHasEndsTheProgram) {
  services.answerMessageBox(MsgResult::OK);
  clsQuorix host;
  plainHost(host, 30);
  host.Grade = " ZZ99 ";
  try {
    host.ShowFormTurning();
    ADD_FAILURE() << "the call answered";
  } catch (const automation::AutomationError& e) {
    EXPECT_EQ(e.number(), static_cast<int32_t>(0x800706BEu)) << "the call failed as with a server gone";
  }
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_EQ(prompts()[0], text(1192) + " ZZ99");
  EXPECT_TRUE(app.ended()) << "the process ends inside the call";
}

}  // namespace
}  // namespace turninghosttest

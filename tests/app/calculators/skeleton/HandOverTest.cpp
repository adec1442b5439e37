// SPDX-License-Identifier: MIT
// The hand-over as openers use it: windows by name, the checked casts to a window's interfaces, the
// host value writer, and the way back to a choice window created by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "SkeletonTest.h"
#include "app/core/HandOver.h"
#include "app/core/TurningHandOver.h"
#include "app/core/WindowRegistry.h"
#include "app/core/modQuorix.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/Variant.h"

namespace skeletontest {
namespace {

using namespace modQuorix;
using automation::Variant;

// Covers what an opener does with a window: finds it by registered name, reaches one of its
// interfaces through a checked cast, writes a host's value into a box and gets back to a choice
// window. errorOf turns a raised AutomationError into a number and a description, so failing steps
// can sit in tables and be compared like other results. Windows, registry and module variables are
// shared state that the base fixture prepares, and the tests change it before the step that reads
// it.
class HandOverTest : public SkeletonTest {
 protected:
  // The error number and description of `step`; 0 when it raises none.
  static std::pair<int32_t, std::string> errorOf(const std::function<void()>& step) {
    // Only AutomationError is turned into a result; an exception of another type leaves errorOf
    // and fails the test.
    try {
      step();
    } catch (const automation::AutomationError& e) {
      return {e.number(), e.description()};
    }
    return {0, ""};
  }
};

TEST_F(HandOverTest, WindowsAreCreatedByTheirRegisteredName) {
  EXPECT_EQ(CreateWindow("FRMFAKECHOICE")->name(), "frmFakeChoice") << "names without regard to case";
  const auto [number, description] = errorOf([] { CreateWindow("frmNobody"); });
  EXPECT_EQ(number, automation::err::CannotCreateObject);
  EXPECT_EQ(description, "The calculator window frmNobody is not part of this program");
}

TEST_F(HandOverTest, TheRegisteredNamesAreListedAsRegisteredOnceEach) {
  RegisterWindow("frmZeta", [this] { return app.create<forms::Form>("frmZeta"); });
  // The name differs from the first one in case alone, so this replaces the entry and its spelling
  // instead of adding a second.
  RegisterWindow("FRMZETA", [this] { return app.create<forms::Form>("frmZeta"); });
  RegisterWindow("frmAlpha", [this] { return app.create<forms::Form>("frmAlpha"); });
  const std::vector<std::string> names = RegisteredWindows();
  // A null factory takes a name out of the registry. These two names were registered without the
  // fixture's helper, so its destructor does not remove them, and their factories hold this test's
  // `this`.
  RegisterWindow("frmZeta", nullptr);
  RegisterWindow("frmAlpha", nullptr);
  auto position = [&](const std::string& name) { return std::find(names.begin(), names.end(), name); };
  EXPECT_NE(position("frmAlpha"), names.end());
  EXPECT_NE(position("FRMZETA"), names.end()) << "the last registration's spelling";
  EXPECT_EQ(position("frmZeta"), names.end()) << "one name once";
  EXPECT_NE(position("frmFakeChoice"), names.end());
  // frmAlpha was registered after FRMZETA, so the list does not follow the order of registration.
  EXPECT_LT(position("frmAlpha"), position("FRMZETA"));
  const std::vector<std::string> after = RegisteredWindows();
  EXPECT_EQ(std::find(after.begin(), after.end(), "frmAlpha"), after.end()) << "taken back";
}

TEST_F(HandOverTest, AWindowWithoutTheInterfaceAnOpenerNeedsRaises438NamingIt) {
  auto w = load();
  forms::Form plain("frmPlain");
  struct Case {
    const char* name;
    std::function<void()> step;
    // The window name that the error's description has to contain.
    const char* window;
  } cases[] = {
      {"no calculator", [&] { HandOverOf(plain); }, "frmPlain"},
      {"no choice window", [&] { ChoiceWindowOf(*w); }, "frmFake"},
      {"no calculator of the family", [&] { FamilyPart<TurningHandOver>(*w, "turning"); }, "frmFake"},
      {"no such box", [&] { WriteHostValue(*w, nullptr, Variant(0.3)); }, "frmFake"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [number, description] = errorOf(c.step);
    EXPECT_EQ(number, automation::err::MemberNotSupported);
    EXPECT_NE(description.find(c.window), std::string::npos) << description;
  }
  // The cast must give the interface of the same object. Comparing with a static_cast allows for
  // the base lying at another address than the window itself.
  EXPECT_EQ(&HandOverOf(*w), static_cast<CalculatorHandOver*>(w.get()));
}

TEST_F(HandOverTest, AHostValueGoesIntoItsBoxOnlyWhenAboveZero) {
  struct Case {
    Variant value;
    const char* text;
  } cases[] = {
      {Variant(0.25), "0.25"}, {Variant(3), "3"}, {Variant(0.0), "design"}, {Variant(-0.2), "design"}};
  auto w = load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.toString());
    // The box is refilled before each value, so a value that is not written shows as "design" and
    // not as the text of the case before.
    w->txtfz.setText("design");
    WriteHostValue(*w, &w->txtfz, c.value);
    EXPECT_EQ(w->txtfz.text(), c.text);
  }
  // The value is judged before the box: 0.0 with no box raises nothing, while 0.3 with no box
  // raises 438 in the test above.
  EXPECT_EQ(errorOf([&] { WriteHostValue(*w, nullptr, Variant(0.0)); }).first, 0) << "nothing to write";
  runtime::setCurrentLocale(runtime::NumberLocale{',', '.'});
  WriteHostValue(*w, &w->txtfz, Variant(0.25));
  EXPECT_EQ(w->txtfz.text(), "0,25") << "as the runtime writes a number";
  ClearHostBox(*w, &w->txtfz);
  EXPECT_EQ(w->txtfz.text(), "");
}

// Fault mended: a calculator opened directly by a host raised 429 at Back to its choice window, which
// no module reference held any more.
TEST_F(HandOverTest, BackCreatesTheChoiceWindowByNameAndDisablesItsBackInHostMode) {
  for (bool host : {false, true}) {
    SCOPED_TRACE(host ? "host mode" : "stand-alone");
    gbFromHost = host;
    // With the reference dropped, Back finds no choice window to return to and has to create one;
    // in the second pass this also releases the window of the first.
    gfrmMain2.reset();
    auto w = open();
    w->cmdBack.click();
    EXPECT_FALSE(w->isLoaded());
    ASSERT_TRUE(gfrmMain2);
    // The registered factory stores what it creates in choiceWindow, so equality shows that Back
    // went through the registry.
    EXPECT_EQ(gfrmMain2, choiceWindow);
    EXPECT_TRUE(choiceWindow->visible());
    EXPECT_EQ(choiceWindow->cmdBack.enabled(), !host);
    EXPECT_FALSE(services.ended());
    choiceWindow->unload();
  }
}

}  // namespace
}  // namespace skeletontest

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <utility>

#include "DemoForm.h"
#include "RaisedError.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Display.h"
#include "platform/forms/testing/FormsTest.h"

namespace {

using forms::MsgResult;
using forms::ShowMode;

// An auxiliary window in the manner of the pick lists: it writes its answer into its caller by name and
// unloads itself.
class PickForm : public forms::Form {
 public:
  // The answer is written before unload, while the pick window is still loaded. fForm must be set
  // before the click, because find is called on it without a null check; a caller that has no
  // cboQRG is left unchanged.
  PickForm() : Form("frmPick") {
    setCaption("Pick");
    cmdImport.Click = [this] {
      if (auto* target = fForm->find<forms::ComboBox>("cboQRG")) target->setText("P2");
      unload();
    };
  }
  // The calling window, not owned. It stays null until the test sets it.
  forms::Form* fForm = nullptr;
  forms::CommandButton cmdImport{*this, "cmdImport"};
  std::vector<std::string> events;

 protected:
  void Form_Activate() override { events.push_back("Activate"); }
  void Form_Unload(bool&) override {
    events.push_back("Unload");
    // The cast gives null both for an unset fForm and for a caller of another class, so the flag
    // is then left alone.
    if (auto* demo = dynamic_cast<DemoForm*>(fForm)) demo->bNoDefault = true;
  }
};

class FormLifeTest : public forms::testing::FormsTest {
 protected:
  // Created afresh for each test but not yet loaded, so events is empty and the window is not in
  // app.forms(). This pointer keeps the object alive across an unload.
  std::shared_ptr<DemoForm> form = app.create<DemoForm>();
};

TEST_F(FormLifeTest, ShowLoadsResizesActivatesAndFocusesTheFirstTabStop) {
  form->show();
  // The size is reported before the activation, and the focus comes last. txtfn gets it because
  // the frame and the label declared before it take no focus.
  EXPECT_EQ(form->events, (std::vector<std::string>{"Load", "Resize", "Activate", "txtfn_GotFocus"}));
  EXPECT_EQ(app.activeForm(), form.get());
  EXPECT_EQ(form->activeControl(), &form->txtfn);
  ASSERT_EQ(app.forms().size(), 1u);
}

// A display that writes into the form's own event list when it hears of a load and of a show.
class LoadWatchingDisplay : public forms::Display {
 public:
  void formLoading(forms::Form& form) override { events(form).push_back("display: loading " + form.name()); }
  void formShown(forms::Form& form) override { events(form).push_back("display: shown"); }
  void formHidden(forms::Form&) override {}
  void formUnloaded(forms::Form&) override {}
  void formChanged(forms::Form&, forms::Property) override {}
  void controlChanged(forms::Control&, forms::Property) override {}
  void focusChanged(forms::Form&, forms::Control*) override {}
  void activated(forms::Form&) override {}
  forms::FrameMetrics frameMetrics(const forms::Form&) const override { return {}; }

 private:
  // The cast is unchecked, so this display may be used only while the windows it hears of are
  // DemoForms.
  static std::vector<std::string>& events(forms::Form& form) { return static_cast<DemoForm&>(form).events; }
};

// What the display prepares at the news of a load (the pictures a window will show) is ready before
// the Load handler and the first show.
TEST_F(FormLifeTest, TheDisplayHearsOfALoadBeforeTheLoadHandlerRuns) {
  LoadWatchingDisplay display;
  app.setDisplay(&display);
  form->show();
  // The application holds a plain pointer to a local object, so the display is detached before it
  // goes out of scope.
  app.setDisplay(nullptr);
  // Stops the test if fewer than three entries exist, since begin() + 3 below would run past the
  // end. Later entries such as Resize are not compared.
  ASSERT_GE(form->events.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(form->events.begin(), form->events.begin() + 3),
            (std::vector<std::string>{"display: loading frmDemo", "Load", "display: shown"}));
}

TEST_F(FormLifeTest, UnloadThenLoadRestoresDesignValuesWhileFormVariablesSurvive) {
  form->show();
  // Each of these values differs from the design, so a value that a reload failed to restore would
  // show up below.
  form->txtfn.setText("0.3");
  form->lblVc.setCaption("250");
  form->lblVc.setForeColor(forms::colors::Red);
  form->cboQRG.addItem("P1");
  form->cboQRG.setListIndex(0);
  form->optShape(1).setValue(true);
  form->cmdCalc.setEnabled(true);
  form->sbStatusBar.setPanelText(1, "Calculating...");
  form->bNoDefault = true;

  ASSERT_TRUE(form->unload());
  EXPECT_FALSE(form->isLoaded());
  EXPECT_TRUE(app.forms().empty());

  form->load();
  EXPECT_EQ(form->loads, 2);
  EXPECT_TRUE(form->bNoDefault);
  EXPECT_EQ(form->txtfn.text(), "");
  EXPECT_EQ(form->lblVc.caption(), "");
  EXPECT_EQ(form->lblVc.foreColor(), forms::rgb(0, 0, 255));
  EXPECT_EQ(form->cboQRG.listCount(), 0);
  EXPECT_FALSE(form->optShape(1).value());
  EXPECT_FALSE(form->cmdCalc.enabled());
  // Panel 1 was designed without a text and panel 2 with one; both return to that state.
  EXPECT_EQ(form->sbStatusBar.panelText(1), "");
  EXPECT_EQ(form->sbStatusBar.panelText(2), "Ver: 1.0.0");
}

TEST_F(FormLifeTest, TouchingAControlOfAnUnloadedFormLoadsIt) {
  form->show();
  form->unload();
  // The load has to come before the assignment takes effect. In the other order, restoring the
  // design values would enable the button again and the check below would fail.
  form->cmdBack.setEnabled(false);
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(form->loads, 2);
  EXPECT_FALSE(form->cmdBack.enabled());
  EXPECT_FALSE(form->visible());
}

TEST_F(FormLifeTest, FormsCollectionKeepsLoadOrder) {
  auto second = app.create<DemoForm>();
  auto third = app.create<PickForm>();
  // Loaded in another order than created, so the list can match only if it follows the loads.
  form->load();
  third->load();
  second->load();
  EXPECT_EQ(app.forms(), (std::vector<forms::Form*>{form.get(), third.get(), second.get()}));
  third->unload();
  EXPECT_EQ(app.forms(), (std::vector<forms::Form*>{form.get(), second.get()}));
}

TEST_F(FormLifeTest, QueryUnloadCanCancelAndTellsTheMode) {
  form->show();
  form->events.clear();
  form->cancelUnload = true;
  // Two refused attempts leave a QueryUnload each and no Unload. Only the third, with cancelUnload
  // off, gets as far as Form_Unload.
  EXPECT_FALSE(form->close());
  EXPECT_FALSE(form->unload());
  EXPECT_TRUE(form->isLoaded());
  form->cancelUnload = false;
  EXPECT_TRUE(form->unload());
  EXPECT_EQ(form->events,
            (std::vector<std::string>{"QueryUnload 0", "QueryUnload 1", "QueryUnload 1", "Unload"}));
}

TEST_F(FormLifeTest, ModalShowReturnsWhenTheFormUnloadsAndTheOwnerIsActivatedAgain) {
  form->show();
  form->cboQRG.addItem("P1");
  form->cboQRG.addItem("P2");
  form->events.clear();
  auto pick = app.create<PickForm>();
  pick->load();
  pick->fForm = form.get();
  // The script plays the user while the modal window is up, so it has to be registered before
  // show, which does not return until the window unloads or hides.
  services.onModal("frmPick", [&](forms::Form&) {
    EXPECT_EQ(app.activeForm(), pick.get());
    pick->cmdImport.click();
  });
  pick->show(ShowMode::Modal, form.get());

  EXPECT_FALSE(pick->isLoaded());
  EXPECT_TRUE(form->bNoDefault);
  EXPECT_EQ(form->cboQRG.text(), "P2");
  EXPECT_EQ(app.activeForm(), form.get());
  // "P2" is the second entry, so writing it into the combo box selects index 1 and raises Click
  // there while the caller is still deactivated. Activate follows once the pick window is gone.
  EXPECT_EQ(form->events, (std::vector<std::string>{"Deactivate", "cboQRG_Click 1", "Activate"}));
  EXPECT_EQ(pick->events, (std::vector<std::string>{"Activate", "Unload"}));
}

TEST_F(FormLifeTest, ModalShowReturnsWhenTheFormHides) {
  auto pick = app.create<PickForm>();
  // Hiding ends the modal show just as unloading does, but the window stays loaded and its values
  // can still be read.
  services.onModal("frmPick", [&](forms::Form& f) { f.hide(); });
  pick->show(ShowMode::Modal);
  EXPECT_TRUE(pick->isLoaded());
  EXPECT_FALSE(pick->visible());
}

TEST_F(FormLifeTest, UnscriptedModalWindowFailsInsteadOfHanging) {
  // Separate services collect the expected failure, so it does not count against the fixture's
  // own.
  forms::TestServices quiet;
  forms::Application other(quiet);
  // No application is named here; the failure is expected in quiet, which belongs to the
  // application constructed last.
  auto pick = std::make_shared<PickForm>();
  pick->show(ShowMode::Modal);
  ASSERT_EQ(quiet.failures().size(), 1u);
  EXPECT_EQ(quiet.failures()[0], "unexpected modal window: frmPick");
  EXPECT_FALSE(pick->visible());
}

TEST_F(FormLifeTest, ActivateIsNotRaisedAfterAMessageBox) {
  form->show();
  form->events.clear();
  // The answer is queued before the box opens, since nobody is there to press a button.
  services.answerMessageBox(MsgResult::OK);
  form->cmdBack.Click = [&] { app.msgBox("Hello"); };
  form->cmdBack.click();
  EXPECT_EQ(std::count(form->events.begin(), form->events.end(), "Activate"), 0);
  EXPECT_EQ(app.activeForm(), form.get());
}

TEST_F(FormLifeTest, ActivatingAnotherFormDeactivatesTheFirst) {
  auto second = app.create<DemoForm>();
  form->show();
  second->show();
  form->events.clear();
  second->events.clear();
  form->activate();
  // The second call finds the form active already and adds no event, hence a single Activate
  // below.
  form->activate();
  EXPECT_EQ(second->events, (std::vector<std::string>{"Deactivate"}));
  EXPECT_EQ(form->events, (std::vector<std::string>{"Activate"}));
}

TEST_F(FormLifeTest, UnloadingTheActiveFormActivatesTheOneBefore) {
  auto second = app.create<DemoForm>();
  form->show();
  second->show();
  form->events.clear();
  second->unload();
  EXPECT_EQ(app.activeForm(), form.get());
  EXPECT_EQ(form->events, (std::vector<std::string>{"Activate"}));
}

TEST_F(FormLifeTest, ShowErrorsOfThePlatform) {
  auto pick = app.create<PickForm>();
  services.onModal("frmPick", [&](forms::Form&) {
    // A modeless show while a modal window is up: 401; a modal show of a shown window: 400.
    EXPECT_EQ(errorOf([&] { form->show(); }), 401);
    EXPECT_EQ(errorOf([&] { pick->show(ShowMode::Modal); }), 400);
    // Ends the modal show; without it the script would finish with the window still up.
    pick->unload();
  });
  pick->show(ShowMode::Modal);

  // Makes sure the form is not loaded, so that the next show runs Form_Load and with it onLoad.
  // Unloading from there leaves show without a window, which is error 364.
  form->unload();
  form->onLoad = [&] { form->unload(); };
  EXPECT_EQ(errorOf([&] { form->show(); }), 364);
}

TEST_F(FormLifeTest, ResizeRaisesTheEventAndDocksTheStatusBar) {
  form->show();
  form->events.clear();
  form->resizeInner(6000, 4000);
  EXPECT_EQ(form->scaleWidth(), 6000);
  EXPECT_EQ(form->scaleHeight(), 4000);
  EXPECT_EQ(form->events, (std::vector<std::string>{"Resize"}));
  // The bar keeps its height of 300 and moves to the bottom edge: its top is 4000 - 300 = 3700,
  // and it takes the full inner width.
  EXPECT_EQ(form->sbStatusBar.bounds(), (forms::Rect{0, 4000 - 300, 6000, 300}));
  // Setting the width it already has changes nothing, so no second Resize is recorded.
  form->setWidth(form->width());
  EXPECT_EQ(form->events.size(), 1u);
}

TEST_F(FormLifeTest, EndStopsTheChainAndEveryForm) {
  auto second = app.create<DemoForm>();
  form->show();
  second->show();
  form->events.clear();
  second->events.clear();
  bool after = false;
  form->txtfn.Change = [&] { app.End(); };  // deep in the chain
  form->cmdBack.Click = [&] {
    // Setting the text raises Change at once, inside this handler. End does not return there, so
    // the line after it is not reached.
    form->txtfn.setText("x");
    after = true;
  };
  form->cmdBack.click();

  EXPECT_FALSE(after);
  EXPECT_TRUE(app.ended());
  EXPECT_TRUE(services.ended());
  EXPECT_TRUE(app.forms().empty());
  EXPECT_FALSE(form->isLoaded());
  EXPECT_FALSE(second->isLoaded());
  EXPECT_EQ(second->events, (std::vector<std::string>{"Deactivate"}));  // gone without QueryUnload or Unload
  // Setting the value of a command button clicks it in a running program; after End no handler
  // runs.
  form->cmdCalc.setValue(true);
  EXPECT_EQ(std::count(form->events.begin(), form->events.end(), "cmdCalc_Click"), 0);
}

TEST_F(FormLifeTest, EndInsideAModalWindowUnwindsTheCallerToo) {
  form->show();
  auto pick = app.create<PickForm>();
  bool callerWentOn = false;
  // End is called three levels down: in the pick window's click, inside the modal show, inside the
  // click of cmdBack. The lines after show are skipped as well.
  services.onModal("frmPick", [&](forms::Form&) {
    pick->cmdImport.Click = [&] { app.End(); };
    pick->cmdImport.click();
  });
  form->cmdBack.Click = [&] {
    pick->show(ShowMode::Modal, form.get());
    callerWentOn = true;
  };
  form->cmdBack.click();
  EXPECT_FALSE(callerWentOn);
  EXPECT_TRUE(app.ended());
}

TEST_F(FormLifeTest, AFormThatUnloadsItselfInItsHandlerLivesUntilTheHandlerEnds) {
  // Watches without owning, so it expires as soon as the last real owner lets go.
  std::weak_ptr<PickForm> watch;
  {
    auto pick = app.create<PickForm>();
    watch = pick;
    // The handler captures a plain pointer. A shared one stored in the window's own button would
    // make the window own itself, and it would not be destroyed.
    pick->cmdImport.Click = [p = pick.get()] {
      p->unload();
      p->events.push_back("still here");
    };
    pick->show();
  }
  ASSERT_FALSE(watch.expired());  // the Forms collection holds it
  watch.lock()->cmdImport.click();
  EXPECT_TRUE(watch.expired());
}

// A window whose unload unloads other windows, as the shutdown sequence does; its QueryUnload can
// cancel or fail.
class ChainForm : public forms::Form {
 public:
  ChainForm() : Form("frmChain") {}
  // Plain pointers, not owned; the test keeps the windows alive while these are in use.
  std::vector<forms::Form*> unloadsToo;
  int queryUnloads = 0;
  int unloads = 0;
  bool cancelOnce = false;
  bool failOnce = false;

 protected:
  void Form_QueryUnload(bool& cancel, forms::UnloadMode) override {
    ++queryUnloads;
    // exchange reads the flag and clears it in one step, so one query is refused and the next goes
    // through. failOnce below works the same way.
    cancel = std::exchange(cancelOnce, false);
    if (std::exchange(failOnce, false)) automation::raise(automation::err::DivisionByZero);
  }
  void Form_Unload(bool&) override {
    ++unloads;
    // May name this very window or one that is already unloading further up the call stack.
    for (forms::Form* other : unloadsToo) other->unload();
  }
};

// Fault mended: windows whose unloads unloaded each other (three calculators, each running the shutdown
// sequence) recursed until the stack overflowed.
TEST_F(FormLifeTest, AnUnloadAskedForWhileTheFormsOwnUnloadRunsFindsItGoing) {
  struct Case {
    const char* name;
    int windows;
    bool eachUnloadsAll;  // else each unloads only itself again
  } cases[] = {{"itself again", 1, false},
               {"two in a ring", 2, true},
               {"three in a ring", 3, true},
               {"five in a ring", 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<ChainForm>> windows;
    // The windows are created before the next loop, which stores pointers to the complete set in
    // each of them.
    for (int i = 0; i < c.windows; ++i) windows.push_back(app.create<ChainForm>());
    for (auto& w : windows) {
      w->show();
      if (!c.eachUnloadsAll) w->unloadsToo = {w.get()};
      for (auto& other : windows)
        if (c.eachUnloadsAll) w->unloadsToo.push_back(other.get());
    }
    // With two windows, closing the second unloads the first, whose handler asks for both again.
    // Both are on their way out, so those calls do nothing and each count stays at 1.
    windows.back()->close();
    for (auto& w : windows) {
      EXPECT_EQ(w->queryUnloads, 1);
      EXPECT_EQ(w->unloads, 1);
      EXPECT_FALSE(w->isLoaded());
    }
    // The fixture's form was not loaded here, so the list is empty, and the next case starts from
    // an empty list.
    EXPECT_TRUE(app.forms().empty());
  }
}

TEST_F(FormLifeTest, AnUnloadThatWasCancelledOrFailedCanBeAskedForAgain) {
  auto w = app.create<ChainForm>();
  w->show();
  w->cancelOnce = true;
  EXPECT_FALSE(w->unload());
  w->failOnce = true;
  // invoke passes the error on to its caller; a plain call from a handler's chain would end in the
  // unhandled errors instead.
  EXPECT_THROW(app.invoke([&] { w->unload(); }), automation::AutomationError);
  EXPECT_TRUE(w->isLoaded());
  EXPECT_TRUE(w->unload());
  // One query was cancelled, one failed and one passed, and only the last led to Form_Unload.
  EXPECT_EQ(w->queryUnloads, 3);
  EXPECT_EQ(w->unloads, 1);
  EXPECT_FALSE(w->isLoaded());
}

TEST_F(FormLifeTest, UntrappedErrorEndsItsChainAndIsReported) {
  forms::TestServices quiet;
  forms::Application other(quiet);
  auto demo = other.create<DemoForm>();
  demo->show();
  demo->cmdBack.Click = [] { automation::raise(13); };
  // The call returns normally: the error ends the handler and is reported to the services, and the
  // window stays loaded.
  demo->cmdBack.click();
  ASSERT_EQ(quiet.unhandledErrors().size(), 1u);
  EXPECT_EQ(quiet.unhandledErrors()[0], "Run-time error '13':\n\nType mismatch");
  EXPECT_TRUE(demo->isLoaded());
}

TEST_F(FormLifeTest, NestedErrorsReachTheCodeThatCausedTheEvent) {
  form->show();
  form->cboQRG.addItem("P1");
  form->cboQRG.Click = [] { automation::raise(3704); };
  int trapped = 0;
  form->cmdBack.Click = [&] {
    try {
      // Click runs inside this call, so its error comes out here and can be caught by the code
      // that changed the selection.
      form->cboQRG.setListIndex(0);
    } catch (const automation::AutomationError& e) {
      trapped = e.number();
    }
  };
  form->cmdBack.click();
  EXPECT_EQ(trapped, 3704);
}

}  // namespace

namespace {

TEST_F(FormLifeTest, AHostCallGetsTheErrorsNoHandlerTrapped) {
  form->onLoad = [] { automation::raise(429, "Orvalis.Util"); };
  // The error from the load goes to the caller of invoke and is therefore not reported as
  // unhandled as well.
  EXPECT_EQ(errorOf([&] { app.invoke([&] { form->show(); }); }), 429);
  EXPECT_TRUE(services.unhandledErrors().empty());

  auto other = app.create<DemoForm>();
  bool after = false;
  other->onLoad = [&] { app.End(); };
  // End leaves the called code but is not passed on as an error, so the checks after invoke still
  // run.
  app.invoke([&] {
    other->show();
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_TRUE(app.ended());
}

// Another window's control reached by name: found, or a catchable 438 that names form and control.
TEST_F(FormLifeTest, ACheckedLookUpByNameFindsTheControlOrRaises438) {
  // Names are matched without regard to case. Comparing addresses proves that the control itself
  // is returned.
  EXPECT_EQ(&form->require<forms::TextBox>("TXTFN"), &form->txtfn);
  EXPECT_EQ(&form->require<forms::OptionButton>("optShape", 1), &form->optShape(1));
  struct Case {
    const char* name;
    // -1 asks for a control without an index, and the message then carries the bare name; with
    // index 5 it reads "optShape(5)".
    int index;
    const char* named;
  } missing[] = {{"txtGone", -1, "txtGone"}, {"optShape", 5, "optShape(5)"}, {"cboQRG", -1, "cboQRG"}};
  for (const Case& c : missing) {
    SCOPED_TRACE(c.named);
    try {
      form->require<forms::TextBox>(c.name, c.index);  // cboQRG is there, but no text box
      // Reached only when require returns instead of raising the error.
      FAIL() << "no error";
    } catch (const automation::AutomationError& e) {
      EXPECT_EQ(e.number(), automation::err::MemberNotSupported);
      EXPECT_NE(e.description().find(form->name()), std::string::npos) << e.description();
      EXPECT_NE(e.description().find(c.named), std::string::npos) << e.description();
    }
  }
}

}  // namespace

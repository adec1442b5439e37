// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "DemoForm.h"
#include "LayeredMenuForm.h"
#include "QtTest.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/qtview/FormWindow.h"
#include "platform/qtview/Look.h"
#include "platform/qtview/QtServices.h"
#include "platform/qtview/RenderWindow.h"
#include "support/AssistiveTool.h"
#include "support/TemporaryFolder.h"

namespace {

// gtest owns the environment.
const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

using Events = std::vector<std::string>;

class QtViewTest : public QtTest {
 protected:
  void SetUp() override {
    form = app.create<DemoForm>();
    form->show();
    form->events.clear();
    window = view.windowOf(*form);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use window without
    // checking it again.
    ASSERT_NE(window, nullptr);
  }
  // Gives null when the control's widget is not of the class asked for, so a test that
  // dereferences the result at once also relies on the kind of widget the view chose for that
  // control.
  template <class W>
  W* widget(forms::Control& control) {
    return qobject_cast<W*>(window->widgetOf(&control));
  }
  std::shared_ptr<DemoForm> form;
  qtview::FormWindow* window = nullptr;
};

// At the fixture's 96 dots per inch, 1440 twips to the inch give 1440 / 96 = 15 twips to a pixel:
// the button's expected 100 by 25 pixels stand for 1500 by 375 twips.
TEST_F(QtViewTest, WidgetsStandAtTheirTwipPlaces) {
  struct Case {
    const char* name;
    forms::Control* control;
    QRect pixels;  // 15 twips per pixel, relative to the container
  } cases[] = {
      {"frame on the form", &form->fraInput, QRect(8, 8, 280, 280)},
      {"box in the frame", &form->txtfn, QRect(80, 22, 81, 19)},
      {"label in an array", &form->lblRes(1), QRect(8, 44, 180, 17)},
      {"button", &form->cmdCalc, QRect(296, 220, 100, 25)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = window->widgetOf(c.control);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), c.pixels);
  }
  // The rectangles above are relative to each widget's parent. This line shows that the box really
  // is a child of the frame's widget and not a child of the client area that happens to have the
  // same numbers.
  EXPECT_EQ(window->widgetOf(&form->txtfn)->parentWidget(), window->widgetOf(&form->fraInput));
  // The client widget corresponds to the form's inner size; the menu bar lies outside it, which is
  // why the rendered window below is 20 pixels taller.
  EXPECT_EQ(window->client()->size(), QSize(form->scaleWidth() / 15, form->scaleHeight() / 15));
}

// Changes are made on the runtime's controls and read from the widgets right away, with no event
// processing between: outside a handler the view has to follow each change at once.
TEST_F(QtViewTest, RuntimeChangesAreMirrored) {
  form->lblVc.setCaption("250");
  form->lblVc.setToolTipText("249.87");
  form->txtfn.setText("0.3");
  form->cboQRG.addItem("P1");
  form->cboQRG.addItem("P2");
  // List indexes count from zero, so index 1 selects the second entry, P2.
  form->cboQRG.setListIndex(1);
  form->chkWiper.setValue(forms::CheckBox::Checked);
  form->cmdCalc.setEnabled(true);
  form->lblVc.setVisible(false);
  EXPECT_EQ(widget<QLabel>(form->lblVc)->text(), "250");
  EXPECT_EQ(widget<QLabel>(form->lblVc)->toolTip(), "249.87");
  // isVisibleTo asks whether the label would show if the window did, so the result depends on the
  // label's own hidden state and not on whether the window is on the screen.
  EXPECT_FALSE(widget<QLabel>(form->lblVc)->isVisibleTo(window));
  EXPECT_EQ(widget<QLineEdit>(form->txtfn)->text(), "0.3");
  EXPECT_EQ(widget<QComboBox>(form->cboQRG)->count(), 2);
  EXPECT_EQ(widget<QComboBox>(form->cboQRG)->currentText(), "P2");
  EXPECT_TRUE(widget<QCheckBox>(form->chkWiper)->isChecked());
  EXPECT_TRUE(widget<QPushButton>(form->cmdCalc)->isEnabled());
  form->setCaption("Berechnen");
  EXPECT_EQ(window->windowTitle(), "Berechnen");
}

// A doubled ampersand becomes one, a single one before a letter is dropped as an access key mark,
// and one with nothing after it stays: "a &" is shown unchanged. The accessible name follows the
// same rule, so a screen reader reads what the label shows.
TEST_F(QtViewTest, ALabelShowsAnAmpersandPairAsOneAndNoAccessKeyMark) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {{"Parting && Grooving", "Parting & Grooving"}, {"&Hardness", "Hardness"}, {"a &", "a &"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    form->lblVc.setCaption(c.caption);
    EXPECT_EQ(widget<QLabel>(form->lblVc)->text(), c.shown);
    EXPECT_EQ(widget<QLabel>(form->lblVc)->accessibleName(), c.shown);
  }
}

// The control's name goes to the accessible description, with the index in parentheses for an
// array element, and the visible text goes to the accessible name. Tools can therefore find a
// control by a name that does not change with its caption.
TEST_F(QtViewTest, EveryWidgetCarriesItsNameAndVisibleText) {
  EXPECT_EQ(window->widgetOf(&form->txtfn)->accessibleDescription(), "txtfn");
  EXPECT_EQ(window->widgetOf(&form->lblRes(0))->accessibleDescription(), "lblRes(0)");
  EXPECT_EQ(window->widgetOf(&form->lblRes(0))->accessibleName(), "Cutting speed (Vc):");
  EXPECT_EQ(window->widgetOf(&form->cmdCalc)->accessibleName(), "Calculate");
  form->lblVc.setCaption("315");
  EXPECT_EQ(window->widgetOf(&form->lblVc)->accessibleName(), "315");
}

// A screen reader names a box by its label, follows the label into another language, and reads a
// button's caption as it is shown.
TEST_F(QtViewTest, BoxesAreNamedByTheirLabelsAndButtonsByTheirShownCaptions) {
  form->txtap.setToolTipText("Depth of cut");
  form->cmdBack.setCaption("Parting && Grooving");
  // Without a caption the button has no text to be named by, so its tool tip has to supply the
  // name.
  form->cmdCalc.setCaption("");
  form->cmdCalc.setToolTipText("Print");
  const struct Case {
    const char* name;
    forms::Control& control;
    const char* accessibleName;
  } cases[] = {
      {"a box with a label to its left", form->txtfn, "fn:"},
      {"a box without a label: its tool tip", form->txtap, "Depth of cut"},
      {"a button with a doubled ampersand", form->cmdBack, "Parting & Grooving"},
      {"a picture button: its tool tip", form->cmdCalc, "Print"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(window->widgetOf(&c.control)->accessibleName(), c.accessibleName);
  }
  // The translation reaches the box through its label: the box's accessible name has to be renewed
  // when the label's caption changes, although nothing was set on the box.
  form->translateToGerman();
  EXPECT_EQ(window->widgetOf(&form->txtfn)->accessibleName(), "Vorschub fn:");
}

TEST_F(QtViewTest, TypedTextAClickAndAListChoiceBecomeRuntimeEvents) {
  form->cboQRG.addItem("P1");
  form->cboQRG.addItem("P2");
  // A disabled button would not take the mouse click below, and cmdCalc_Click would be absent from
  // the events.
  form->cmdCalc.setEnabled(true);
  QLineEdit* edit = widget<QLineEdit>(form->txtfn);
  edit->setFocus();
  QTest::keyClicks(edit, "0.3");
  EXPECT_EQ(form->txtfn.text(), "0.3");
  EXPECT_EQ(edit->text(), "0.3");
  QTest::mouseClick(widget<QPushButton>(form->cmdCalc), Qt::LeftButton);
  // The signal is emitted directly because it is the one Qt sends for a user's choice; setting the
  // combo box's index from code would not send activated.
  widget<QComboBox>(form->cboQRG)->activated(1);
  // Just the Change and Click events are compared, so key and focus events that the same actions
  // may record do not matter. Three typed characters give three changes, each with the text so
  // far: "0", "0." and "0.3".
  Events seen;
  for (const auto& e : form->events)
    if (e.find("Change") != std::string::npos || e.find("Click") != std::string::npos) seen.push_back(e);
  EXPECT_EQ(seen, (Events{"txtfn_Change 0", "txtfn_Change 0.", "txtfn_Change 0.3", "cmdCalc_Click",
                          "cboQRG_Click 1"}));
  EXPECT_EQ(form->cboQRG.listIndex(), 1);
}

// Clicking the button would take the focus from the box, so the box is validated first. As its
// handler refuses, the focus stays in the box and cmdCalc_Click does not follow, although the
// mouse went down and up on the button.
TEST_F(QtViewTest, ValidateCancelKeepsTheQtFocusAndSwallowsTheClick) {
  form->cmdCalc.setEnabled(true);
  form->txtfn.setFocus();
  form->refuseValidate = true;
  form->events.clear();
  QTest::mouseClick(widget<QPushButton>(form->cmdCalc), Qt::LeftButton);
  EXPECT_EQ(form->events, (Events{"txtfn_Validate"}));
  EXPECT_TRUE(form->txtfn.hasFocus());
  // The window's own focus widget is asked, since QApplication::focusWidget also depends on the
  // window being the active one.
  EXPECT_EQ(window->focusWidget(), window->widgetOf(&form->txtfn));
}

// The control key is recorded as code 17 and F9 as 120, both with 2 for the held control key.
// Return leaves no key event in the list: it arrives as the default button's click, and the box
// keeps the focus without a Validate.
TEST_F(QtViewTest, KeysReachTheFormFirstAndEnterPressesTheDefaultButton) {
  form->cmdCalc.setEnabled(true);
  form->txtfn.setFocus();
  form->events.clear();
  QTest::keyClick(widget<QLineEdit>(form->txtfn), Qt::Key_F9, Qt::ControlModifier);
  QTest::keyClick(widget<QLineEdit>(form->txtfn), Qt::Key_Return);
  // Ctrl itself is a key too, as on the platform.
  EXPECT_EQ(form->events, (Events{"Form_KeyDown 17 2", "Form_KeyDown 120 2", "cmdCalc_Click"}));
}

// A shortcut is no typing: whatever the key means to the window, the box keeps its text.
TEST_F(QtViewTest, AKeyWithAltOrCtrlLeavesTheBoxTextAsItWas) {
  const struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {
      {"Alt+O", Qt::Key_O, Qt::AltModifier},
      {"Alt+Shift+O", Qt::Key_O, Qt::AltModifier | Qt::ShiftModifier},
      {"Alt+5", Qt::Key_5, Qt::AltModifier},
      {"Ctrl+Alt+O", Qt::Key_O, Qt::ControlModifier | Qt::AltModifier},
      {"Ctrl+O", Qt::Key_O, Qt::ControlModifier},
      {"Ctrl+Period", Qt::Key_Period, Qt::ControlModifier},
  };
  QLineEdit* edit = widget<QLineEdit>(form->txtap);
  // QApplication::focusWidget names a widget only in the active window, so the test waits for the
  // activation before it relies on the focus.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->txtap.setText("2.5");
    form->txtap.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    // With the whole text selected, a key that was taken as typing would replace "2.5" altogether,
    // so even one wrongly inserted character shows in the comparison.
    edit->selectAll();
    QTest::keyClick(edit, c.key, c.modifiers);
    EXPECT_EQ(form->txtap.text(), "2.5");
    EXPECT_EQ(edit->text(), "2.5");
  }
  // Typing itself still types.
  QTest::keyClick(edit, Qt::Key_End);
  // End has dropped the selection and put the cursor behind "2.5", so the digit is appended and
  // gives "2.51"; over the selection it would have left just "1".
  QTest::keyClick(edit, Qt::Key_1);
  EXPECT_EQ(form->txtap.text(), "2.51");
}

// The recorded event holds the array index, 1, and then the mouse button, 2 for the right one. The
// list is compared whole, so a right click must not also count as a Click.
TEST_F(QtViewTest, ARightClickOnALabelArrayElementReachesItsMouseUp) {
  QTest::mouseClick(window->widgetOf(&form->lblRes(1)), Qt::RightButton);
  EXPECT_EQ(form->events, (Events{"lblRes_MouseUp 1 2"}));
}

// Before the test below, which leaves Qt's event loops ending at once. A window unloaded while its own
// dialog waits (its Back pressed by an assistive tool) closes the dialog
// before it goes: the dialog, which lives on its caller's stack, is not freed with the window, and its
// answer agrees to nothing.
TEST_F(QtViewTest, AWindowUnloadedUnderItsOwnDialogClosesTheDialogFirst) {
  // Hides the fixture's test services of the same name: the dialogs of this test are real Qt
  // dialogs that wait in an event loop of their own.
  qtview::QtServices services(view);
  // Each ask opens one kind of dialog and turns its result into text. A closed question has to
  // answer No, a message with just an OK button can answer nothing but OK, and a file dialog gives
  // no value, which becomes "cancelled".
  struct Case {
    const char* name;
    std::function<std::string(forms::Form&)> ask;
    const char* answer;
  } cases[] = {
      {"a question",
       [](forms::Form&) {
         const auto answer = forms::msgBox("Replace it?", forms::msgbox::YesNo);
         return std::string(answer == forms::MsgResult::No ? "No" : "not No");
       },
       "No"},
      {"a refusal",
       [](forms::Form&) {
         const auto answer = forms::msgBox("At most 0.2 mm", forms::msgbox::Information);
         return std::string(answer == forms::MsgResult::OK ? "OK" : "not OK");
       },
       "OK"},
      {"a file dialog",
       [&services](forms::Form& owner) {
         forms::FileDialogRequest request;
         request.owner = &owner;
         return services.fileDialog(request).value_or("cancelled");
       },
       "cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = app.create<DemoForm>();
    // The handler captures the shared pointer by reference: a copy kept in the form's own button
    // would make the form hold itself and keep it from being freed.
    owner->cmdBack.Click = [&owner] { owner->unload(); };
    owner->show();
    // The QPointer turns null if the widget is destroyed before the timer fires, so the lambda
    // then fails its expectation instead of using a freed widget.
    QPointer<QWidget> back = view.windowOf(*owner)->widgetOf(&owner->cmdBack);
    // The timer is set before the dialog opens and fires inside the dialog's event loop, since ask
    // does not return until the dialog is closed. The press goes through accessibility because the
    // modal dialog blocks mouse input to its owner.
    QTimer::singleShot(0, [back] { EXPECT_TRUE(back && testsupport::pressForAnAssistiveTool(back)); });
    // Should the dialog stay, the test fails instead of waiting for ever.
    QTimer stuck;
    stuck.setSingleShot(true);
    // Closing the dialog here lets ask return, so one failing case does not hold up the cases
    // after it.
    QObject::connect(&stuck, &QTimer::timeout, [] {
      ADD_FAILURE() << "the dialog stayed open after its window went";
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    stuck.start(5000);
    EXPECT_EQ(c.ask(*owner), c.answer);
    QCoreApplication::processEvents();
    // Qt does not deliver every deferred deletion in processEvents. Sending them explicitly frees
    // what was scheduled with deleteLater within the case that caused it, before the next case
    // opens its dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(owner->isLoaded());
    EXPECT_EQ(view.windowOf(*owner), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// Follows a modal show from the inside: the button's handler opens the second form and stays in
// show until that form is unloaded. Afterwards the first form must be the active one again.
TEST_F(QtViewTest, ModalShowRunsANestedLoopUntilTheFormUnloads) {
  qtview::QtServices services(view);
  auto pick = app.create<DemoForm>();
  pick->setCaption("Pick");
  bool returned = false;
  form->cmdBack.Click = [&] {
    // The unload has to be queued before show is called, because the lines after a modal show do
    // not run until the form is gone. The nested loop picks the timer up and ends itself that way.
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(view.windowOf(*pick)->isModal());
      pick->unload();
    });
    pick->show(forms::ShowMode::Modal, form.get());
    returned = true;
  };
  // Setting the value to true presses the button, so the Click handler, with the whole nested loop
  // in it, has finished when this call returns.
  form->cmdBack.setValue(true);
  EXPECT_TRUE(returned);
  EXPECT_FALSE(pick->isLoaded());
  EXPECT_EQ(view.windowOf(*pick), nullptr);
  EXPECT_EQ(app.activeForm(), form.get());
}

// The program asked to end while a window waits for the user (the session bus went away): a modal loop
// entered after that returns at once, so the window gives way instead of looping without end.
TEST_F(QtViewTest, AModalWindowGivesWayWhenTheProgramIsAskedToEnd) {
  std::atomic<bool> done = false;
  // The watchdog is a thread and not a Qt timer because a main thread that keeps re-entering a
  // loop that ends at once may not get round to a timer. It polls 100 times at 100 ms, which makes
  // the 10 s of the message.
  std::thread watchdog([&done] {
    for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!done) {
      std::fprintf(stderr, "the modal loop did not give way within 10 s\n");
      // _Exit leaves without running static destructors or exit handlers, which would otherwise
      // work on objects that the main thread is still using in its loop.
      std::_Exit(1);
    }
  });
  qtview::QtServices services(view);
  auto pick = app.create<DemoForm>();
  bool returned = false;
  form->cmdBack.Click = [&] {
    QTimer::singleShot(0, [] { QCoreApplication::exit(3); });
    pick->show(forms::ShowMode::Modal, form.get());
    returned = true;
  };
  form->cmdBack.setValue(true);
  // Must be set before the join: otherwise the watchdog would wait out its 10 s and end the
  // process although the test went well.
  done = true;
  watchdog.join();
  EXPECT_TRUE(returned);
}

// Clicks that come through the window system, as a user's do: Qt drops them on windows that a modal
// window blocks.
void clickThroughTheWindowSystem(QWidget& target) {
  // A widget has a window handle once its native window exists, so the target's window has to be
  // shown before this is called.
  QWindow* handle = target.window()->windowHandle();
  ASSERT_NE(handle, nullptr);
  // The click is sent to the native window, so the target's centre is translated into that
  // window's coordinates. Sent to the widget itself, it would pass by the check whether a modal
  // window blocks it.
  QTest::mouseClick(handle, Qt::LeftButton, {}, target.mapTo(target.window(), target.rect().center()));
}

// A window left marked as blocked would swallow the click without any error. Hiding and unloading
// are both tried, since each ends the modal state in its own way.
TEST_F(QtViewTest, AfterAModalWindowClosesClicksReachTheOtherWindowsAgain) {
  struct Case {
    const char* name;
    std::function<void(forms::Form&)> close;
  } cases[] = {
      {"hidden", [](forms::Form& f) { f.hide(); }},
      {"unloaded", [](forms::Form& f) { f.unload(); }},
  };
  form->cmdCalc.setEnabled(true);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto intro = app.create<DemoForm>();
    // With the test services no real nested loop waits: the callback runs while the form is shown
    // modally and closes it there, so show can return.
    services.onModal("frmDemo", [&](forms::Form& shown) {
      EXPECT_TRUE(view.windowOf(shown)->isModal());
      c.close(shown);
    });
    intro->show(forms::ShowMode::Modal, form.get());
    form->events.clear();
    clickThroughTheWindowSystem(*window->widgetOf(&form->cmdCalc));
    // The event is searched for instead of comparing the whole list, since activating the window
    // and moving the focus may record events of their own.
    EXPECT_NE(std::find(form->events.begin(), form->events.end(), "cmdCalc_Click"), form->events.end());
    // The form that was merely hidden is still loaded and would otherwise stay for the next case.
    intro->unload();
  }
}

// A picture button whose caption is a disabled, borderless text box laid over it, as the main window has.
class CaptionedButtonForm : public forms::Form {
 public:
  // The caption covers 2400 to 4200 by 600 to 885 twips, inside the button's 300 to 4800 by 300 to
  // 1275, so a click at the caption's centre is also a click on the button. The controls are
  // declared below but are constructed before this body runs.
  CaptionedButtonForm() : Form("frmCaptioned") {
    move(0, 0, 6000, 3000);
    cmdTurning.move(300, 300, 4500, 975);
    txtCaption.setText("Turning");
    txtCaption.setEnabled(false);
    txtCaption.move(2400, 600, 1800, 285);
    cmdTurning.Click = [this] { ++clicks; };
  }
  int clicks = 0;
  forms::CommandButton cmdTurning{*this, "cmdTurning"};
  forms::TextBox txtCaption{*this, "txtCaption"};
};

// Qt gives no mouse press to a disabled widget, so the view has to pass the click on to what lies
// beneath. The second half guards the limit of that rule: once the box is enabled, the count must
// stay at 1.
TEST_F(QtViewTest, AClickOnADisabledCaptionPressesTheButtonBeneath) {
  auto captioned = app.create<CaptionedButtonForm>();
  captioned->show();
  qtview::FormWindow* captionedWindow = view.windowOf(*captioned);
  ASSERT_NE(captionedWindow, nullptr);
  clickThroughTheWindowSystem(*captionedWindow->widgetOf(&captioned->txtCaption));
  EXPECT_EQ(captioned->clicks, 1);

  captioned->txtCaption.setEnabled(true);  // an enabled box keeps its own clicks
  clickThroughTheWindowSystem(*captionedWindow->widgetOf(&captioned->txtCaption));
  EXPECT_EQ(captioned->clicks, 1);
  captioned->unload();
}

// The window system reports both activations after both windows were shown: the view follows each
// report without asking for it again, and the windows stop taking turns on the last one shown.
TEST_F(QtViewTest, TwoWindowsShownAtOnceSettleOnTheLastOne) {
  auto second = app.create<DemoForm>();
  second->show();
  // Handling one activation can queue the next, so a single pass would not show two windows taking
  // turns; twenty rounds give such an exchange the time to leave events behind.
  auto settle = [] {
    for (int round = 0; round < 20; ++round) QApplication::processEvents();
  };
  // The first settling takes in the activations caused by showing the windows. The events are
  // cleared after it, so anything recorded in the second one means that the windows have not come
  // to rest.
  settle();
  form->events.clear();
  second->events.clear();
  settle();
  EXPECT_EQ(form->events, Events{});
  EXPECT_EQ(second->events, Events{});
  EXPECT_EQ(app.activeForm(), second.get());
  EXPECT_EQ(QApplication::activeWindow(), view.windowOf(*second));
  second->unload();
}

TEST_F(QtViewTest, UnloadRemovesTheWindowAndTheNextShowBuildsAFreshOne) {
  form->unload();
  EXPECT_EQ(view.windowOf(*form), nullptr);
  form->show();
  ASSERT_NE(view.windowOf(*form), nullptr);
  // The widget is fetched through the view and not through the fixture's helper, which would look
  // in the window that the unload removed.
  EXPECT_EQ(qobject_cast<QLineEdit*>(view.windowOf(*form)->widgetOf(&form->txtfn))->text(), "");
}

TEST_F(QtViewTest, RendersTheWindowAtItsTwipSize) {
  QImage image = qtview::renderImage(view, *form);
  EXPECT_EQ(image.width(), form->scaleWidth() / 15);
  EXPECT_EQ(image.height(), form->scaleHeight() / 15 + 20);  // the menu bar
  // Half the image height plus 10 is the middle of the client area below the 20 pixel menu bar:
  // with 300 pixels of client height, 320 / 2 + 10 = 170 = 20 + 150.
  EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() / 2 + 10), QColor(Qt::white));
}

// Qt widgets can take colours over from their parent, so a grey frame could tint the boxes inside
// it. The background is therefore probed in the rendered image and not read from a palette.
TEST_F(QtViewTest, BoxesListsAndGridsInAGreyFrameKeepTheWindowBackground) {
  const QPalette desktop = QApplication::palette();
  const QColor windowBackground = desktop.color(QPalette::Base);
  // Were the two alike, the frame's grey would pass for the window background.
  ASSERT_NE(windowBackground, desktop.color(QPalette::Button));
  form->fgap.setRows(1);  // most of the grid is its empty background
  struct Case {
    const char* name;
    forms::Control* control;
    forms::Frame* frame;
  } cases[] = {
      {"text box", &form->txtfn, &form->fraInput},
      {"list", &form->lstPass, &form->fraInput},
      {"grid", &form->fgap, &form->fraResult},
  };
  const QImage image = qtview::renderImage(view, *form);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = window->widgetOf(c.control);
    ASSERT_EQ(w->parentWidget(), window->widgetOf(c.frame));
    // Six pixels in from the lower right corner the probe is clear of the widget's border and,
    // with the little content these controls have here, of their text.
    const QPoint inside = w->mapTo(window, w->rect().bottomRight() - QPoint(6, 6));
    EXPECT_EQ(image.pixelColor(inside), windowBackground);
  }
}

TEST_F(QtViewTest, GridCellColoursAreShownAndTheFixedCellsKeepTheirOwn) {
  forms::Grid& g = form->fgap;
  g.setBackColor(forms::colors::White);
  g.setRows(0);
  for (const char* row : {"Pass\tap\tTotal", "1\t0.25\t0.25", "2\t0.20\t0.45"}) g.addItem(row);
  g.setFixedRows(1);
  g.setFixedCols(0);
  // Cell colours are set through the current cell, so the row is chosen first and the loop then
  // moves the column; the current cell has to be led away again afterwards.
  g.setRow(1);
  for (int col = 0; col < 3; ++col) {
    g.setCol(col);
    g.setCellBackColor(forms::rgb(255, 255, 0));
  }
  g.setRow(2);  // the current cell is drawn highlighted: away from the coloured row
  g.setCol(0);
  auto* table = widget<QTableWidget>(g);
  ASSERT_NE(table, nullptr);
  const QColor yellow(255, 255, 0);
  EXPECT_EQ(table->item(1, 2)->background().color(), yellow);
  // A cell without a colour of its own carries no brush at all, so the grid's background shows
  // through it.
  EXPECT_EQ(table->item(2, 2)->background().style(), Qt::NoBrush);
  // Many updates later the heading row still has the fixed cells' colour, not the grid's.
  EXPECT_EQ(table->item(0, 1)->background().color(), QApplication::palette(table).color(QPalette::Button));
  const QImage image = qtview::renderImage(view, *form);
  const QPoint cell = table->viewport()->mapTo(window, table->visualItemRect(table->item(1, 1)).center());
  EXPECT_EQ(image.pixelColor(cell + QPoint(0, -5)), yellow);
}

// Dark pixels of a cell: text drawn in bold has more of them than the same text drawn plain.
int inkOf(const QImage& image, const QRect& cell) {
  // Counts pixels of less than half lightness. The loops include bottom and right because QRect's
  // edges belong to the rectangle: a cell with left 10 and width 3 has right 12 and covers columns
  // 10, 11 and 12.
  int ink = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) ink += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
  return ink;
}

// The headings of a long table stay in view while its rows scroll, and a row scrolled to comes out
// below them.
TEST_F(QtViewTest, TheFixedRowsOfAGridStayInViewWhileItsRowsScroll) {
  forms::Grid& g = form->fgap;
  g.setRows(0);
  g.addItem("Pass\tInfeed\tTotal");
  g.addItem("\tmm\tmm");
  for (int pass = 1; pass <= 30; ++pass) g.addItem(std::to_string(pass) + "\t0.1\t0.1");
  g.setFixedRows(2);
  auto* table = widget<QTableWidget>(g);
  ASSERT_NE(table, nullptr);
  // The headings are a second table view laid over the table as its child. It shows just the fixed
  // rows, so its height is the sum of those two rows, and row 2 and the ones after it are hidden
  // in it.
  const QList<QTableView*> overlays = table->findChildren<QTableView*>();
  ASSERT_EQ(overlays.size(), 1);
  QTableView* headings = overlays[0];
  EXPECT_FALSE(headings->isHidden());
  EXPECT_EQ(headings->height(), table->rowHeight(0) + table->rowHeight(1));
  EXPECT_FALSE(headings->isRowHidden(1));
  EXPECT_TRUE(headings->isRowHidden(2));
  // Two heading rows and 30 passes make rows 0 to 31, so this is the last one and the table has to
  // scroll.
  g.setRow(31);
  EXPECT_GT(table->verticalScrollBar()->value(), 0);
  g.setRow(5);
  // The scroll bar counts rows, and the overlay covers the first two rows of the viewport. To show
  // row 5 just below it, row 3 has to be at the top: 5 - 2 = 3. For row 2 the same sum gives 0.
  EXPECT_EQ(table->verticalScrollBar()->value(), 3) << "pass 4 shows right below the headings";
  g.setRow(2);
  EXPECT_EQ(table->verticalScrollBar()->value(), 0);
  g.setFixedRows(0);
  EXPECT_TRUE(headings->isHidden());
}

// A handler that fills a long table cell by cell, as a calculation fills its table of passes: the view
// shows the table once, after the handler, instead of rewriting every cell at every change.
TEST_F(QtViewTest, ATableFilledByAHandlerCostsTimeInProportionToItsRows) {
  forms::Grid& g = form->fgap;
  constexpr int Passes = 2000;
  const auto start = std::chrono::steady_clock::now();
  // Running the filling through app.raise makes it a handler to the runtime, which lets the view
  // hold its update until the end; the same calls made directly would be mirrored one by one.
  app.raise([&] {
    g.setRows(0);
    g.addItem("Pass\tInfeed\tTotal");
    g.addItem("\tmm\tmm");
    // Each pass makes 8 calls on the grid: an added row, a row choice, and a column choice and an
    // alignment for three columns. That is 16,000 calls, and rewriting a growing table at each
    // would make the time grow with the square of the rows.
    for (int pass = 1; pass <= Passes; ++pass) {
      g.addItem(std::to_string(pass) + "\t0.1\t0.1");
      g.setRow(g.rows() - 1);
      for (int col = 0; col < 3; ++col) {
        g.setCol(col);
        g.setCellAlignment(forms::Alignment::Center);
      }
    }
    g.setFixedRows(2);
    g.setRow(2);
    g.setCol(0);
  });
  const auto took = std::chrono::steady_clock::now() - start;
  // Rewriting the table at every change took 33 s for these rows.
  EXPECT_LT(took, std::chrono::seconds(2));
  auto* table = widget<QTableWidget>(g);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), Passes + 2);
  // Two heading rows precede the passes, so pass 2000 stands in row 2001, the last of 2002.
  EXPECT_EQ(table->item(Passes + 1, 0)->text(), QString::number(Passes));
  // The alignment also holds vertical bits, so the horizontal part is masked out before it is
  // compared.
  EXPECT_EQ(table->item(Passes + 1, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(table->currentRow(), 2);
}

TEST_F(QtViewTest, ABoldCurrentCellIsDrawnBold) {
  forms::Grid& g = form->fgap;
  g.setRows(0);
  // Rows 1 and 2 hold the same text, so a difference in their dark pixels comes from the bold font
  // and not from other letters.
  for (const char* row : {"Profile\tId", "ISO metric\tM", "ISO metric\tM", "UN\tUN"}) g.addItem(row);
  g.setFixedRows(1);
  g.setFixedCols(0);
  g.setRow(1);
  for (int col : {0, 1}) {
    g.setCol(col);
    g.setCellFontBold(true);
  }
  g.setRow(3);  // the current cell is drawn highlighted: away from the rows compared
  auto* table = widget<QTableWidget>(g);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->item(1, 0)->font().bold());
  EXPECT_FALSE(table->item(2, 0)->font().bold());
  testsupport::TemporaryFolder folder("qtview-grid");
  const QString file = QString::fromStdString((folder / "bold-cell.png").string());
  ASSERT_TRUE(qtview::renderToPng(view, *form, file));
  const QImage image(file);
  // Maps a cell from the viewport to the window, whose coordinates the image uses, and trims two
  // pixels on each side so that grid lines do not count as ink.
  auto cellRect = [&](int row) {
    const QRect r = table->visualItemRect(table->item(row, 0));
    return QRect(table->viewport()->mapTo(window, r.topLeft()), r.size()).adjusted(2, 2, -2, -2);
  };
  // The bold cell needs over a tenth more ink, so a few differing pixels do not pass for bold:
  // with 200 dark pixels in the plain cell it must have more than 220.
  EXPECT_GT(inkOf(image, cellRect(1)), inkOf(image, cellRect(2)) * 11 / 10);
  g.setRow(1);
  g.setCol(0);
  g.setCellFontBold(false);
  EXPECT_FALSE(table->item(1, 0)->font().bold());
}

TEST_F(QtViewTest, AClickOnTheHeadingRowOrBelowTheRowsLeavesTheCurrentRow) {
  forms::Grid& g = form->fgap;
  std::vector<int> clickedRows;
  // Records the runtime's current row at the moment of the click. Clicks on the heading and below
  // the rows do raise Click, but still report row 2, which the first click chose.
  g.Click = [&] { clickedRows.push_back(g.row()); };
  g.setRows(0);
  for (const char* row : {"Pass\tap", "1\t0.25", "2\t0.20"}) g.addItem(row);
  g.setFixedRows(1);
  g.setFixedCols(0);
  auto* table = widget<QTableWidget>(g);
  auto centreOf = [&](int row) { return table->visualItemRect(table->item(row, 1)).center(); };
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centreOf(2));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centreOf(0));
  const QPoint below(centreOf(2).x(), table->viewport()->height() - 3);
  // Makes sure that the point really lies below the last row; in a shorter grid it could hit a
  // cell, and the click would then prove nothing about the empty area.
  ASSERT_EQ(table->itemAt(below), nullptr);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(clickedRows, (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(table->currentRow(), 2);  // the view shows the runtime's current cell again
}

// A screen reader or an AT-SPI tool runs a widget's accessibility action ("Toggle") instead of
// clicking it: each must reach the runtime as the user's click, with the option group's rules.
TEST_F(QtViewTest, AnAccessibilityActionOnAnOptionOrACheckBoxIsTheUsersClick) {
  // A null event means that the step makes no claim about events, just about what is checked. The
  // steps of one case build on each other: option 1 is chosen while option 2 is still selected
  // from the step before.
  struct Step {
    forms::Control* control;
    const char* event;
    std::vector<bool> checked;  // optShape(0..2), chkWiper: in the runtime and on the screen alike
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"another option of the group",
       {{&form->optShape(2), "optShape_Click 2", {false, false, true, false}},
        {&form->optShape(1), "optShape_Click 1", {false, true, false, false}}}},
      {"the selected option stays selected", {{&form->optShape(0), nullptr, {true, false, false, false}}}},
      {"a check box, on and off",
       {{&form->chkWiper, "chkWiper_Click 1", {true, false, false, true}},
        {&form->chkWiper, "chkWiper_Click 0", {true, false, false, false}}}},
  };
  // Reads the runtime and the widgets separately, so a widget that Qt toggled by itself without
  // the runtime's agreement shows up as a difference between the two lists.
  auto checkedNow = [&] {
    std::vector<bool> runtime, screen;
    for (int i = 0; i < 3; ++i) {
      runtime.push_back(form->optShape(i).value());
      screen.push_back(widget<QAbstractButton>(form->optShape(i))->isChecked());
    }
    runtime.push_back(form->chkWiper.value() == forms::CheckBox::Checked);
    screen.push_back(widget<QAbstractButton>(form->chkWiper)->isChecked());
    return std::pair{runtime, screen};
  };
  auto action = [](const QString& name) {
    // The name is captured by value because the returned function outlives the call that made it.
    // It returns false when the widget does not offer the action, so the step fails instead of
    // passing untested.
    return [name](QAbstractButton& button) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&button);
      if (!a || !a->actionInterface() || !a->actionInterface()->actionNames().contains(name)) return false;
      a->actionInterface()->doAction(name);
      return true;
    };
  };
  const struct {
    const char* name;
    std::function<bool(QAbstractButton&)> take;
  } routes[] = {
      {"mouse",
       [](QAbstractButton& button) {
         QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));  // the indicator
         return true;
       }},
      {"Toggle", action(QAccessibleActionInterface::toggleAction())},  // what Qt offers for both boxes
  };
  for (const auto& route : routes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(route.name) + ": " + c.name);
      // Each case starts from option 0 selected and the check box off, whatever the route or case
      // before left behind; choosing option 0 also deselects the other options of its group.
      form->optShape(0).setValue(true);
      form->chkWiper.setValue(forms::CheckBox::Unchecked);
      for (const Step& step : c.steps) {
        auto* button = widget<QAbstractButton>(*step.control);
        // Cleared for each step and after the reset above, so an event found later comes from this
        // action.
        form->events.clear();
        ASSERT_TRUE(route.take(*button)) << "the widget offers no such action";
        EXPECT_EQ(checkedNow().first, step.checked);
        EXPECT_EQ(checkedNow().second, step.checked);
        if (step.event) {
          EXPECT_NE(std::find(form->events.begin(), form->events.end(), step.event), form->events.end())
              << step.event;
        }
      }
    }
  }
}

// A screen reader names an option button a radio button, as a user sees it, though the runtime and not
// Qt keeps its group; a check box stays a check box.
TEST_F(QtViewTest, AnOptionIsARadioButtonToAScreenReader) {
  // Selecting the middle option lets the loop tell a real checked state from one that is the same
  // for all three options.
  form->optShape(1).setValue(true);
  auto face = [&](forms::Control& control) {
    return QAccessible::queryAccessibleInterface(widget<QWidget>(control));
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    QAccessibleInterface* option = face(form->optShape(i));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->role(), QAccessible::RadioButton);
    EXPECT_TRUE(option->state().checkable);
    EXPECT_EQ(option->state().checked, i == 1);
    EXPECT_EQ(option->text(QAccessible::Name), widget<QAbstractButton>(form->optShape(i))->text());
  }
  EXPECT_EQ(face(form->chkWiper)->role(), QAccessible::CheckBox);
}

// Shows a LayeredMenuForm and works on the menu bar of its window. The form records its menu
// clicks in a list, which the tests compare with what the mouse did on the bar.
class QtMenuTest : public QtTest {
 protected:
  void SetUp() override {
    form = app.create<LayeredMenuForm>();
    form->show();
    window = view.windowOf(*form);
    ASSERT_NE(window, nullptr);
  }
  // An entry with a drop-down can carry its name on the menu instead of the action, so both are
  // compared. Gives null when no entry has the name. Ask again after a menu change instead of
  // keeping the action.
  QAction* barItem(const char* name) {
    for (QAction* action : window->menuBar()->actions())
      if (action->objectName() == name || (action->menu() && action->menu()->objectName() == name))
        return action;
    return nullptr;
  }
  std::shared_ptr<LayeredMenuForm> form;
  qtview::FormWindow* window = nullptr;
};

TEST_F(QtMenuTest, TheWindowsOwnMenusStandBetweenFileAndOptions) {
  QStringList captions;
  for (QAction* action : window->menuBar()->actions()) captions << action->text();
  EXPECT_EQ(captions, (QStringList{"&File", "&Values", "F&ormula", "&Options", "&Help"}));
}

TEST_F(QtMenuTest, AMenuWithoutItemsIsACommandOfOneClickPerClickAndNoneOnHover) {
  QAction* formula = barItem("mnuFormula");
  ASSERT_NE(formula, nullptr);
  EXPECT_EQ(formula->menu(), nullptr);  // no empty drop-down
  QMenuBar* bar = window->menuBar();
  const QPoint centre = bar->actionGeometry(formula).center();
  QTest::mouseMove(bar, centre);
  // Moving to the neighbour and back enters the entry a second time, so a command that ran on
  // hover would have left clicks behind.
  QTest::mouseMove(bar, bar->actionGeometry(barItem("mnuHelp")).center());
  QTest::mouseMove(bar, centre);
  EXPECT_TRUE(form->clicks.empty());
  QTest::mouseClick(bar, Qt::LeftButton, {}, centre);
  QTest::mouseClick(bar, Qt::LeftButton, {}, centre);
  EXPECT_EQ(form->clicks, (std::vector<std::string>{"mnuFormula_Click", "mnuFormula_Click"}));
  form->mnuFormula.setEnabled(false);
  // Lets a change of the menu bar that waits in the event queue happen first; the entry is then
  // looked up anew, since the action held above may no longer be the one on the bar.
  QCoreApplication::processEvents();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(barItem("mnuFormula")).center());
  EXPECT_EQ(form->clicks.size(), 2u);
}

TEST_F(QtMenuTest, ManyMenuChangesLeaveAsManyMenusAsBefore) {
  // Menus given up with deleteLater still count as children until their deletion is delivered, so
  // both steps are needed before the menus are counted. The first call does the same for leftovers
  // from building the window.
  auto settle = [] {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  settle();
  const auto before = window->findChildren<QMenu*>().size();
  for (int i = 0; i < 200; ++i) {
    form->mnuOptionsInch.click();
    settle();
  }
  EXPECT_TRUE(!form->mnuOptionsInch.checked());
  EXPECT_EQ(window->findChildren<QMenu*>().size(), before);
  EXPECT_EQ(barItem("mnuOptions")->menu()->actions().front()->isChecked(), false);
}

TEST_F(QtViewTest, AnAutoSizedLabelOfSeveralLinesShowsEveryLine) {
  qtview::QtServices qtServices(view);
  forms::Font font;
  font.size = 10;
  const forms::TextExtent widest = qtServices.textExtent(font, "Kc1 = 1500 N/mm2");
  // The text has three lines, split once by a carriage return with line feed and once by a line
  // feed alone. Both must count as one break, and the width must be that of the longest line, not
  // of the whole text.
  const forms::TextExtent block = qtServices.textExtent(font, "mc = 0.25\r\nKc1 = 1500 N/mm2\nhex");
  EXPECT_EQ(block.width, widest.width);
  // Each further line adds a line's height; the accent room above the first is there once.
  const int line = qtServices.textExtent(font, "a\nb").height - qtServices.textExtent(font, "a").height;
  EXPECT_EQ(block.height, widest.height + 2 * line);
  form->lblfn.setAutoSize(true);
  form->lblfn.setCaption("Avc = 1.12\r\nBvc = -0.021  mc = 0.25\r\nhex = 0.21 mm\r\nKr = 45 deg");
  auto* label = widget<QLabel>(form->lblfn);
  // heightForWidth gives the height the text needs at the label's present width. A wrapped line
  // would raise it above the label's height, so this finds both a label too narrow and one too
  // low.
  EXPECT_LE(label->heightForWidth(label->width()), label->height());  // no line wraps, none is cut
  EXPECT_GT(label->height(), 3 * label->fontMetrics().height());
  // Hands the application the fixture's services, which outlive the test body, before the local
  // qtServices is destroyed.
  app.setServices(services);
}

// A picture box that reaches over the status bar, created after it.
class CoveredBarForm : public forms::Form {
 public:
  // The box is 6000 twips high in a form of 4000, so it runs past the lower edge and across the
  // place of the status bar.
  CoveredBarForm() : Form("frmCoveredBar") {
    setWidth(6000);
    setHeight(4000);
    sbBar.addPanel(3000, "Ready");
    picBox.move(0, 0, 6000, 6000);
    picBox.setBackColor(forms::rgb(255, 0, 0));
  }
  forms::StatusBar sbBar{*this, "sbBar"};
  forms::PictureBox picBox{*this, "picBox"};
};

TEST_F(QtTest, TheStatusBarStaysAboveAContainerThatReachesIntoIt) {
  auto covered = app.create<CoveredBarForm>();
  covered->show();
  qtview::FormWindow* window = view.windowOf(*covered);
  ASSERT_NE(window, nullptr);
  QWidget* bar = window->widgetOf(&covered->sbBar);
  ASSERT_NE(bar, nullptr);
  // childAt gives the topmost widget at the point, which may be a part inside the bar; the check
  // therefore accepts the bar itself or a descendant of it.
  QWidget* shown = window->client()->childAt(bar->geometry().center());
  EXPECT_TRUE(shown == bar || bar->isAncestorOf(shown));
  // The bar is opaque: the red box does not show through it.
  const QImage image = qtview::renderImage(view, *covered);
  const QPoint inBar = bar->mapTo(window, QPoint(bar->width() - 3, 1));
  EXPECT_NE(image.pixelColor(inBar), QColor(255, 0, 0));
}

// A sizable window designed larger than the screen, that keeps a button at its right edge.
class OversizedForm : public forms::Form {
 public:
  // At 15 twips per pixel the inner size is 4000 by 3000 pixels; the test relies on the screen
  // being smaller than that.
  explicit OversizedForm(forms::FormBorderStyle style) : Form("frmOversized") {
    setBorderStyle(style);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    resizeInner(60000, 45000);
  }
  forms::CommandButton cmdEdge{*this, "cmdEdge"};

 protected:
  // Keeps the button 1500 twips from the right edge, and at 0 when the form is narrower than that.
  // Its place thus tells which width the form last learned: at 60000 twips it stands at 58500.
  void Form_Resize() override { cmdEdge.move(std::max(0, scaleWidth() - 1500), 120, 1200, 400); }
};

// A sizable window opens inside the screen, and the form learns the size it got as from a user's
// resize; a fixed-size window keeps its design.
TEST_F(QtTest, ASizableWindowLargerThanTheScreenOpensInsideIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  auto sizable = app.create<OversizedForm>(forms::FormBorderStyle::Sizable);
  sizable->show();
  // The size the window got can reach the form through queued events, so they are delivered before
  // the form's width is read.
  QCoreApplication::processEvents();
  qtview::FormWindow* window = view.windowOf(*sizable);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(area.contains(window->geometry()))
      << window->geometry().width() << "x" << window->geometry().height();
  EXPECT_LT(sizable->scaleWidth(), 60000);
  // Whole pixels and twips need not divide evenly, so a difference of one pixel, 15 twips, is
  // allowed.
  EXPECT_NEAR(sizable->scaleWidth(), 15 * window->width(), 15);
  EXPECT_EQ(sizable->cmdEdge.left(), sizable->scaleWidth() - 1500);
  sizable->unload();

  auto fixed = app.create<OversizedForm>(forms::FormBorderStyle::FixedSingle);
  fixed->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(fixed->scaleWidth(), 60000);
  EXPECT_EQ(view.windowOf(*fixed)->width(), 4000);
}

// A caption row as the calculators place one: a label one text line tall on a white window.
class CaptionForm : public forms::Form {
 public:
  // The label is 255 twips high, which is 17 pixels. Form and label are both white, so every
  // darker pixel in a picture of the label belongs to its text.
  CaptionForm() : Form("frmCaption") {
    setWidth(6000);
    setHeight(2000);
    setBackColor(forms::colors::White);
    lblCaption.move(120, 120, 4500, 255);
    lblCaption.setBackColor(forms::colors::White);
  }
  forms::Label lblCaption{*this, "lblCaption"};
};

// The ink on a white image: how much darker than white its pixels are, added up.
int inkOf(const QImage& image) {
  // Adds up darkness instead of counting dark pixels, so the soft edges of letters count in part:
  // a grey of 155 adds 100. The sum does not depend on where the text stands, which lets a label
  // be compared with a differently placed drawing.
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  return ink;
}

// The accents of capitals stand above the font's ascent, where the label's edge would cut them off.
TEST_F(QtTest, ALabelDrawsTheAccentsOfItsCapitalsWhole) {
  auto form = app.create<CaptionForm>();
  form->show();
  auto* label = qobject_cast<QLabel*>(view.windowOf(*form)->widgetOf(&form->lblCaption));
  ASSERT_NE(label, nullptr);
  for (const char* caption : {"\u0158ezn\u00E1 rychlost (Vc):", "\u00D6l mit EP-Zus\u00E4tzen",
                              "\u00C1ngulo de h\u00E9lice:", "Cutting speed (Vc):"}) {
    SCOPED_TRACE(caption);
    form->lblCaption.setCaption(caption);
    // The reference is 20 pixels taller than the label and its baseline is 10 pixels lower than
    // the ascent alone would put it, so accents above the ascent have room. An accent cut off in
    // the label makes its sum smaller than this one.
    QImage whole(label->width(), label->height() + 20, QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, 10 + label->fontMetrics().ascent()), QString::fromUtf8(caption));
    // Ends the drawing before the image is read, since the painter would otherwise still be active
    // on it.
    painter.end();
    EXPECT_EQ(inkOf(label->grab().toImage()), inkOf(whole));
  }
}

// A container scrolled by a bar whose range runs from a larger Min down to a smaller Max.
class DownwardScrollForm : public forms::Form {
 public:
  // Qt's scroll bar wants a minimum that is not above its maximum, so the view has to turn this
  // range round. The value is set last, when Min and Max already take in 1200.
  DownwardScrollForm() : Form("frmDownwardScroll") {
    setWidth(6000);
    setHeight(4000);
    scrBar.move(5000, 0, 255, 3000);
    scrBar.setOrientation(forms::Orientation::Vertical);
    scrBar.setMin(1200);
    scrBar.setMax(600);
    scrBar.setSmallChange(100);
    scrBar.setLargeChange(300);
    scrBar.setValue(1200);
  }
  forms::ScrollBar scrBar{*this, "scrBar"};
};

TEST_F(QtTest, AScrollBarFromALargerMinStartsAtTheTopAndItsLowerArrowMovesTowardsMax) {
  auto form = app.create<DownwardScrollForm>();
  form->show();
  auto* bar = qobject_cast<QScrollBar*>(view.windowOf(*form)->widgetOf(&form->scrBar));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), bar->minimum()) << "the thumb at the top";
  // triggerAction takes the path of a user's action on the bar. The value runs from 1200 to 1100
  // by the small change, to 800 by the large change of 300, and to 600 at the end of the range.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the lower arrow
  EXPECT_EQ(form->scrBar.value(), 1100);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // the trough below the thumb
  EXPECT_EQ(form->scrBar.value(), 800);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(form->scrBar.value(), 600);
  form->scrBar.setValue(1200);
  EXPECT_EQ(bar->value(), bar->minimum()) << "a value set by the program shows at the top again";
}

// A picture of one colour, as a PNG file.
forms::Picture solidPicture(const QString& file, QSize size, const QColor& colour) {
  // PNG keeps the colours exactly, so the pixels on the screen can be compared with the given
  // colour. The file's folder has to exist at least until the picture is read.
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  image.save(file, "PNG");
  return forms::loadPicture(file.toStdString());
}

// Counts exact matches alone: a pixel that scaling blended with its neighbour is not counted, so a
// blurred edge would lower the number.
int pixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

// A plain test without the fixture, because the fixture fixes the view at 96 dots per inch. At 144
// the picture grows by 144 / 96 = 1.5, from 60 by 16 to 90 by 24 pixels, and 2160 pixels must be
// red instead of 960.
TEST(QtViewPictureTest, AButtonShowsItsPictureAtThePicturesSizeScaledLikeTheWindow) {
  QTemporaryDir folder;
  const QColor red(255, 0, 0);
  const forms::Picture picture = solidPicture(folder.filePath("Turning.png"), QSize(60, 16), red);
  struct Case {
    const char* name;
    double dotsPerInch;
    QSize shown;
  } cases[] = {
      {"at 96 dpi as drawn", 96, QSize(60, 16)},
      {"at 144 dpi half as large again", 144, QSize(90, 24)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: locals are destroyed in reverse, so the form goes before the view, the
    // view before the application and the application before its services.
    forms::TestServices services;
    forms::Application app(services);
    qtview::QtView view(app, c.dotsPerInch);
    auto form = app.create<DemoForm>();
    // The form is loaded but not shown; rendering works from the loaded form, so no window has to
    // appear on the screen.
    form->load();
    form->cmdBack.setCaption("");
    form->cmdBack.setPicture(picture);
    const QImage image = qtview::renderImage(view, *form);
    auto* button = qobject_cast<QPushButton*>(view.windowFor(*form).widgetOf(&form->cmdBack));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->iconSize(), c.shown);
    EXPECT_EQ(pixelsOf(image, red), c.shown.width() * c.shown.height());  // whole, nothing else is red
  }
}

class LookTest : public QtTest {};

// The design's fonts need not exist on the machine, so the test asks for size, weight and two
// different families, not for a certain name. Pure blue also shows that the colour channels keep
// their order: swapped, it would come out red.
TEST_F(LookTest, DesignFontsMapToAFontOfTheMachineAtTheSamePointSize) {
  forms::Font design;
  design.name = "MS Sans Serif";
  design.size = 8.25;
  design.bold = true;
  QFont f = qtview::mapFont(design);
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 8.25);
  EXPECT_TRUE(f.bold());
  EXPECT_NE(qtview::familyFor("MS Sans Serif"), qtview::familyFor("Courier New"));
  EXPECT_EQ(qtview::mapColor(forms::rgb(0, 0, 255), QPalette()), QColor(0, 0, 255));
}

// Descriptions and patterns alternate between the bars. A description that already ends in its
// pattern is not given it twice, otherwise the pattern is added in parentheses; semicolons inside
// a pattern become spaces, and a double semicolon joins the filters.
TEST_F(LookTest, FileFiltersBecomeQtFilters) {
  EXPECT_EQ(qtview::qtFilter("RichTextFormat (*.rtf)|*.rtf"), "RichTextFormat (*.rtf)");
  EXPECT_EQ(qtview::qtFilter("Excel|*.xls|Pictures|*.gif;*.jpg"), "Excel (*.xls);;Pictures (*.gif *.jpg)");
}

}  // namespace

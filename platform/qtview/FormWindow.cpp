// SPDX-License-Identifier: MIT
#include "platform/qtview/FormWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

#include "platform/forms/AccessibleName.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Control.h"
#include "platform/forms/Grid.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"
#include "platform/qtview/ControlWidgets.h"
#include "platform/qtview/KeyCodes.h"
#include "platform/qtview/Look.h"
#include "platform/qtview/MenuBuilder.h"
#include "platform/qtview/QtView.h"

namespace qtview {

using forms::ControlKind;
using forms::Property;

// Shows one runtime form as a top-level Qt window and carries the user's input back to it.
// Building creates the widgets, sets their parents and stacking, then applies properties, flags,
// menus and size; later, applyForm and applyControl pass on single property changes. In the other
// direction, Qt signals and filtered events end in userInput, which dispatches the runtime's
// action and then brings the widget and the focus in line with the result. While view_.applying()
// holds, changes come from the view itself and are not reported as input. Once detached_ is set,
// input no longer reaches the form.
FormWindow::FormWindow(forms::Form& form, QtView& view) : QWidget(nullptr), form_(form), view_(view) {
  setObjectName(QString::fromStdString(form.name()));
  setAccessibleDescription(QString::fromStdString(form.name()));
  build();
}

// A null control gives nullptr too, because only real controls are entered as keys. userInput,
// syncFocus and handleMouse rely on this when the form itself is meant.
QWidget* FormWindow::widgetOf(const forms::Control* control) const {
  auto it = widgets_.find(control);
  return it != widgets_.end() ? it->second : nullptr;
}

// ---- Building ----

void FormWindow::build() {
  menuBar_ = new QMenuBar(this);  // owned by the window
  client_ = new QWidget(this);
  client_->setObjectName("client");
  // The client area and the window are filtered without an entry in watched_, so eventFilter gives
  // them a null control, which stands for the form itself.
  client_->installEventFilter(this);
  installEventFilter(this);
  for (forms::Control* c : form_.controls()) createWidget(*c);
  // Containers may be declared after what they hold: parents are set once every widget exists.
  for (forms::Control* c : form_.controls()) {
    QWidget* w = widgetOf(c);
    if (!w) continue;
    QWidget* parent = c->container() ? widgetOf(c->container()) : nullptr;
    // Each widget starts under client_, so a control whose container has no widget simply stays
    // there.
    if (parent && w->parentWidget() != parent) w->setParent(parent);
  }
  // Labels, images and lines lie under the controls that are windows, keeping their own order.
  const auto& all = form_.controls();
  // lower() puts a widget beneath all its siblings, so the last one lowered ends up lowest. With
  // labels A and B declared in that order, B is lowered first and A then goes beneath it, which
  // keeps A under B.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (QWidget* w = widgetOf(*it); w && isLightweight(**it)) w->lower();
  // A status bar along the window's edge stays above any control that reaches into it (a container
  // that scrolls under it), as the platform draws its aligned bars.
  for (forms::Control* c : all)
    if (QWidget* w = widgetOf(c); w && c->kind() == ControlKind::StatusBar) w->raise();
  // Properties follow the parents because QWidget::setParent hides a widget and moves it to (0,
  // 0); geometry or visibility applied earlier would be lost.
  for (forms::Control* c : form_.controls())
    if (QWidget* w = widgetOf(c)) applyAll(*c, *w, view_.scale());
  applyFlags();
  for (Property p : {Property::Caption, Property::BackColor, Property::Enabled, Property::Picture})
    applyForm(p);
  rebuildMenus();
  applySize();
}

void FormWindow::createWidget(forms::Control& control) {
  // The qualified name is needed, since this method hides the free function of the same name. It
  // returns nullptr for controls without a widget, which then get no entry and no connections.
  QWidget* w = qtview::createWidget(control, client_);
  if (!w) return;
  widgets_[&control] = w;
  watch(w, &control);
  // An item view receives its mouse events on the viewport, not on the table widget itself, so
  // both objects lead to the same control.
  if (auto* table = qobject_cast<QTableWidget*>(w)) watch(table->viewport(), &control);
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // The line edit exists only while the combo box is editable, so it is looked up when its text
    // changes rather than here. Repeated calls cost nothing, as watch() ignores an object it
    // already knows.
    connect(combo, &QComboBox::editTextChanged, combo, [this, combo] {
      if (combo->lineEdit()) watch(combo->lineEdit(), watched_[combo]);
    });
  }
  connectInput(control, w);
}

void FormWindow::watch(QObject* object, forms::Control* control) {
  if (watched_.count(object)) return;
  watched_[object] = control;
  object->installEventFilter(this);
}

void FormWindow::applyFlags() {
  Qt::WindowFlags f = Qt::Window;
  switch (form_.borderStyle()) {
    case forms::FormBorderStyle::None:
      f |= Qt::FramelessWindowHint;
      break;
    case forms::FormBorderStyle::FixedToolWindow:
    case forms::FormBorderStyle::SizableToolWindow:
      // Tool and Dialog replace the window type rather than being added to it; both already
      // contain the Qt::Window bit.
      f = Qt::Tool;
      break;
    case forms::FormBorderStyle::FixedDialog:
      f = Qt::Dialog;
      break;
    default:
      if (!form_.showInTaskbar()) f = Qt::Dialog;
      break;
  }
  // CustomizeWindowHint switches off Qt's default title bar hints, so the system menu and the
  // buttons appear only where they are added below. Without a control box the window has no close
  // button either.
  f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form_.controlBox()) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form_.minButton() && f == (f | Qt::Window)) f |= Qt::WindowMinimizeButtonHint;
  bool sizable = form_.borderStyle() == forms::FormBorderStyle::Sizable ||
                 form_.borderStyle() == forms::FormBorderStyle::SizableToolWindow;
  // The maximize button needs a sizable border as well: a fixed-size form gets none even if its
  // maxButton() is set.
  if (form_.maxButton() && sizable) f |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(f);
}

void FormWindow::applySize() {
  const Scale& s = view_.scale();
  int menu = form_.menuBar().empty() ? 0 : s.px(view_.frameMetrics(form_).menuBar);
  // Kept for resizeEvent, tellRuntimeOfSize and rebuildMenus. It must be set before the resize
  // below, which can call resizeEvent at once on a visible window.
  menuHeight_ = menu;
  // The form's scale size covers the client area only, so the menu's height is added on top. An
  // inner height of 300 pixels with a 20 pixel menu gives a window 320 high, with the client at y
  // 20.
  QSize size(s.px(form_.scaleWidth()), s.px(form_.scaleHeight()) + menu);
  bool sizable = form_.borderStyle() == forms::FormBorderStyle::Sizable ||
                 form_.borderStyle() == forms::FormBorderStyle::SizableToolWindow;
  if (sizable) {
    // setFixedSize pins both the minimum and the maximum, so a form that was fixed before could
    // not be resized until these limits are lifted.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size);
  } else {
    setFixedSize(size);
  }
  menuBar_->setGeometry(0, 0, size.width(), menu);
  menuBar_->setVisible(menu > 0);
  client_->setGeometry(0, menu, size.width(), size.height() - menu);
}

void FormWindow::placeForFirstShow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect screenArea = screen ? screen->availableGeometry() : QRect();
  // Shrinking comes first, so that the centring below works with the final size.
  if (screenArea.isValid()) fitIntoScreen(screenArea);
  const Scale& s = view_.scale();
  QRect frame(0, 0, width(), height());
  QRect area;
  switch (form_.startUpPosition()) {
    case forms::StartUpPosition::Manual:
      move(s.px(form_.left()), s.px(form_.top()));
      return;
    case forms::StartUpPosition::CenterOwner: {
      // Without an owner of its own, the form is centred on the active form. If that is this form,
      // or has no visible window, the case falls through to the centre of the screen.
      forms::Form* owner = form_.owner() ? form_.owner() : view_.app().activeForm();
      FormWindow* ownerWindow = owner && owner != &form_ ? view_.windowOf(*owner) : nullptr;
      if (ownerWindow && ownerWindow->isVisible()) {
        area = ownerWindow->frameGeometry();
        break;
      }
      [[fallthrough]];
    }
    case forms::StartUpPosition::CenterScreen:
      area = screenArea;
      break;
    // No move at all leaves the position to the window system.
    case forms::StartUpPosition::WindowsDefault:
      return;
  }
  if (!area.isValid()) return;
  // Moves the window's centre onto the area's centre. A 400 x 300 window on a 1920 x 1080 area at
  // the origin has its centre at (199, 149) against (959, 539), so it opens at (760, 390).
  QRect placed = frame.translated(area.center() - frame.center());
  // Centred on a small owner, a large window would reach off the screen.
  if (screenArea.isValid()) {
    // Right and bottom are limited before left and top, so a window larger than the screen keeps
    // its top left corner visible. A 2000 pixel wide window centred on a 1920 pixel screen starts
    // at -40, is pushed to -80 by the right edge and then set to 0 by the left.
    placed.moveRight(std::min(placed.right(), screenArea.right()));
    placed.moveBottom(std::min(placed.bottom(), screenArea.bottom()));
    placed.moveLeft(std::max(placed.left(), screenArea.left()));
    placed.moveTop(std::max(placed.top(), screenArea.top()));
  }
  move(placed.topLeft());
}

// A sizable window larger than the screen opens at the screen's size; the runtime learns its inner
// size as from the user's resize, once the window is shown. A fixed-size window keeps its design.
void FormWindow::fitIntoScreen(const QRect& screenArea) {
  const bool sizable = form_.borderStyle() == forms::FormBorderStyle::Sizable ||
                       form_.borderStyle() == forms::FormBorderStyle::SizableToolWindow;
  if (!sizable) return;
  const Scale& s = view_.scale();
  const forms::FrameMetrics frame = view_.frameMetrics(form_);
  // The room left for the window's contents: the frame's two sides, title and bottom are taken off
  // the screen area, as size() does not include them.
  const QSize room(screenArea.width() - s.px(2 * frame.sides),
                   screenArea.height() - s.px(frame.title + frame.bottom));
  // Each dimension is limited separately: 1200 x 900 in a room of 1000 x 1000 becomes 1000 x 900.
  // An empty result means the frame alone fills the screen, and the design size is kept.
  const QSize fitted = size().boundedTo(room);
  if (fitted == size() || fitted.isEmpty()) return;
  resize(fitted);
  // tellRuntimeOfSize does nothing while the window is hidden, so the report waits for the event
  // loop. With this as the context object, the call is dropped if the window is destroyed first.
  QTimer::singleShot(0, this, [this] { tellRuntimeOfSize(); });
}

// ---- Mirroring the runtime ----

void FormWindow::applyForm(Property property) {
  switch (property) {
    case Property::Caption:
      setWindowTitle(QString::fromStdString(form_.caption()));
      setAccessibleName(windowTitle());
      nameByLabels();
      break;
    case Property::BackColor: {
      QPalette p = client_->palette();
      p.setColor(QPalette::Window, mapColor(form_.backColor(), *client_));
      client_->setPalette(p);
      // Without auto fill, a plain child widget does not paint its palette's Window colour, and
      // the form's back colour would not show.
      client_->setAutoFillBackground(true);
      break;
    }
    case Property::Enabled:
      setEnabled(form_.enabled());
      break;
    case Property::Picture:
      // An empty icon changes nothing: the window keeps the icon it has.
      if (!form_.icon().empty()) setWindowIcon(QIcon(QString::fromStdString(form_.icon().file)));
      break;
    case Property::Geometry:
      applySize();
      // Only a manually placed, visible window follows the form's left and top. Before the first
      // show, placeForFirstShow sets the position; with the other start positions a geometry
      // change affects the size alone.
      if (form_.startUpPosition() == forms::StartUpPosition::Manual && isVisible())
        move(view_.scale().px(form_.left()), view_.scale().px(form_.top()));
      break;
    case Property::Style:
      // setWindowFlags hides a window that is showing, so a style change is taken up only while
      // the window is not visible.
      if (!isVisible()) {
        applyFlags();
        applySize();
      }
      break;
    default:
      break;
  }
}

void FormWindow::applyControl(forms::Control& control, Property property) {
  // Menu controls have no widget of their own, so a change to any of them rebuilds the whole bar.
  if (control.kind() == ControlKind::Menu) {
    scheduleMenuRebuild();
    return;
  }
  QWidget* w = widgetOf(&control);
  if (!w) return;
  if (property == Property::Container) {
    QWidget* parent = control.container() ? widgetOf(control.container()) : client_;
    w->setParent(parent ? parent : client_);
    // A new parent hides the widget and resets its position, so everything is applied again, not
    // just the container.
    applyAll(control, *w, view_.scale());
    return;
  }
  applyProperty(control, *w, property, view_.scale());
  // Boxes and lists are called by their labels: a label's change renames them.
  if (control.kind() == ControlKind::Label || control.kind() == ControlKind::Frame) nameByLabels();
}

void FormWindow::nameByLabels() {
  // A control's name can come from a label elsewhere on the form, so the names are worked out anew
  // for every control that is named that way.
  for (forms::Control* c : form_.controls())
    if (QWidget* w = forms::namedByLabel(*c) ? widgetOf(c) : nullptr)
      w->setAccessibleName(QString::fromStdString(forms::accessibleNameOf(*c)));
}

void FormWindow::syncFocus() {
  // With no active control, or one that is hidden or disabled, the focus stays where it is. The
  // reason given is not MouseFocusReason, so eventFilter does not take this move for a click.
  QWidget* w = widgetOf(form_.activeControl());
  if (w && w->isVisible() && w->isEnabled() && QApplication::focusWidget() != w)
    w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::scheduleMenuRebuild() {
  // A menu item's own handler may change the menus: rebuild once that handler has returned.
  if (menuRebuildPending_) return;
  // Several menu changes before the next turn of the event loop share one rebuild. The flag is
  // cleared before rebuilding, so a later change can schedule another.
  menuRebuildPending_ = true;
  QTimer::singleShot(0, this, [this] {
    menuRebuildPending_ = false;
    if (!detached_) rebuildMenus();
  });
}

void FormWindow::rebuildMenus() {
  if (!form_.isLoaded()) return;
  // The bar's clear() deletes its own actions but not the menus it made: they go with their items.
  menuBar_->clear();
  for (QMenu* old : menus_) old->deleteLater();
  menus_.clear();
  // Menu items pass a null control because they have no widget to refresh; userInput then only
  // runs the click and restores the focus.
  auto chosen = [this](forms::Menu& item) { userInput(nullptr, [&item] { item.click(); }); };
  for (forms::Menu* top : form_.menuBar()) {
    const QString caption = QString::fromStdString(top->caption());
    if (!hasVisibleItems(*top)) {
      // A menu without items is a command on the bar: one Click per click, no drop-down.
      QAction* command = menuBar_->addAction(caption);
      command->setObjectName(QString::fromStdString(top->displayName()));
      command->setEnabled(top->enabled());
      connect(command, &QAction::triggered, this, [top, chosen] { chosen(*top); });
      continue;
    }
    QMenu* menu = menuBar_->addMenu(caption);
    menus_.push_back(menu);
    menu->setObjectName(QString::fromStdString(top->displayName()));
    menu->setEnabled(top->enabled());
    // Opening the drop-down is the top menu's own click; the items inside it report through
    // chosen.
    connect(menu, &QMenu::aboutToShow, this, [this, top] { userInput(nullptr, [top] { top->click(); }); });
    qtview::fillMenu(*menu, *top, chosen);
  }
  // The size is applied only when the bar appears or disappears. Doing it on each rebuild would
  // undo a size the user has given the window.
  if ((menuHeight_ > 0) != !form_.menuBar().empty()) applySize();
}

// ---- The user's input ----

void FormWindow::userInput(forms::Control* control, const std::function<void()>& action) {
  if (detached_) return;
  // The action can close the form and delete this window; the pointer then reads null.
  QPointer<FormWindow> self(this);
  view_.app().dispatch(action);
  view_.applyPendingContents();  // inside a modal loop the outer handler still runs
  if (!self || detached_ || !form_.isLoaded()) return;
  // Writing to widgets emits the same Qt signals as the user's input. This guard lasts until the
  // method returns, so the refresh and the focus change below do not come back as new input.
  QtView::Applying applying(view_);
  // The widget already shows what the user did, but the runtime may have settled on something
  // else, for example when a handler put the old value back. Applying the control's own state
  // again makes the two agree.
  if (QWidget* w = widgetOf(control)) applyProperty(*control, *w, Property::Style, view_.scale());
  syncFocus();
}

void FormWindow::connectInput(forms::Control& control, QWidget* w) {
  forms::Control* c = &control;
  // The Qt type of the widget decides the runtime type in the static_casts below. This holds only
  // while, for instance, a QLineEdit is created for nothing but a TextBox; a custom widget of one
  // of these Qt types would have to belong to the matching control.
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    auto* box = static_cast<forms::TextBox*>(c);
    // Any change the view did not make is the user's: typing, pasting, an accessibility client.
    connect(edit, &QLineEdit::textChanged, this, [this, box, edit](const QString& text) {
      if (!view_.applying())
        userInput(box, [&] { box->userEdit(text.toStdString(), edit->cursorPosition()); });
    });
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    auto* list = static_cast<forms::ComboBox*>(c);
    // activated comes only from the user's choice, also when the same item is chosen again, so the
    // runtime hears of that too.
    connect(combo, &QComboBox::activated, this, [this, list](int index) {
      if (!view_.applying()) userInput(list, [&] { list->choose(index); });
    });
    connect(combo, &QComboBox::editTextChanged, this, [this, list, combo](const QString& text) {
      if (!view_.applying() && combo->isEditable())
        userInput(list, [&] { list->setText(text.toStdString()); });
    });
  } else if (auto* listWidget = qobject_cast<QListWidget*>(w)) {
    auto* list = static_cast<forms::ListBox*>(c);
    // Qt reports row -1 when no row is current any more, and choose receives that value unchanged.
    connect(listWidget, &QListWidget::currentRowChanged, this, [this, list](int row) {
      if (!view_.applying()) userInput(list, [&] { list->choose(row); });
    });
  } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    auto* button = static_cast<QAbstractButton*>(w);
    auto clicked = [this, c] {
      if (!view_.applying()) userInput(c, [c] { c->click(); });
    };
    connect(button, &QAbstractButton::clicked, this, clicked);
    // A click leaves a box's state to the runtime (createWidget), so a turn that Qt reports is no
    // click's: an accessibility client toggled the box, as a user's click would.
    if (button->isCheckable()) connect(button, &QAbstractButton::toggled, this, clicked);
  } else if (auto* slider = qobject_cast<QSlider*>(w)) {
    auto* s = static_cast<forms::Slider*>(c);
    connect(slider, &QSlider::valueChanged, this, [this, s, slider](int value) {
      if (view_.applying()) return;
      userInput(s, [&] {
        // During a drag each step sends only the value, and the single click follows on release.
        // Dragging from 3 to 5 can give userValue(4), userValue(5) and then one click, while a key
        // press gives its value and click together.
        s->userValue(value);
        if (!slider->isSliderDown()) s->click();  // keys and page clicks end at once
      });
    });
    connect(slider, &QSlider::sliderReleased, this, [this, s] { userInput(s, [s] { s->click(); }); });
  } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
    auto* s = static_cast<forms::ScrollBar*>(c);
    connect(bar, &QScrollBar::valueChanged, this, [this, s](int value) {
      // The same mapping that turns the runtime's value into Qt's also turns it back, so one
      // function serves both directions.
      if (!view_.applying()) userInput(s, [&] { s->scrollTo(scrollBarPosition(*s, value)); });
    });
  } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
    auto* g = static_cast<forms::Grid*>(c);
    connect(table, &QTableWidget::cellClicked, this, [this, g](int row, int col) {
      if (!view_.applying()) userInput(g, [&] { g->clickCell(row, col); });
    });
    connect(table, &QTableWidget::cellDoubleClicked, this, [this, g](int, int) {
      if (!view_.applying()) userInput(g, [g] { g->dblClick(); });
    });
  }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets Qt handle the event as usual. Events caused by the view's own changes,
  // such as a focus move from syncFocus, stop here.
  if (detached_ || view_.applying() || !form_.isLoaded()) return false;
  forms::Control* control = nullptr;
  if (watched != this && watched != client_) {
    auto it = watched_.find(watched);
    if (it == watched_.end()) return false;
    control = it->second;
  }
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return handleKey(control, watched, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return handleMouse(control, watched, event);
    case QEvent::FocusIn: {
      // A click into a text box moves the focus there, with the box's rules; buttons and lists move it
      // with their click.
      auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (control && reason == Qt::MouseFocusReason &&
          (control->kind() == ControlKind::TextBox || control->kind() == ControlKind::ComboBox) &&
          !control->hasFocus())
        userInput(control, [control] { control->click(); });
      return false;
    }
    default:
      return false;
  }
}

bool FormWindow::handleKey(forms::Control* control, QObject* watched, QEvent* event) {
  // Each key reaches the runtime once: from the widget that has the focus, or from the window
  // when no control does.
  QWidget* focus = QApplication::focusWidget();
  // The second test also admits an event seen on a part of the control, such as a table's
  // viewport, while the control's main widget has the focus.
  bool fromFocus = watched == focus || (control && widgetOf(control) == focus);
  bool fromWindow = !control && (focus == nullptr || !watched_.count(focus)) && watched == this;
  if (!fromFocus && !fromWindow) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Alt or Ctrl with a character is a shortcut: the runtime hears the key, the box never types it.
  const bool shortcut = (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) &&
                        !key->text().isEmpty() && key->text().front().isPrint();
  int code = keyCodeOf(*key);
  // A key without a runtime code is not reported; it is held back from Qt only if it is a
  // shortcut, and otherwise goes on to the widget.
  if (code == 0) return shortcut;
  if (event->type() == QEvent::KeyRelease) return code == forms::key::Tab;  // KeyUp went with the press
  int shift = shiftStateOf(key->modifiers());
  bool text = control && control->kind() == ControlKind::TextBox;
  bool typed =
      forms::key::character(code, shift) != 0 && code != forms::key::Return && code != forms::key::Escape;
  if (text) {
    // The box's own caret and selection, as the user left them, take the character.
    auto* edit = static_cast<QLineEdit*>(widgetOf(control));
    auto* box = static_cast<forms::TextBox*>(control);
    // With a selection, the caret may stand at either end, so the selection's start is used. In
    // "hello" with "ell" selected this gives start 1 and length 3; without a selection it is the
    // caret and length 0.
    int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
    box->setSelStart(start);
    box->setSelLength(length);
  }
  userInput(control, [&] {
    if (control)
      control->pressKey(code, shift);
    else
      form_.pressKey(code, shift);
  });
  // True keeps the key from Qt. A character typed into a text box has been handled by the runtime,
  // and letting the box see it too would enter it twice. Return, Escape and Tab are held back so
  // that Qt's own handling, such as moving the focus on Tab, does not act as well.
  return shortcut || (text && typed) || code == forms::key::Return || code == forms::key::Escape ||
         code == forms::key::Tab;
}

bool FormWindow::handleMouse(forms::Control* control, QObject* watched, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const Scale& s = view_.scale();
  // The position is relative to the watched object, so for a table's viewport it counts from the
  // viewport's corner, not the table's.
  QPoint at = mouse->position().toPoint();
  double x = s.twips(at.x());
  double y = s.twips(at.y());
  int shift = shiftStateOf(mouse->modifiers());
  auto* widget = qobject_cast<QWidget*>(watched);
  // Controls without a click signal of their own click on the release of the left button.
  bool plain = !control || isLightweight(*control) || control->kind() == ControlKind::Frame ||
               control->kind() == ControlKind::PictureBox || control->kind() == ControlKind::StatusBar;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      int button = buttonOf(mouse->button());
      userInput(control, [&] {
        if (control)
          control->mouseDown(button, shift, x, y);
        else
          form_.mouseDown(button, shift, x, y);
      });
      break;
    }
    case QEvent::MouseButtonRelease: {
      int button = buttonOf(mouse->button());
      // Qt sends the release to the widget that was pressed, even if the pointer has left it.
      // Pressing a label 100 pixels wide and releasing at x 120 gives a mouseUp but no click.
      bool inside = widget && widget->rect().contains(at);
      // The table reports clicks on its cells; one on its empty area is a click on no cell.
      auto* table = qobject_cast<QTableWidget*>(widgetOf(control));
      bool emptyGridArea = table && watched == table->viewport() && inside && button == forms::mouse::Left &&
                           !table->itemAt(at);
      // The release and the click it causes run in one action, mouseUp first, so the widget and
      // the focus are refreshed only after both.
      userInput(control, [&] {
        if (control)
          control->mouseUp(button, shift, x, y);
        else
          form_.mouseUp(button, shift, x, y);
        if (emptyGridArea) static_cast<forms::Grid*>(control)->clickCell(-1, -1);
        if (plain && inside && button == forms::mouse::Left) {
          if (control)
            control->click();
          else
            form_.click();
        }
      });
      break;
    }
    case QEvent::MouseButtonDblClick:
      // Text boxes are included because connectInput connects no double click for them, whereas a
      // grid reports its own through cellDoubleClicked.
      if (plain || (control && control->kind() == ControlKind::TextBox))
        userInput(control, [&] {
          if (control)
            control->dblClick();
          else
            form_.dblClick();
        });
      break;
    case QEvent::MouseMove: {
      // A move changes no button, so it passes the set of buttons held down, unlike press and
      // release, which pass the one that changed.
      int buttons = buttonsOf(mouse->buttons());
      if (control) userInput(control, [&] { control->mouseMove(buttons, shift, x, y); });
      break;
    }
    default:
      break;
  }
  // Mouse events always go on to Qt, so that buttons still show as pressed and text boxes still
  // place their caret.
  return false;
}

bool FormWindow::event(QEvent* event) {
  // The runtime is told of the activation before Qt's own handling, which runs in either case.
  if (event->type() == QEvent::WindowActivate && !detached_ && !view_.applying() && form_.isLoaded() &&
      isVisible())
    userInput(nullptr, [this] { form_.activate(); });
  return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // Qt never closes the window by itself: the request is refused here and passed to form_.close(),
  // so the runtime decides what becomes of the form.
  event->ignore();
  if (!detached_ && !view_.applying() && form_.isLoaded()) userInput(nullptr, [this] { form_.close(); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (detached_) return;
  // The menu bar and client follow every size change, including the view's own; only the report to
  // the runtime is skipped for those, since the size came from there.
  int menu = menuHeight_;
  menuBar_->setGeometry(0, 0, width(), menu);
  client_->setGeometry(0, menu, width(), height() - menu);
  if (view_.applying()) return;
  tellRuntimeOfSize();
}

void FormWindow::tellRuntimeOfSize() {
  if (detached_ || !form_.isLoaded() || !isVisible()) return;
  const Scale& s = view_.scale();
  int w = s.twips(width());
  // The menu's height is taken off again, the reverse of applySize, because the form's inner size
  // does not include it.
  int h = s.twips(height() - menuHeight_);
  // Converting to whole pixels and back can shift a size slightly, so differences up to 15 are not
  // reported as a resize. For a scale width of 4800, a window that converts to 4810 is left alone,
  // while 4830 is reported.
  if (std::abs(w - form_.scaleWidth()) > 15 || std::abs(h - form_.scaleHeight()) > 15)
    userInput(nullptr, [this, w, h] { form_.resizeInner(w, h); });
}

}  // namespace qtview

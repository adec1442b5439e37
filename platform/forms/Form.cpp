// SPDX-License-Identifier: MIT
#include "platform/forms/Form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/automation/AutomationError.h"
#include "platform/automation/Object.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Control.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TabOrder.h"

namespace forms {

namespace err {
// Runs a form's life from design through load, show and unload, and routes its focus, keys and
// mouse input. The first load ends the design and records its values; every load that goes ahead
// restores them before Form_Load runs. loaded_, visible_, modal_ and activeControl_ hold the state
// that the methods share. Handlers run inside Application::raise and may hide or unload the form
// or end the program, so code that goes on after one tests these flags again. A change here has to
// keep the order of flag changes, display calls and events.
inline constexpr int ObjectWasUnloaded = 364;
inline constexpr int AlreadyDisplayed = 400;
inline constexpr int ModalFormShown = 401;
}  // namespace err

Form::Form(std::string name) : Form(Application::current(), std::move(name)) {}

Form::Form(Application& app, std::string name) : app_(&app), name_(std::move(name)) {
  app.allForms_.push_back(this);
}

Form::~Form() {
  // Takes the raw pointer registered by the constructor out of the application's keeping.
  if (app_) app_->forget(*this);
}

Application& Form::app() const {
  // app_ can be null, and then this throws. The destructor, touch(), notify() and dropSilently()
  // test app_ themselves, so they still work on a form without an application.
  if (!app_) throw std::logic_error("form " + name_ + " outlived its application");
  return *app_;
}

// ---- Life ----

void Form::endDesign() {
  // The design is recorded once. A second pass would store runtime values as the design, and later
  // loads would restore those.
  if (designEnded_) return;
  designEnded_ = true;
  design_ = s_;
  for (Control* c : controls_) c->saveDesign();
}

void Form::touch() const {
  // While the design is still open, properties are read and written without a load. Afterwards any
  // access to an unloaded form loads it: reading caption() after unload() runs Form_Load again.
  if (designEnded_ && !loaded_ && app_ && !app_->ended()) const_cast<Form*>(this)->load();
}

void Form::load() {
  Application& a = app();
  if (loaded_ || a.ended()) return;
  // Must come before the restore: on the first load design_ is filled only here, and the next line
  // would otherwise wipe the designed values.
  endDesign();
  s_ = design_;
  for (Control* c : controls_) c->restoreDesign();
  // Set before any hook or handler runs. Their property accesses call touch(), which would
  // otherwise start this load again.
  loaded_ = true;
  visible_ = false;
  modal_ = false;
  owner_ = nullptr;
  activeControl_ = nullptr;
  unloadedWhileLoading_ = false;
  std::shared_ptr<Form> self = weak_from_this().lock();
  // A form that no shared_ptr owns is passed as an aliasing pointer with an empty owner: it points
  // to the form but neither keeps it alive nor deletes it.
  a.formLoaded(*this, self ? self : std::shared_ptr<Form>(std::shared_ptr<Form>{}, this));
  for (Control* c : controls_) c->formLoaded();
  dockStatusBars();
  if (a.display()) a.display()->formLoading(*this);
  a.raise([this] { Form_Load(); });
  // Form_Load may unload its own form; the flag records that this load ended that way.
  if (!loaded_) unloadedWhileLoading_ = true;
}

bool Form::unload() {
  return unloadWith(UnloadMode::Code);
}

bool Form::close() {
  return unloadWith(UnloadMode::ControlMenu);
}

// Returns false only when a handler cancelled. A form that is not loaded, is already unloading or
// belongs to an ended program counts as done.
bool Form::unloadWith(UnloadMode mode) {
  Application& a = app();
  // A handler of this form's own unload that unloads it again (itself, or through another window's
  // unload) finds it going already: the unload that runs finishes it.
  if (!loaded_ || a.ended() || unloading_) return true;
  switch (raiseUnloadEvents(mode)) {
    case UnloadEvents::Ended:
      return true;
    case UnloadEvents::Cancelled:
      return false;
    case UnloadEvents::Passed:
      break;
  }
  if (!loaded_) return true;  // a handler unloaded it already
  // Remembered because the flags fall before the display is told; only a form that was on screen
  // gets formHidden().
  bool wasVisible = visible_;
  loaded_ = false;
  visible_ = false;
  for (Control* c : controls_) c->formUnloaded();
  activeControl_ = nullptr;
  if (a.display() && wasVisible) a.display()->formHidden(*this);
  if (a.display()) a.display()->formUnloaded(*this);
  a.formUnloaded(*this);
  modal_ = false;
  a.releaseWhenIdle();
  return true;
}

Form::UnloadEvents Form::raiseUnloadEvents(UnloadMode mode) {
  Application& a = app();
  bool cancel = false;
  // Makes a nested unload from one of these handlers return at once in unloadWith(), so the events
  // do not start a second time.
  unloading_ = true;
  try {
    a.raise([&] { Form_QueryUnload(cancel, mode); });
    // Once the program has ended the form may be gone with it: it is not touched again.
    if (a.ended()) return UnloadEvents::Ended;
    // Both handlers share one cancel flag, and Form_Unload is skipped once Form_QueryUnload has
    // set it.
    if (!cancel) a.raise([&] { Form_Unload(cancel); });
    if (a.ended()) return UnloadEvents::Ended;
  } catch (...) {
    // Without this reset, a handler that throws would leave the form unloadable for good, since
    // unloadWith() returns early while unloading_ is set.
    unloading_ = false;
    throw;
  }
  unloading_ = false;
  return cancel ? UnloadEvents::Cancelled : UnloadEvents::Passed;
}

void Form::discardFailedLoad() {
  Application& a = app();
  if (!loaded_ || a.ended()) return;
  // Drops the form without Form_QueryUnload or Form_Unload, so no handler can refuse.
  dropSilently();
  a.formUnloaded(*this);
  a.releaseWhenIdle();
}

// Clears the state and tells controls and display, but raises no form event. Telling the
// application is left to the caller, as discardFailedLoad() does.
void Form::dropSilently() {
  bool wasVisible = visible_;
  loaded_ = false;
  visible_ = false;
  modal_ = false;
  activeControl_ = nullptr;
  for (Control* c : controls_) c->formUnloaded();
  if (app_ && app_->display()) {
    if (wasVisible) app_->display()->formHidden(*this);
    app_->display()->formUnloaded(*this);
  }
}

void Form::show(ShowMode mode, Form* owner) {
  Application& a = app();
  if (a.ended()) return;
  // Holds a shared form alive until show() returns, as handlers or the modal run may drop the last
  // other owner. It is null for a form that no shared_ptr owns.
  std::shared_ptr<Form> keep = weak_from_this().lock();
  if (!loaded_) {
    load();
    if (a.ended()) a.continueEndIfEnded();
    // Form_Load may have unloaded the form, and then there is nothing to show.
    if (!loaded_) automation::raise(err::ObjectWasUnloaded, name_, "Object was unloaded");
  }
  if (mode == ShowMode::Modal && visible_)
    automation::raise(err::AlreadyDisplayed, name_, "Form already displayed; can't show modally");
  // Applies only to a form that is not yet visible. Showing a visible form again just activates
  // it, even while another form is modal.
  if (mode == ShowMode::Modeless && !visible_) {
    for (Form* f : a.forms())
      if (f != this && f->modal_ && f->visible_)
        automation::raise(err::ModalFormShown, name_,
                          "Can't show non-modal form when modal form is displayed");
  }
  if (owner) owner_ = owner;
  if (mode == ShowMode::Modal) modal_ = true;
  if (!visible_) {
    visible_ = true;
    if (a.display()) a.display()->formShown(*this);
    // Size changes on a hidden form raise no Form_Resize, so this one gives the handler the
    // current size at each showing.
    raiseResize();
  }
  a.activate(*this);
  // The resize and activation handlers may have hidden or unloaded the form, or set the focus
  // themselves; their choice stands. Otherwise the first tab stop gets the focus, without
  // Validate.
  if (loaded_ && visible_ && !activeControl_) {
    if (Control* first = firstInTabOrder()) moveFocus(first, false);
  }
  // Tested again, so a form that a handler has already hidden does not enter the modal run.
  if (mode == ShowMode::Modal && loaded_ && visible_) {
    a.services().runModal(*this);
    modal_ = false;
    a.continueEndIfEnded();
  }
}

// The form stays loaded: its property values survive, and the next show() does not run Form_Load.
void Form::hide() {
  Application& a = app();
  touch();
  if (!loaded_ || !visible_) return;
  visible_ = false;
  if (a.display()) a.display()->formHidden(*this);
  // Only the active form passes activation on; hiding one in the background leaves the active form
  // as it is.
  if (a.activeForm() == this) {
    a.activeForm_ = nullptr;
    if (Form* next = a.nextActiveAfter(*this)) a.activate(*next);
  }
  modal_ = false;
}

// ---- Properties ----

void Form::notify(Property property) {
  if (designing() || !loaded_ || !app_ || !app_->display()) return;
  app_->display()->formChanged(*this, property);
}

// In both functions touch() comes first because it may load the form, which overwrites s_ with the
// design. A setter that stored its value before that would lose it.
#define FORM_PROPERTY(Type, getter, setter, field, property) \
  Type Form::getter() const {                                \
    touch();                                                 \
    return s_.field;                                         \
  }                                                          \
  void Form::setter(Type value) {                            \
    touch();                                                 \
    if (s_.field == value) return;                           \
    s_.field = value;                                        \
    notify(Property::property);                              \
  }

const std::string& Form::caption() const {
  touch();
  return s_.caption;
}
void Form::setCaption(std::string caption) {
  touch();
  if (s_.caption == caption) return;
  s_.caption = std::move(caption);
  notify(Property::Caption);
}
const std::string& Form::tag() const {
  touch();
  return s_.tag;
}
void Form::setTag(std::string tag) {
  touch();
  s_.tag = std::move(tag);
}
const Font& Form::font() const {
  touch();
  return s_.font;
}
void Form::setFont(const Font& font) {
  touch();
  if (s_.font == font) return;
  s_.font = font;
  notify(Property::Font);
}
const Picture& Form::icon() const {
  touch();
  return s_.icon;
}
void Form::setIcon(Picture icon) {
  touch();
  if (s_.icon == icon) return;
  s_.icon = std::move(icon);
  notify(Property::Picture);
}

FORM_PROPERTY(bool, enabled, setEnabled, enabled, Enabled)
FORM_PROPERTY(Color, backColor, setBackColor, backColor, BackColor)
FORM_PROPERTY(Color, foreColor, setForeColor, foreColor, ForeColor)
FORM_PROPERTY(bool, keyPreview, setKeyPreview, keyPreview, Style)
FORM_PROPERTY(FormBorderStyle, borderStyle, setBorderStyle, borderStyle, Style)
FORM_PROPERTY(bool, controlBox, setControlBox, controlBox, Style)
FORM_PROPERTY(bool, minButton, setMinButton, minButton, Style)
FORM_PROPERTY(bool, maxButton, setMaxButton, maxButton, Style)
FORM_PROPERTY(bool, showInTaskbar, setShowInTaskbar, showInTaskbar, Style)
FORM_PROPERTY(StartUpPosition, startUpPosition, setStartUpPosition, startUpPosition, Style)
FORM_PROPERTY(WindowState, windowState, setWindowState, windowState, Geometry)
#undef FORM_PROPERTY

int Form::left() const {
  touch();
  return s_.bounds.left;
}
int Form::top() const {
  touch();
  return s_.bounds.top;
}
int Form::width() const {
  touch();
  return s_.bounds.width;
}
int Form::height() const {
  touch();
  return s_.bounds.height;
}
void Form::setLeft(int left) {
  move(left, top(), width(), height());
}
void Form::setTop(int top) {
  move(left(), top, width(), height());
}
void Form::setWidth(int width) {
  move(left(), top(), width, height());
}
void Form::setHeight(int height) {
  move(left(), top(), width(), height);
}
void Form::move(int left, int top, int width, int height) {
  touch();
  setBoundsAndResize(Rect{left, top, width, height});
}

void Form::setBoundsAndResize(Rect bounds) {
  if (s_.bounds == bounds) return;
  // A pure move notifies the display but raises no Form_Resize: going from {0, 0, 3000, 2000} to
  // {100, 0, 3000, 2000} changes neither width nor height. On a hidden form the event waits for
  // show().
  bool resized = bounds.width != s_.bounds.width || bounds.height != s_.bounds.height;
  s_.bounds = bounds;
  notify(Property::Geometry);
  if (resized && loaded_ && visible_) raiseResize();
}

void Form::raiseResize() {
  // Docking goes first, so Form_Resize finds the status bars at their new place.
  dockStatusBars();
  app().raise([this] { Form_Resize(); });
}

// A status bar stands along the bottom edge, the full inner width.
void Form::dockStatusBars() {
  for (Control* c : controls_) {
    if (auto* bar = dynamic_cast<StatusBar*>(c)) {
      // The bar keeps its height and gets a new top and width. With the default metrics, no menu
      // and a form of 6000 by 4000, the inner area is 5880 by 3595, so a bar 300 high lands at top
      // 3295.
      Rect r{0, scaleHeight() - bar->common_.bounds.height, scaleWidth(), bar->common_.bounds.height};
      if (!(r == bar->common_.bounds)) {
        bar->common_.bounds = r;
        bar->notify(Property::Geometry);
      }
    }
  }
}

int Form::scaleWidth() const {
  touch();
  FrameMetrics m = app().frameMetrics(*this);
  // The frame takes its thickness on both sides. A form narrower than its frame yields 0, not a
  // negative width.
  return std::max(0, s_.bounds.width - 2 * m.sides);
}

int Form::scaleHeight() const {
  touch();
  FrameMetrics m = app().frameMetrics(*this);
  // The menu strip counts only while a top-level menu is visible, so hiding the last one makes the
  // inner area taller.
  int menu = menuBar().empty() ? 0 : m.menuBar;
  return std::max(0, s_.bounds.height - m.title - m.bottom - menu);
}

void Form::resizeInner(int scaleWidth, int scaleHeight) {
  touch();
  FrameMetrics m = app().frameMetrics(*this);
  int menu = menuBar().empty() ? 0 : m.menuBar;
  // Reverses scaleWidth() and scaleHeight(). With the default metrics and no menu, an inner 4680
  // by 3195 gives an outer 4800 by 3600.
  setBoundsAndResize(
      Rect{s_.bounds.left, s_.bounds.top, scaleWidth + 2 * m.sides, scaleHeight + m.title + m.bottom + menu});
}

bool Form::visible() const {
  touch();
  return visible_;
}

void Form::setVisible(bool visible) {
  if (visible)
    show();
  else
    hide();
}

// ---- Controls ----

void Form::registerControl(Control& control) {
  // Controls are numbered in the order of their construction, from 0, until setTabIndex() says
  // otherwise.
  control.common_.tabIndex = static_cast<int>(controls_.size());
  controls_.push_back(&control);
}

// Removes the pointers this form keeps to a dying control: the list entry, menu placements that
// name it on either side, and the focus. The focus is cleared without LostFocus or a display call.
void Form::unregisterControl(Control& control) {
  std::erase(controls_, &control);
  std::erase_if(menuPlacements_, [&](const auto& placement) {
    return placement.first == &control || placement.second == &control;
  });
  if (activeControl_ == &control) activeControl_ = nullptr;
}

Control* Form::control(std::string_view name, int index) const {
  // Name and index must both match: "lblLabel" with index -1 does not find the array element
  // lblLabel(2).
  for (Control* c : controls_)
    if (c->index() == index && automation::equalsNoCase(c->name(), name)) return c;
  return nullptr;
}

void Form::raiseMissingControl(std::string_view name, int index) const {
  std::string control(name);
  if (index >= 0) control += "(" + std::to_string(index) + ")";
  automation::raise(automation::err::MemberNotSupported, name_,
                    "The window " + name_ + " has no control " + control + " of the kind asked for.");
}

std::vector<Menu*> Form::menuBar() const {
  std::vector<Menu*> order;
  for (Control* c : controls_)
    if (auto* menu = dynamic_cast<Menu*>(c); menu && !menu->parentMenu()) order.push_back(menu);
  // Placements are replayed in the order they were made: with A, B, C, placing C before A gives C,
  // A, B. The lookup relies on both menus being in the list, which placeMenuBefore() checks and
  // unregisterControl() keeps up.
  for (const auto& [menu, next] : menuPlacements_) {
    auto at = std::find(order.begin(), order.end(), menu);
    Menu* moved = *at;
    order.erase(at);
    order.insert(std::find(order.begin(), order.end(), next), moved);
  }
  // Hidden menus go last of all, because a placement may name one and must still find it above.
  std::erase_if(order, [](const Menu* menu) { return !menu->common_.visible; });
  return order;
}

void Form::placeMenuBefore(Menu& menu, const Menu& next) {
  auto topLevel = [this](const Menu& m) { return &m.form() == this && !m.parentMenu(); };
  if (!topLevel(menu) || !topLevel(next) || &menu == &next)
    automation::raise(automation::err::InvalidProcedureCall, name_,
                      "Only a top-level menu of " + name_ + " can be placed before another one.");
  // A menu has one placement at a time; a new one replaces the old and is replayed after the
  // others.
  std::erase_if(menuPlacements_, [&](const auto& placement) { return placement.first == &menu; });
  menuPlacements_.emplace_back(&menu, &next);
  if (!designing() && loaded_ && app_ && app_->display())
    app_->display()->controlChanged(menu, Property::Style);
}

CommandButton* Form::defaultButton() const {
  // The first match in registration order wins. Whether the button is enabled and visible is
  // tested by keyToControl(), not here.
  for (Control* c : controls_)
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->isDefault()) return b;
  return nullptr;
}

CommandButton* Form::cancelButton() const {
  for (Control* c : controls_)
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->isCancel()) return b;
  return nullptr;
}

// ---- Focus ----

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> order;
  // Set by the first setTabIndex() on any control of the form; until then the order comes from
  // readingOrder().
  if (numberedTabOrder_) {
    order = controls_;
    // A stable sort, so controls with equal numbers keep their registration order.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* x, Control* y) { return x->common_.tabIndex < y->common_.tabIndex; });
  } else {
    order = readingOrder(controls_);
  }
  // canTakeFocus() requires a loaded, visible form, so the order is empty while the form is
  // hidden.
  std::erase_if(order, [](Control* c) { return !c->common_.tabStop || !c->canTakeFocus(); });
  return order;
}

Control* Form::firstInTabOrder() const {
  const std::vector<Control*> order = tabOrder();
  return order.empty() ? nullptr : order.front();
}

bool Form::moveFocus(Control* target, bool validate) {
  Control* from = activeControl_;
  if (from == target) return true;
  Application& a = app();
  // The target decides whether the control being left is validated. A button with causesValidation
  // off can thus be reached from a text box whose Validate would refuse. Clearing the focus (null
  // target) skips validation too.
  if (validate && from && target && target->common_.causesValidation) {
    bool cancel = false;
    from->raiseValidate(cancel);
    if (cancel || a.ended() || !loaded_) return false;
  }
  // Changed before the events, so handlers already see the new focus. If LostFocus moves the focus
  // elsewhere, activeControl_ no longer equals target and the GotFocus below is skipped.
  activeControl_ = target;
  if (a.display()) a.display()->focusChanged(*this, target);
  if (from) from->raiseLostFocus();
  if (target && activeControl_ == target && !a.ended()) target->raiseGotFocus();
  return true;
}

void Form::setFocus() {
  touch();
  // An error for code that focuses a hidden or disabled form; activate() ignores a hidden one
  // instead.
  if (!visible_ || !s_.enabled)
    automation::raise(automation::err::InvalidProcedureCall, name_, "Invalid procedure call or argument");
  app().activate(*this);
}

void Form::activate() {
  if (loaded_ && visible_) app().activate(*this);
}

void Form::popupMenu(Menu& menu) {
  touch();
  Application& a = app();
  if (a.ended()) return;
  Menu* chosen = a.services().popupMenu(*this, menu);
  a.continueEndIfEnded();
  // Null means nothing was chosen. raiseClick() is used rather than click(), so the focus stays
  // put and no Validate runs.
  if (chosen && chosen->effectivelyEnabled() && !chosen->isSeparator()) chosen->raiseClick();
}

// ---- Keys and mouse ----

int key::character(int keyCode, int shift) {
  if (shift & (forms::shift::Ctrl | forms::shift::Alt)) return 0;  // shortcuts type nothing
  bool shifted = (shift & forms::shift::Shift) != 0;
  // Key codes of letters are the capitals: 65 gives 'a' (97) without Shift and 'A' with it.
  if (keyCode >= 'A' && keyCode <= 'Z') return shifted ? keyCode : keyCode - 'A' + 'a';
  if (keyCode >= '0' && keyCode <= '9' && !shifted) return keyCode;
  // Code 100 gives 48 + 100 - 96 = 52, the character '4'.
  if (keyCode >= 96 && keyCode <= 105) return '0' + keyCode - 96;  // number pad
  switch (keyCode) {
    case key::Back:
    case key::Return:
    case key::Escape:
    case key::Space:
      return keyCode;
    case 188:
      return ',';
    case 189:
      return '-';
    case 190:
      return '.';
    case 110:
      return '.';
    case 109:
      return '-';
    default:
      // 0 stands for no character: keyToControl() then raises no KeyPress and types nothing.
      return 0;
  }
}

void Form::pressKey(int keyCode, int shift) {
  touch();
  if (!loaded_ || app().ended()) return;
  if (app().activeForm() != this) activate();
  // Read after the activation, which may have given the focus to a control. With none, the key
  // goes to the form alone.
  keyToControl(activeControl_, keyCode, shift);
}

void Form::keyToControl(Control* control, int keyCode, int shift) {
  Application& a = app();
  // A plain Return clicks the focused command button, else the default button, and raises no key
  // events. When the default button is disabled or hidden, the key goes on as an ordinary one.
  if (keyCode == key::Return && shift == 0) {
    if (auto* button = dynamic_cast<CommandButton*>(control)) {
      button->raiseClick();
      return;
    }
    if (CommandButton* b = defaultButton(); b && b->effectivelyEnabled() && b->effectivelyVisible()) {
      b->raiseClick();
      return;
    }
  }
  if (keyCode == key::Escape && shift == 0) {
    if (CommandButton* b = cancelButton(); b && b->effectivelyEnabled() && b->effectivelyVisible()) {
      b->raiseClick();
      return;
    }
  }
  // Handlers get this copy by reference and may change it. If Form_KeyDown sets it to 0, the
  // control sees no KeyDown and neither Tab nor a character follows.
  int code = keyCode;
  // Without a focused control the form receives the key even when KeyPreview is off.
  if (s_.keyPreview || !control) a.raise([&] { Form_KeyDown(code, shift); });
  if (code != 0 && control) control->raiseKeyDown(code, shift);
  if (a.ended() || !loaded_) return;
  if (code == key::Tab) {
    // Tab moves to the next tab stop, Shift+Tab to the one before.
    const std::vector<Control*> order = tabOrder();
    if (!order.empty()) {
      auto it = std::find(order.begin(), order.end(), control);
      std::ptrdiff_t n = static_cast<std::ptrdiff_t>(order.size());
      std::ptrdiff_t at = it == order.end() ? -1 : it - order.begin();
      // With three stops, Tab from position 2 goes to (2 + 1) % 3 = 0 and Shift+Tab from 0 goes to
      // 2. A control that is no tab stop has position -1: Tab then picks the first stop and
      // Shift+Tab the last.
      std::ptrdiff_t next = (shift & forms::shift::Shift) ? (at <= 0 ? n - 1 : at - 1) : (at + 1) % n;
      moveFocus(order[static_cast<size_t>(next)], true);
    }
  } else if (int ch = key::character(code, shift); ch != 0) {
    int ascii = ch;
    if (s_.keyPreview || !control) a.raise([&] { Form_KeyPress(ascii); });
    if (ascii != 0 && control) control->raiseKeyPress(ascii);
    // The control gets the character as the handlers left it, and none at all when one set it to
    // 0.
    if (ascii != 0 && control && !a.ended() && loaded_) control->typeCharacter(static_cast<char>(ascii));
  }
  if (a.ended() || !loaded_) return;
  // Starts from the key as pressed, so a KeyDown handler that cleared its copy does not suppress
  // KeyUp. It goes to the original control even when Tab has just moved the focus.
  int up = keyCode;
  if (s_.keyPreview || !control) a.raise([&] { Form_KeyUp(up, shift); });
  if (up != 0 && control) control->raiseKeyUp(up, shift);
}

void Form::click() {
  touch();
  // Tested after touch(), since Form_Load may unload the form again and an ended program does not
  // load it at all.
  if (loaded_) app().raise([this] { Form_Click(); });
}
void Form::dblClick() {
  touch();
  if (loaded_) app().raise([this] { Form_DblClick(); });
}
void Form::mouseDown(int button, int shift, double x, double y) {
  touch();
  if (loaded_) app().raise([&] { Form_MouseDown(button, shift, x, y); });
}
void Form::mouseUp(int button, int shift, double x, double y) {
  touch();
  if (loaded_) app().raise([&] { Form_MouseUp(button, shift, x, y); });
}

}  // namespace forms

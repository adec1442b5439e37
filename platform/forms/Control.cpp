// SPDX-License-Identifier: MIT
#include "platform/forms/Control.h"

#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

namespace forms {

// Gives every control its shared behaviour: common properties, focus, user input and event
// raising. Property reads go through read(), whose touch() lets the form load first; writes
// typically go through assign(), which stores a value that differs and calls notify() for the
// changed() hook and the display. User actions pass beginUserAction(), which activates the form
// and moves the focus before any event of the action is raised. Events run inside
// Application::raise, from the control's own slot or else its array's. The constructor and
// destructor keep the form's control list in step, so the form must outlive its controls.
Control::Control(Form& form, std::string name, ControlKind kind, ArraySlot slot)
    : form_(form), name_(std::move(name)), kind_(kind), slot_(slot) {
  form_.registerControl(*this);
}

Control::~Control() {
  form_.unregisterControl(*this);
}

std::string Control::typeName() const {
  // Indexed by the enum's value, so the order must match ControlKind entry by entry: Timer is 11
  // and names[11] is "Timer". A new kind needs its name at the same position here.
  static const char* const names[] = {
      "Label", "TextBox", "ComboBox",   "ListBox",      "CheckBox", "OptionButton", "CommandButton",
      "Frame", "Image",   "PictureBox", "Line",         "Timer",    "Menu",         "StatusBar",
      "Grid",  "Slider",  "ScrollBar",  "CommonDialog", "Custom"};
  return names[static_cast<int>(kind_)];
}

std::string Control::displayName() const {
  return inArray() ? name_ + "(" + std::to_string(slot_.index) + ")" : name_;
}

Application& Control::app() const {
  return form_.app();
}
bool Control::designing() const {
  return form_.designing();
}
void Control::touch() const {
  form_.touch();
}

void Control::notify(Property property) {
  // The hook runs even while designing or before the load, so a control can keep dependent state
  // right at any time. Only the display call below waits for a loaded form; loaded_ is already
  // true during Form_Load, so changes made there do reach the display.
  changed(property);
  if (designing() || !form_.loaded_) return;
  if (Display* display = app().display()) display->controlChanged(*this, property);
}

void Control::saveDesign() {
  // The whole block is copied, the container pointer included. Form::endDesign() calls this and
  // Form::load() calls restoreDesign(), so a reload discards what the program changed in these
  // properties since.
  commonDesign_ = common_;
}
void Control::restoreDesign() {
  common_ = commonDesign_;
}

// ---- Common properties ----

Control* Control::container() const {
  return read(common_.container);
}

void Control::setContainer(Control& container) {
  assign(common_.container, &container, Property::Container);
}

const std::string& Control::tag() const {
  return read(common_.tag);
}
void Control::setTag(std::string tag) {
  // Stored without assign(): a new tag reaches neither changed() nor the display.
  touch();
  common_.tag = std::move(tag);
}
const std::string& Control::toolTipText() const {
  return read(common_.toolTipText);
}
void Control::setToolTipText(std::string text) {
  assign(common_.toolTipText, std::move(text), Property::ToolTip);
}

bool Control::enabled() const {
  return read(common_.enabled);
}
void Control::setEnabled(bool enabled) {
  assign(common_.enabled, enabled, Property::Enabled);
}
bool Control::visible() const {
  return read(common_.visible);
}
void Control::setVisible(bool visible) {
  // The focus test below looks at the active control, not at this one: hiding a frame also takes
  // the focus from a text box inside it. The move passes validate = false, so no Validate handler
  // can hold the focus in a hidden control, while LostFocus is still raised.
  if (!assign(common_.visible, visible, Property::Visible)) return;
  // A control that is hidden gives up the focus, as the platform moves it away.
  if (!visible && form_.activeControl_ && !form_.activeControl_->effectivelyVisible())
    form_.moveFocus(nullptr, false);
}

int Control::left() const {
  return read(common_.bounds.left);
}
int Control::top() const {
  return read(common_.bounds.top);
}
int Control::width() const {
  return read(common_.bounds.width);
}
int Control::height() const {
  return read(common_.bounds.height);
}
Rect Control::bounds() const {
  return read(common_.bounds);
}
void Control::setLeft(int left) {
  move(left, top(), width(), height());
}
void Control::setTop(int top) {
  move(left(), top, width(), height());
}
void Control::setWidth(int width) {
  move(left(), top(), width, height());
}
void Control::setHeight(int height) {
  move(left(), top(), width(), height);
}
void Control::move(int left, int top) {
  move(left, top, width(), height());
}
void Control::move(int left, int top, int width, int height) {
  // Checked before anything is stored, so a refused size leaves the old bounds whole. Zero sizes
  // and negative positions pass. The single-value setters end up here too, which gives one
  // Geometry notification per call and none when the rectangle stays the same.
  if (width < 0 || height < 0) automation::raise(automation::err::InvalidPropertyValue, name_);
  assign(common_.bounds, Rect{left, top, width, height}, Property::Geometry);
}

Color Control::foreColor() const {
  return read(common_.foreColor);
}
void Control::setForeColor(Color color) {
  assign(common_.foreColor, color, Property::ForeColor);
}
Color Control::backColor() const {
  return read(common_.backColor);
}
void Control::setBackColor(Color color) {
  assign(common_.backColor, color, Property::BackColor);
}
const Font& Control::font() const {
  return read(common_.font);
}
void Control::setFont(const Font& font) {
  assign(common_.font, font, Property::Font);
}
namespace {
// Takes the font by value and so edits a copy. setFont() can then compare it with the stored font;
// an edit in place would leave no difference for assign() to find, and the display would not be
// told.
Font edited(Font font, const std::function<void(Font&)>& edit) {
  edit(font);
  return font;
}
}  // namespace

void Control::setFontName(std::string name) {
  setFont(edited(font(), [&](Font& f) { f.name = std::move(name); }));
}
void Control::setFontSize(double points) {
  setFont(edited(font(), [&](Font& f) { f.size = points; }));
}
void Control::setFontBold(bool bold) {
  setFont(edited(font(), [&](Font& f) { f.bold = bold; }));
}
void Control::setFontItalic(bool italic) {
  setFont(edited(font(), [&](Font& f) { f.italic = italic; }));
}
void Control::setFontUnderline(bool underline) {
  setFont(edited(font(), [&](Font& f) { f.underline = underline; }));
}

bool Control::tabStop() const {
  return read(common_.tabStop);
}
void Control::setTabStop(bool tabStop) {
  assign(common_.tabStop, tabStop, Property::TabOrder);
}
int Control::tabIndex() const {
  return read(common_.tabIndex);
}
void Control::setTabIndex(int tabIndex) {
  // Switches the whole form from reading order to numbered order. It is set outside assign()
  // because assign() returns early for an equal value: the first control starts with index 0, and
  // setTabIndex(0) on it must still make the numbers count.
  form_.numberedTabOrder_ = true;
  assign(common_.tabIndex, tabIndex, Property::TabOrder);
}
bool Control::causesValidation() const {
  return read(common_.causesValidation);
}
void Control::setCausesValidation(bool causes) {
  common_.causesValidation = causes;
}

// ---- State of the container chain ----

bool Control::effectivelyEnabled() const {
  touch();
  // Walks up the containers by recursion and stops at the first disabled one. The form's own
  // enabled flag counts as well, so disabling the form disables every control on it.
  if (!common_.enabled || !form_.s_.enabled) return false;
  return !common_.container || common_.container->effectivelyEnabled();
}

bool Control::effectivelyVisible() const {
  touch();
  // Covers the control and its containers only. Whether the form itself is shown is left to
  // canTakeFocus(), so user actions other than focus moves also work on a loaded form that is
  // hidden.
  if (!common_.visible) return false;
  return !common_.container || common_.container->effectivelyVisible();
}

bool Control::canTakeFocus() const {
  return focusable() && form_.loaded_ && form_.visible_ && effectivelyEnabled() && effectivelyVisible();
}

// ---- Focus ----

bool Control::hasFocus() const {
  return form_.loaded_ && form_.activeControl_ == this;
}

bool Control::setFocus() {
  touch();
  // Code that asks for an impossible focus gets an error, whereas beginUserAction() just skips the
  // focus move for such a control.
  if (!canTakeFocus())
    automation::raise(automation::err::InvalidProcedureCall, displayName(),
                      "Invalid procedure call or argument");
  if (app().activeForm() != &form_) app().activate(form_);
  return form_.moveFocus(this, true);
}

// ---- What a user does ----

bool Control::beginUserAction() {
  touch();
  if (app().ended() || !form_.loaded_ || !effectivelyEnabled() || !effectivelyVisible()) return false;
  if (form_.visible_ && app().activeForm() != &form_) app().activate(form_);
  // A control that cannot hold the focus, such as one whose focusable() is false, goes on without
  // a move.
  if (canTakeFocus() && !form_.moveFocus(this, true)) return false;  // a Validate kept the focus
  // Activation and the focus move run handlers. If a LostFocus handler unloads the form or ends
  // the program, the action is dropped here instead of raising its event on a form that is gone.
  return !app().ended() && form_.loaded_;
}

void Control::click() {
  if (beginUserAction()) userClick();
}

void Control::userClick() {
  raiseClick();
}

void Control::dblClick() {
  if (beginUserAction()) raiseDblClick();
}

// Pressing a mouse button raises MouseDown only; the focus moves with the click or the focus itself.
void Control::mouseDown(int button, int shift, double x, double y) {
  touch();
  if (form_.loaded_ && effectivelyEnabled() && effectivelyVisible()) raiseMouseDown(button, shift, x, y);
}

void Control::mouseMove(int button, int shift, double x, double y) {
  touch();
  if (form_.loaded_ && effectivelyEnabled() && effectivelyVisible()) raiseMouseMove(button, shift, x, y);
}

void Control::mouseUp(int button, int shift, double x, double y) {
  touch();
  if (form_.loaded_ && effectivelyEnabled() && effectivelyVisible()) raiseMouseUp(button, shift, x, y);
}

void Control::pressKey(int keyCode, int shift) {
  // Any focus move is done by now. The key goes on with this control as its target, so default
  // button, cancel button and KeyPreview act as they do for a key pressed on the form.
  if (beginUserAction()) form_.keyToControl(this, keyCode, shift);
}

// ---- Raising events ----

namespace {
// The control's own slot, else its array's slot with the index first.
template <class... A, class... P>
void raiseSlot(Application& app, const std::function<void(A...)>& own, const IndexedEvents* array,
               std::function<void(int, A...)> IndexedEvents::*slot, int index, P&&... args) {
  // An own handler replaces the array's; the two are not both called. Arguments are captured by
  // reference, so what a handler writes to cancel, keyCode or keyAscii is seen by the caller once
  // raise() returns.
  if (own)
    app.raise([&] { own(args...); });
  else if (array && array->*slot)
    app.raise([&] { (array->*slot)(index, args...); });
}
}  // namespace

// Event names both the control's slot and the IndexedEvents member, so the two must be spelled
// alike. The empty argument before the values supplies the comma after slot_.index: Validate
// expands to "slot_.index , cancel", while Click leaves nothing behind the index.
#define FORMS_RAISE(Event, Params, ...)                                                    \
  void Control::raise##Event Params {                                                      \
    if (designing()) return;                                                               \
    raiseSlot(app(), Event, slot_.events, &IndexedEvents::Event, slot_.index __VA_ARGS__); \
  }

FORMS_RAISE(Click, ())
FORMS_RAISE(DblClick, ())
FORMS_RAISE(Change, ())
FORMS_RAISE(GotFocus, ())
FORMS_RAISE(LostFocus, ())
FORMS_RAISE(Validate, (bool& cancel), , cancel)
FORMS_RAISE(KeyDown, (int& keyCode, int shift), , keyCode, shift)
FORMS_RAISE(KeyPress, (int& keyAscii), , keyAscii)
FORMS_RAISE(KeyUp, (int& keyCode, int shift), , keyCode, shift)
FORMS_RAISE(MouseDown, (int button, int shift, double x, double y), , button, shift, x, y)
FORMS_RAISE(MouseMove, (int button, int shift, double x, double y), , button, shift, x, y)
FORMS_RAISE(MouseUp, (int button, int shift, double x, double y), , button, shift, x, y)
#undef FORMS_RAISE

}  // namespace forms

// SPDX-License-Identifier: MIT
// The base of every control of a form: name and index, the common properties, the event slots, and the
// design values that the form restores at each Load.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/Types.h"

namespace forms {

class Application;
class Form;

// The event slots of a control array: each receives the element's index first.
struct IndexedEvents {
  std::function<void(int index)> Click;
  std::function<void(int index)> DblClick;
  std::function<void(int index)> Change;
  std::function<void(int index)> GotFocus;
  std::function<void(int index)> LostFocus;
  std::function<void(int index, bool& cancel)> Validate;
  std::function<void(int index, int& keyCode, int shift)> KeyDown;
  std::function<void(int index, int& keyAscii)> KeyPress;
  std::function<void(int index, int& keyCode, int shift)> KeyUp;
  std::function<void(int index, int button, int shift, double x, double y)> MouseDown;
  std::function<void(int index, int button, int shift, double x, double y)> MouseMove;
  std::function<void(int index, int button, int shift, double x, double y)> MouseUp;
  std::function<void(int index)> Scroll;
  std::function<void(int index)> Tick;
};

// Where a control stands in a control array; a control outside any array has index -1.
struct ArraySlot {
  int index = -1;
  IndexedEvents* events = nullptr;
};

enum class ControlKind {
  Label,
  TextBox,
  ComboBox,
  ListBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Frame,
  Image,
  PictureBox,
  Line,
  Timer,
  Menu,
  StatusBar,
  Grid,
  Slider,
  ScrollBar,
  CommonDialog,
  Custom,  // a control of another layer (see typeName)
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  // Event slots, wired in the form's constructor: txtfn.LostFocus = [this] { LeaveFeedBox(); };
  // A control that belongs to an array raises its array's slot (with the index) when its own is empty.
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void()> Change;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void(bool& cancel)> Validate;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyAscii)> KeyPress;  // setting keyAscii to 0 swallows the key
  std::function<void(int& keyCode, int shift)> KeyUp;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int button, int shift, double x, double y)> MouseUp;

  ControlKind kind() const { return kind_; }
  // "TextBox", "ComboBox", ...; custom controls name their own type, so a view can find a widget for it.
  virtual std::string typeName() const;
  const std::string& name() const { return name_; }
  int index() const { return slot_.index; }  // -1 outside a control array
  bool inArray() const { return slot_.index >= 0; }
  // "txtfn", or "lblLabel(2)" for an element of an array.
  std::string displayName() const;
  Form& form() const { return form_; }

  // Frame or picture box that holds this control; nullptr: the form itself.
  Control* container() const;
  void setContainer(Control& container);

  const std::string& tag() const;
  void setTag(std::string tag);
  const std::string& toolTipText() const;
  void setToolTipText(std::string text);
  bool enabled() const;
  void setEnabled(bool enabled);
  bool visible() const;
  void setVisible(bool visible);

  // Place and size in twips, relative to the container.
  int left() const;
  int top() const;
  int width() const;
  int height() const;
  Rect bounds() const;
  void setLeft(int left);
  void setTop(int top);
  void setWidth(int width);
  void setHeight(int height);
  void move(int left, int top);
  void move(int left, int top, int width, int height);

  Color foreColor() const;
  void setForeColor(Color color);
  Color backColor() const;
  void setBackColor(Color color);
  const Font& font() const;
  void setFont(const Font& font);
  void setFontName(std::string name);
  void setFontSize(double points);
  void setFontBold(bool bold);
  void setFontItalic(bool italic);
  void setFontUnderline(bool underline);

  bool tabStop() const;
  void setTabStop(bool tabStop);
  int tabIndex() const;
  void setTabIndex(int tabIndex);
  bool causesValidation() const;
  void setCausesValidation(bool causes);

  // Moves the focus here as code does: Validate of the control that has the focus (which can cancel),
  // then its LostFocus, then GotFocus here. Raises 5 when the control cannot take the focus.
  // Returns false when a Validate kept the focus where it was.
  bool setFocus();
  bool hasFocus() const;
  // A control that can hold the focus at all (text box, lists, buttons, ...), whatever its state.
  virtual bool focusable() const { return false; }
  // Focusable, enabled and visible, on a loaded form, inside enabled and visible containers.
  bool canTakeFocus() const;
  // Enabled and visible here and in every container up to the form.
  bool effectivelyEnabled() const;
  bool effectivelyVisible() const;

  // What a user does; each is one event chain of its own when nothing else runs. The control must be
  // enabled and visible, else nothing happens.
  // A click: the focus moves here first (for focusable controls); when a Validate cancels that move,
  // the click is swallowed.
  virtual void click();
  virtual void dblClick();
  // Mouse buttons raise MouseDown, MouseMove, MouseUp only (no focus move, no Click).
  void mouseDown(int button, int shift = 0, double x = 0, double y = 0);
  void mouseMove(int button, int shift = 0, double x = 0, double y = 0);
  void mouseUp(int button, int shift = 0, double x = 0, double y = 0);
  // A key pressed while this control has the focus (the focus moves here first); the form sees it first
  // when its KeyPreview is on. Characters of printable keys reach KeyPress and then the control.
  void pressKey(int keyCode, int shift = 0);

 protected:
  Control(Form& form, std::string name, ControlKind kind, ArraySlot slot);

  // Every property access on a form that is not loaded loads it first, as the platform does; while the
  // form is being designed, writes are design values and raise nothing.
  void touch() const;
  bool designing() const;
  void notify(Property property);
  Application& app() const;

  // A property read: loads the form first when needed.
  template <class T>
  const T& read(const T& field) const {
    touch();
    return field;
  }

  // Sets a field and tells the display, when the value differs.
  template <class T>
  bool assign(T& field, T value, Property property) {
    touch();
    if (field == value) return false;
    field = std::move(value);
    notify(property);
    return true;
  }

  // Raising events: the own slot, else the array's; nothing while designing or after the program ended.
  void raiseClick();
  void raiseDblClick();
  void raiseChange();
  void raiseGotFocus();
  void raiseLostFocus();
  void raiseValidate(bool& cancel);
  void raiseKeyDown(int& keyCode, int shift);
  void raiseKeyPress(int& keyAscii);
  void raiseKeyUp(int& keyCode, int shift);
  void raiseMouseDown(int button, int shift, double x, double y);
  void raiseMouseMove(int button, int shift, double x, double y);
  void raiseMouseUp(int button, int shift, double x, double y);
  const IndexedEvents* arrayEvents() const { return slot_.events; }

  // The user's click once the focus is here: raises Click (check boxes and options change first).
  virtual void userClick();
  // Before a user's action: the control is enabled and visible, its form becomes the active one, and
  // (for focusable controls) the focus moves here. False when the action does not happen.
  bool beginUserAction();
  // A character typed into the control after KeyPress let it through.
  virtual void typeCharacter(char) {}

  // Design values: the form records them when its design ends and restores them at every later Load.
  virtual void saveDesign();
  virtual void restoreDesign();
  // Told after notify(): a control that depends on its own properties reacts here.
  virtual void changed(Property) {}
  // Called when the form loads (after the design values are back) and when it unloads.
  virtual void formLoaded() {}
  virtual void formUnloaded() {}

 private:
  friend class Form;
  friend class Application;

  struct Common {
    std::string tag;
    std::string toolTipText;
    bool enabled = true;
    bool visible = true;
    Rect bounds;
    Color foreColor = colors::ButtonText;
    Color backColor = colors::ButtonFace;
    Font font;
    bool tabStop = true;
    int tabIndex = 0;
    bool causesValidation = true;
    Control* container = nullptr;
  };

  Form& form_;
  std::string name_;
  ControlKind kind_;
  ArraySlot slot_;
  Common common_;
  Common commonDesign_;
};

// A control with design values of its own kind beside the common ones: `s_` holds them, and the form
// records and restores them with the common ones.
template <class Base, class State>
class Designed : public Base {
 protected:
  using Base::Base;
  void saveDesign() override {
    Base::saveDesign();
    design_ = s_;
  }
  void restoreDesign() override {
    Base::restoreDesign();
    s_ = design_;
  }
  State s_;

 private:
  State design_;
};

}  // namespace forms

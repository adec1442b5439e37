// SPDX-License-Identifier: MIT
// The base of every window. A window is a class derived from Form whose controls are data members,
// constructed with their names and given their design values in the constructor:
//
//   class frmDemo : public forms::Form {
//    public:
//     frmDemo() : Form("frmDemo") { designInputs(); cmdCalc.Click = [this] { cmdCalc_Click(); }; }
//     forms::TextBox txtfn{*this, "txtfn"};
//     forms::CommandButton cmdCalc{*this, "cmdCalc"};
//    protected:
//     void Form_Load() override;
//   };
//
// The form object outlives Unload (its C++ members keep their values); its controls return to their
// design values at the next Load.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/Picture.h"
#include "platform/forms/Types.h"

namespace forms {

class Application;
class CommandButton;
class Control;
class Menu;

class Form : public std::enable_shared_from_this<Form> {
 public:
  explicit Form(std::string name);  // in Application::current()
  Form(Application& app, std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const std::string& name() const { return name_; }
  Application& app() const;

  // ---- Life ----
  // Loads the form when it is not loaded: design values back, Load event. It joins the Forms collection.
  void load();
  // QueryUnload (mode Code), then Unload; either can cancel (the result is then false). The form leaves
  // the Forms collection and the screen; the object and its C++ members stay. Asked for while the form's
  // own unload runs, it returns true at once: the form is going.
  bool unload();
  // Loads when needed, shows, activates. Modal: returns when the form is hidden or unloaded. Raises 400
  // for a modal show of a visible form, 401 for a modeless show while a modal form is shown, and 364
  // when the form unloaded itself while loading.
  void show(ShowMode mode = ShowMode::Modeless, Form* owner = nullptr);
  // Unloads a form whose Load failed without its QueryUnload and Unload events: it never appeared, and
  // its unload would act on what its load never set up. It leaves the Forms collection as unload does.
  void discardFailedLoad();
  void hide();
  bool isLoaded() const { return loaded_; }
  bool isShownModal() const { return modal_; }
  Form* owner() const { return owner_; }

  // ---- Properties ----
  const std::string& caption() const;
  void setCaption(std::string caption);
  const std::string& tag() const;
  void setTag(std::string tag);
  // Outer place and size in twips (frame and title included).
  int left() const;
  int top() const;
  int width() const;
  int height() const;
  void setLeft(int left);
  void setTop(int top);
  void setWidth(int width);  // raises Resize when loaded and the size changes
  void setHeight(int height);
  void move(int left, int top, int width, int height);
  // Inner size in twips: the area the controls stand in, without frame, title and menu bar.
  int scaleWidth() const;
  int scaleHeight() const;
  bool visible() const;
  void setVisible(bool visible);  // True shows modeless, False hides
  bool enabled() const;
  void setEnabled(bool enabled);
  Color backColor() const;
  void setBackColor(Color color);
  Color foreColor() const;
  void setForeColor(Color color);
  const Font& font() const;
  void setFont(const Font& font);
  const Picture& icon() const;
  void setIcon(Picture icon);
  // With KeyPreview the form's key events run before those of the control that has the focus.
  bool keyPreview() const;
  void setKeyPreview(bool preview);
  FormBorderStyle borderStyle() const;
  void setBorderStyle(FormBorderStyle style);
  bool controlBox() const;
  void setControlBox(bool controlBox);
  bool minButton() const;
  void setMinButton(bool button);
  bool maxButton() const;
  void setMaxButton(bool button);
  bool showInTaskbar() const;
  void setShowInTaskbar(bool show);
  StartUpPosition startUpPosition() const;
  void setStartUpPosition(StartUpPosition position);
  WindowState windowState() const;
  void setWindowState(WindowState state);

  // ---- Controls ----
  // Every control in the order of construction (the Controls collection).
  const std::vector<Control*>& controls() const { return controls_; }
  // By name without regard to case, and by index for array elements; nullptr when there is none.
  Control* control(std::string_view name, int index = -1) const;
  template <class T>
  T* find(std::string_view name, int index = -1) const {
    return dynamic_cast<T*>(control(name, index));
  }
  // The same, checked: a control of that name and kind, else a catchable error 438 naming the form
  // and the control.
  template <class T>
  T& require(std::string_view name, int index = -1) const {
    if (T* found = find<T>(name, index)) return *found;
    raiseMissingControl(name, index);
  }
  // The control that has the focus (or had it when the form was last active).
  Control* activeControl() const { return activeControl_; }
  // The tab stops that can take the focus now, in the order Tab visits them: by TabIndex once a
  // TabIndex was set, else in reading order (TabOrder.h).
  std::vector<Control*> tabOrder() const;
  // Top-level menus that are visible form the menu bar, in the order of construction unless placed.
  std::vector<Menu*> menuBar() const;
  // Places a top-level menu just before another one in the menu bar (a window's own menu between
  // the File and Options menus of its base); 5 unless both are top-level menus of this form.
  void placeMenuBefore(Menu& menu, const Menu& next);
  CommandButton* defaultButton() const;
  CommandButton* cancelButton() const;

  // Gives the form the focus: it becomes the active form.
  void setFocus();
  // Pops up a menu (usually a hidden top-level one) at the mouse; the chosen item's Click runs before
  // this returns.
  void popupMenu(Menu& menu);

  // ---- What a user does (each is one event chain of its own) ----
  // The close box: QueryUnload with mode ControlMenu, then Unload.
  bool close();
  // A key pressed on the form: goes to the active control (or to the form when none has the focus).
  void pressKey(int keyCode, int shift = 0);
  void click();
  void dblClick();
  void mouseDown(int button, int shift = 0, double x = 0, double y = 0);
  void mouseUp(int button, int shift = 0, double x = 0, double y = 0);
  // The user resizes the window so that its inner area is this large (twips): Resize.
  void resizeInner(int scaleWidth, int scaleHeight);
  // The user makes this window the active one.
  void activate();

 protected:
  // ---- Events, overridden by the window ----
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
  virtual void Form_Unload(bool& /*cancel*/) {}
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_KeyPress(int& /*keyAscii*/) {}
  virtual void Form_KeyUp(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
  virtual void Form_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}

 private:
  friend class Application;
  friend class Control;
  friend class Menu;
  friend class CommandButton;
  friend class TextBox;

  struct State {
    std::string caption;
    std::string tag;
    Rect bounds{0, 0, 4800, 3600};
    bool enabled = true;
    Color backColor = colors::ButtonFace;
    Color foreColor = colors::ButtonText;
    Font font;
    Picture icon;
    bool keyPreview = false;
    FormBorderStyle borderStyle = FormBorderStyle::Sizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
    WindowState windowState = WindowState::Normal;
  };

  void registerControl(Control& control);
  void unregisterControl(Control& control);
  [[noreturn]] void raiseMissingControl(std::string_view name, int index) const;
  void endDesign();
  bool designing() const { return !designEnded_; }
  void touch() const;
  void notify(Property property);
  void setBoundsAndResize(Rect bounds);
  void raiseResize();
  void dockStatusBars();
  bool unloadWith(UnloadMode mode);
  enum class UnloadEvents { Passed, Cancelled, Ended };
  // QueryUnload, then Unload unless cancelled, with the form marked as unloading meanwhile.
  UnloadEvents raiseUnloadEvents(UnloadMode mode);
  void dropSilently();  // End: gone without events
  // Focus: moves from the active control to `target`; false when a Validate cancelled.
  bool moveFocus(Control* target, bool validate);
  Control* firstInTabOrder() const;
  void keyToControl(Control* control, int keyCode, int shift);

  Application* app_;  // nullptr once the application is gone
  std::string name_;
  std::vector<Control*> controls_;
  std::vector<std::pair<const Menu*, const Menu*>> menuPlacements_;  // menu, the one it stands before
  State s_;
  State design_;
  bool designEnded_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool unloadedWhileLoading_ = false;
  bool unloading_ = false;  // its QueryUnload or Unload is running
  Form* owner_ = nullptr;
  Control* activeControl_ = nullptr;
  bool numberedTabOrder_ = false;  // a TabIndex was set
};

}  // namespace forms

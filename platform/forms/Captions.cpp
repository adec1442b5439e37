// SPDX-License-Identifier: MIT
#include "platform/forms/Captions.h"

#include "platform/automation/AutomationError.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"

namespace forms {

namespace {

// Calls `f` with the control as its own kind when that kind has a Caption; false otherwise.
template <class C, class F>
bool withCaptioned(C& control, F&& f) {
  // The casts are unchecked and rely on kind() matching the class, as the constructors pass it. A
  // new kind with a caption needs its case here: without it hasCaption says false and the other
  // two functions raise an error. The conditional types carry the constness of the control over,
  // so the same switch serves reading and writing.
  switch (control.kind()) {
    case ControlKind::Label:
      f(static_cast<std::conditional_t<std::is_const_v<C>, const Label, Label>&>(control));
      return true;
    case ControlKind::CheckBox:
      f(static_cast<std::conditional_t<std::is_const_v<C>, const CheckBox, CheckBox>&>(control));
      return true;
    case ControlKind::OptionButton:
      f(static_cast<std::conditional_t<std::is_const_v<C>, const OptionButton, OptionButton>&>(control));
      return true;
    case ControlKind::CommandButton:
      f(static_cast<std::conditional_t<std::is_const_v<C>, const CommandButton, CommandButton>&>(control));
      return true;
    case ControlKind::Frame:
      f(static_cast<std::conditional_t<std::is_const_v<C>, const Frame, Frame>&>(control));
      return true;
    case ControlKind::Menu:
      f(static_cast<std::conditional_t<std::is_const_v<C>, const Menu, Menu>&>(control));
      return true;
    default:
      return false;
  }
}

}  // namespace

bool hasCaption(const Control& control) {
  // The empty function leaves just the answer whether the kind has a case.
  return withCaptioned(control, [](const auto&) {});
}

std::string captionOf(const Control& control) {
  std::string caption;
  if (!withCaptioned(control, [&](const auto& c) { caption = c.caption(); }))
    automation::raise(automation::err::MemberNotSupported, control.displayName());
  return caption;
}

void setCaptionOf(Control& control, std::string caption) {
  // At most one case calls the function, so the text is moved at most once; for a kind without a
  // caption it is not touched.
  if (!withCaptioned(control, [&](auto& c) { c.setCaption(std::move(caption)); }))
    automation::raise(automation::err::MemberNotSupported, control.displayName());
}

}  // namespace forms

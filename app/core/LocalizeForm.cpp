// SPDX-License-Identifier: MIT
// LocalizeForm: every control that carries a text id gets the id's text in the current language.
#include <map>

#include "app/core/Language.h"
#include "app/core/TextNumbers.h"
#include "platform/forms/Captions.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/runtime/Conversions.h"

namespace modQuorix {

namespace {

// A tool tip that holds its own text id loses the id once translated. The id is kept here, with the
// text it gave, so that a later language change translates the tip again from its id.
struct TranslatedTip {
  int16_t id = 0;
  std::string text;
};
std::map<std::string, TranslatedTip> translatedTips;

std::string tipKey(const forms::Control& control) {
  return control.form().name() + "." + control.displayName();
}

// Runs one localisation step; a step that fails leaves its control as it was.
template <class Step>
void tryStep(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

void localizeCaption(forms::Control& control) {
  forms::setCaptionOf(control, GetText(TextToInteger(control.tag())));
}

// A menu item keeps its id in its tag, so it is translated again on every call.
void localizeMenu(forms::Menu& menu) {
  if (IsNumericText(menu.caption())) {
    menu.setTag(menu.caption());
    menu.setCaption(GetText(TextToInteger(menu.caption())));
  } else if (IsNumericText(menu.tag())) {
    menu.setCaption(menu.tag());
    menu.setCaption(GetText(TextToInteger(menu.tag())));
  }
}

void localizeTextBoxTip(forms::Control& box) {
  const int16_t id = runtime::toInteger(LeadingNumber(box.tag()));
  if (id > 0) box.setToolTipText(GetText(id));
}

void localizeOwnTip(forms::Control& control) {
  TranslatedTip& known = translatedTips[tipKey(control)];
  const int16_t id = known.id > 0 && control.toolTipText() == known.text
                         ? known.id
                         : runtime::toInteger(LeadingNumber(control.toolTipText()));
  if (id <= 0) return;
  std::string text = GetText(id);
  control.setToolTipText(text);
  known = {id, std::move(text)};
}

void localizeControl(forms::Control& control) {
  using forms::ControlKind;
  switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Frame:
      localizeCaption(control);
      break;
    case ControlKind::Menu:
      localizeMenu(static_cast<forms::Menu&>(control));
      break;
    case ControlKind::TextBox:
      localizeTextBoxTip(control);
      break;
    default:
      localizeOwnTip(control);
      break;
  }
}

}  // namespace

void LocalizeForm(forms::Form& window) {
  tryStep([&] { window.setCaption(GetText(TextToInteger(window.tag()))); });
  for (forms::Control* control : window.controls()) tryStep([&] { localizeControl(*control); });
}

}  // namespace modQuorix

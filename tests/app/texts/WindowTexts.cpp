// SPDX-License-Identifier: MIT
#include "WindowTexts.h"

#include <cctype>

#include "platform/forms/Captions.h"
#include "platform/forms/Control.h"
#include "platform/forms/Grid.h"
#include "platform/forms/ListControl.h"

namespace windowtexts {

namespace {

// Members of a control array share a name, so the index keeps their map keys apart: `lblRes` with
// index 5 gives "lblRes(5)", a negative index the bare name.
std::string keyOf(const forms::Control& control) {
  if (control.index() < 0) return control.name();
  return control.name() + "(" + std::to_string(control.index()) + ")";
}

bool showsCaption(const forms::Control& control) {
  switch (control.kind()) {
    case forms::ControlKind::Label:
    case forms::ControlKind::CommandButton:
    case forms::ControlKind::CheckBox:
    case forms::ControlKind::OptionButton:
    case forms::ControlKind::Frame:
    case forms::ControlKind::Menu:
      return true;
    default:
      return false;
  }
}

}  // namespace

WindowTexts windowTexts(const forms::Form& window) {
  WindowTexts texts{{"(caption)", window.caption()}};
  for (const forms::Control* control : window.controls()) {
    const std::string key = keyOf(*control);
    // An empty caption still gets its key, while an empty tool tip gets none, so a comparison must
    // allow for a missing tip key.
    if (showsCaption(*control)) texts[key] = forms::captionOf(*control);
    if (!control->toolTipText().empty()) texts[key + " tip"] = control->toolTipText();
    if (const auto* list = dynamic_cast<const forms::ListControl*>(control))
      for (int i = 0; i < list->listCount(); ++i) texts[key + "[" + std::to_string(i) + "]"] = list->list(i);
    if (const auto* grid = dynamic_cast<const forms::Grid*>(control))
      for (int row = 0; row < grid->rows(); ++row)
        for (int col = 0; col < grid->cols(); ++col)
          texts[key + "[" + std::to_string(row) + "," + std::to_string(col) + "]"] =
              grid->textMatrix(row, col);
  }
  return texts;
}

// Index parentheses don't count as a suffix, so "lblRes(5)" and the window's own "(caption)" both
// pass.
bool isCaption(std::string_view key) {
  return key.find_first_of(" [") == std::string_view::npos;
}

// Without a suffix the search gives `npos`, and `substr` then returns the whole key.
std::string controlOf(std::string_view key) {
  return std::string(key.substr(0, key.find_first_of(" [")));
}

// Only the first character after blanks and ">" decides: "> 0.7" is judged by its "0", a lone "-"
// counts as a value, and empty text does not.
bool isValue(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" >");
  return first != std::string_view::npos &&
         (std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.' || text[first] == '-');
}

}  // namespace windowtexts
